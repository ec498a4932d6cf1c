#include "app/translation/companion_list.h"

#include <QListWidget>

#include <algorithm>

#include "app/base/window_fonts.h"

namespace app {
namespace {

constexpr double kCompanionScale = 0.8;
const QColor kCompanionColour(0x60, 0x60, 0x60);

}  // namespace

void ShowCompanionItems(QListWidget& list, const std::vector<lyrics::LineRole>& roles, bool shown) {
  const QFont smaller = ScaledFont(list.font(), kCompanionScale);
  // Rows of two heights: a list of uniform rows would give every row one
  // item's height and clip the others.
  list.setUniformItemSizes(std::none_of(roles.begin(), roles.end(), lyrics::IsCompanion));
  for (int row = 0; row < list.count() && static_cast<std::size_t>(row) < roles.size(); ++row) {
    if (!lyrics::IsCompanion(roles[static_cast<std::size_t>(row)])) continue;
    QListWidgetItem* item = list.item(row);
    item->setFont(smaller);
    item->setForeground(kCompanionColour);
    item->setHidden(!shown);
  }
}

}  // namespace app
