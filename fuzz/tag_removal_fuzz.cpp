// Removes tags from arbitrary lines: Delete tag takes only time tags at the
// front, Clear all tags the inline ones too; the rest of the line must stay
// byte for byte, and a stamp must come off again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lyrics/inline_tags.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/tag_commands.h"
#include "lyrics/time_tag.h"
#include "tests/lyrics/memory_sheet_editor.h"

namespace lyrics {
namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void CheckLine(const std::string& line) {
  const std::size_t tag = LeadingTimeTagLength(line);
  Check(LeadingTimeTagMs(line).has_value() == (tag > 0), "a tag has a time");
  Check(LeadingTimeTagMs(line).value_or(0) >= 0, "times are not negative");
  const std::string without_first = WithoutFirstTimeTag(line);
  Check(without_first == std::string_view(line).substr(tag), "the first tag alone goes");
  const std::string without_all = WithoutLeadingTimeTags(line);
  Check(EndsWith(line, without_all), "removal keeps the rest of the line");
  Check(LeadingTimeTagLength(without_all) == 0, "no time tag is left at the front");
  Check(WithoutFirstTimeTag(StampedLine(line, "01:23.45")) == line, "a stamp comes off again");
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  const SheetLines lines = SplitLines({reinterpret_cast<const char*>(data), size});
  for (const std::string& line : lines) CheckLine(line);

  MemorySheetEditor cleared(lines);
  ClearAllTags(cleared);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Check(cleared.lines()[i] == WithoutTimeTags(lines[i]), "Clear all tags on every line");
  }
  MemorySheetEditor deleted(lines);
  DeleteTag(deleted, true);
  Check(deleted.lines()[0] == WithoutFirstTimeTag(lines[0]), "Delete tag on the caret line");
  return 0;
}
