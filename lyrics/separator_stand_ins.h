#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lyric_lines.h"
#include "lyrics/report.h"

namespace lyrics {

// Qt's text document takes U+2029, U+FDD0 and U+FDD1 for paragraph breaks: a
// line holding one would come back from the editor as two lines and without the
// character. While in the editor, each such character is replaced by a
// stand-in, a character the loaded text holds nowhere (a private-use one where
// possible), and put back on the way out, so an unedited sheet saves byte for
// byte as it was loaded.
class SeparatorStandIns {
 public:
  // Replaces nothing.
  SeparatorStandIns() = default;
  // Stand-ins for the separators these lines hold.
  explicit SeparatorStandIns(const SheetLines& lines);

  // The lines as the editor is to hold them.
  SheetLines Hide(SheetLines lines) const;
  // Editor text (one line or several) with the separators put back.
  std::string Restore(std::string_view text) const;
  SheetLines Restore(SheetLines lines) const;

  // For the user, one kSeparatorsOnLine per line holding a separator (the
  // first few lines, then kMoreSeparatorLines): which line, which character,
  // what the editor shows instead.
  std::vector<Report> Notices(const SheetLines& lines) const;

 private:
  // UTF-8 of the stand-in of each separator; empty where the lines hold none of
  // it, or, in a text holding every other character, where none is left.
  std::array<std::string, 3> stand_ins_;
};

}  // namespace lyrics
