#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lyrics {

// The lyric sheet as lines of UTF-8 text without line breaks. An empty sheet is
// one empty line, as in an empty editor.
using SheetLines = std::vector<std::string>;

// Splits text at CR LF, lone LF and lone CR. A break at the very end ends the
// last line and does not start another: "a\r\nb\r\n" -> {"a", "b"}; "" -> {""}.
SheetLines SplitLines(std::string_view text);

// Lines joined by the separator ("\n" for the editor, "\r\n" for files).
std::string JoinLines(std::span<const std::string> lines, std::string_view separator);

}  // namespace lyrics
