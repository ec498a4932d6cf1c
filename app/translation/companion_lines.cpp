/*
 * Gathers each original's companions for the preview and paints the romanization. The constructor
 * walks the sheet once, hanging each companion on the last original before it and trying to match
 * syllables to characters; PaintRomanization then relies on that result, an empty ruby meaning one
 * centred line.
 */
#include "app/translation/companion_lines.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/base/qt_compat.h"

namespace app {

CompanionLines::CompanionLines(const lyrics::SheetLines& lines, const std::vector<lyrics::LineRole>& roles)
    : by_line_(lines.size()) {
  std::size_t original = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lyrics::IsCompanion(roles[i])) {
      original = i;
      continue;
    }
    std::optional<Companions>& companions = by_line_[original];
    if (!companions) companions.emplace();
    const std::string words = lyrics::WordsOf(lines[i]);
    QString& text = roles[i] == lyrics::LineRole::kTranslation ? companions->translation : companions->romanization;
    // The first text that is not blank wins; a blank one leaves the place free for a later line of
    // its kind.
    if (!text.isEmpty()) continue;
    text = ToQt(words).trimmed();
    any_ = true;
    if (roles[i] == lyrics::LineRole::kRomanization) {
      companions->ruby = lyrics::RubyOver(lyrics::WordsOf(lines[original]), words).value_or(std::vector<lyrics::Ruby>{});
    }
  }
}

// The pointer leads into this object and must not outlive it.
const Companions* CompanionLines::Of(std::size_t line) const {
  if (line >= by_line_.size() || !by_line_[line]) return nullptr;
  return &*by_line_[line];
}

void PaintRomanization(QPainter& painter, const QRect& area, const QRect& words_area, const QFont& words_font,
                       const std::string& words, const Companions& companions) {
  if (companions.ruby.empty()) {
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, companions.romanization);
    return;
  }
  const QFontMetrics metrics(words_font);
  const auto advance = [&](std::size_t bytes) {
    return metrics.horizontalAdvance(ToQt(std::string_view(words).substr(0, bytes)));
  };
  // Repeats the centring of the words: 120 wide in an area 200 wide from 10, they start at 50.
  const int left = words_area.left() + (words_area.width() - advance(words.size())) / 2;
  for (const lyrics::Ruby& ruby : companions.ruby) {
    const int begin = left + advance(ruby.base.begin);
    const int end = left + advance(ruby.base.end);
    // Widened equally on both sides, so a syllable broader than its characters stays centred over
    // them without being clipped.
    const QRect over(begin - area.width(), area.top(), (end - begin) + 2 * area.width(), area.height());
    painter.drawText(over, Qt::AlignHCenter | Qt::AlignBottom, ToQt(ruby.text));
  }
}

}  // namespace app
