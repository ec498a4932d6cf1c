/*
 * Lets tests type into an editor as an input method does and read a folder's recovery drafts back
 * as parsed values.
 */
#include "tests/app/draft_helpers.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include <fstream>
#include <iterator>
#include <string>

namespace app_test {

void CommitText(QWidget* editor, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(editor, &commit);
}

std::vector<lyrics::Draft> DraftsIn(const std::filesystem::path& folder) {
  std::vector<lyrics::Draft> drafts;
  // The directory is listed in no fixed order, so neither are the drafts returned.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".draft") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    drafts.push_back(lyrics::ParseDraft(bytes));
  }
  return drafts;
}

}  // namespace app_test
