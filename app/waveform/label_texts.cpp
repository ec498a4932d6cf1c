/*
 * Caches laid-out labels by their text for a single font, emptying the whole table before a lookup
 * when the font differs or the table is full.
 */
#include "app/waveform/label_texts.h"

#include <QTransform>

namespace app {
namespace {

constexpr qsizetype kMostKept = 4096;

}  // namespace

const QStaticText& LabelTexts::Of(const QString& label, const QFont& font) {
  if (font != font_ || texts_.size() >= kMostKept) {
    texts_.clear();
    font_ = font;
  }
  auto it = texts_.find(label);
  if (it == texts_.end()) {
    QStaticText text(label);
    // Otherwise Qt would guess, and a label such as "<b>" could be taken for markup.
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    it = texts_.insert(label, text);
  }
  // Valid until the next call, which may clear or rehash the table.
  return *it;
}

}  // namespace app
