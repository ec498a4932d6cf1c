#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lyrics/line_pairs.h"
#include "lyrics/ruby_bases.h"

class QFont;
class QPainter;
class QRect;

namespace app {

// What the preview shows with each original: its translation below it, and
// its romanization above it, over each character where the syllables match
// the characters (ruby), else as one line.
struct Companions {
  QString translation;   // the first translation's words; empty when none
  QString romanization;  // the first romanization's words; empty when none
  std::vector<lyrics::Ruby> ruby;  // empty when the syllables do not match
};

// The companions of every original of a sheet, read once per preview.
class CompanionLines {
 public:
  CompanionLines() = default;
  CompanionLines(const lyrics::SheetLines& lines, const std::vector<lyrics::LineRole>& roles);

  // nullopt for a line without companions.
  const Companions* Of(std::size_t line) const;
  bool Any() const { return any_; }

 private:
  std::vector<std::optional<Companions>> by_line_;
  bool any_ = false;
};

// Paints the romanization over the words, centred in area as the words are
// centred in words_area: each syllable over its characters, or the whole
// line centred when the syllables do not match them.
void PaintRomanization(QPainter& painter, const QRect& area, const QRect& words_area, const QFont& words_font,
                       const std::string& words, const Companions& companions);

}  // namespace app
