// Reads arbitrary bytes as a recovery draft. It must never fail, must give
// well-formed text, and what it gives must be written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lyrics/draft_text.h"
#include "lyrics/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  const Draft draft = ParseDraft(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(!draft.lines.empty(), "a draft has at least one line");
  for (const std::string& line : draft.lines) {
    Check(FirstInvalidUtf8(line) == std::string_view::npos && line.find('\0') == std::string::npos,
          "lines are UTF-8 without NUL");
  }
  Check(draft.caret_line >= 0, "the caret line is not negative");
  Check(ParseDraft(DraftText(draft)) == draft, "a draft written reads back as it was");
  return 0;
}
