#include "app/translation/companion_conversion.h"

#include <QPlainTextEdit>

#include "app/sheet/sheet_text.h"
#include "app/sheet/sheet_writer.h"
#include "app/translation/companion_marks.h"
#include "lyrics/line_pairs.h"

namespace app {

// The lines to convert go to the converter as one text, as before: a line
// count kept by the conversion puts them back in place.
void ConvertKeepingRomanization(QPlainTextEdit& sheet,
                                const std::function<std::string(std::string_view)>& convert) {
  const lyrics::SheetLines before = SheetLinesOf(sheet);
  lyrics::SheetLines lines = before;
  const std::vector<lyrics::LineRole> roles = lyrics::LineRoles(lines, MarksOf(*sheet.document()));
  lyrics::SheetLines convertible;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (roles[i] != lyrics::LineRole::kRomanization) convertible.push_back(lines[i]);
  }
  const lyrics::SheetLines converted = lyrics::SplitLines(convert(lyrics::JoinLines(convertible, "\n")));
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines.size() && next < converted.size(); ++i) {
    if (roles[i] != lyrics::LineRole::kRomanization) lines[i] = converted[next++];
  }
  ChangeMarked(*sheet.document(), [&] { SheetWriter(sheet).Write(0, before, lines); }, roles);
}

}  // namespace app
