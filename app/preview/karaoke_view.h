#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/translation/companion_lines.h"
#include "lyrics/karaoke.h"
#include "lyrics/line_pairs.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/sync_timeline.h"

namespace app {

// The karaoke face of the preview: the line being sung in a large font, its
// units filling in a second colour as they are sung, and the next line below
// it. Shows only for a sheet with inline tags; follows the position it is given
// (the playback clock's) while it runs.
class KaraokeView : public QWidget {
  Q_OBJECT

 public:
  KaraokeView(int font_pixels, QWidget* parent);

  // Takes the sheet's lines; shows and runs when any has inline tags. Follow
  // then shows the first place. With their roles (one per line) and
  // companions shown, the sung line has its romanization above it, a syllable
  // over each character, and its translation below it.
  void Start(const lyrics::SheetLines& lines, const std::vector<lyrics::LineRole>& roles = {},
             bool companions_shown = false);
  void Stop();
  bool Running() const;

  // What the view shows as of the last position followed: the line sung
  // (nullopt before the first), the next line, and how far the sung line is filled.
  struct Shown {
    std::optional<std::size_t> line;
    std::optional<std::size_t> next_line;
    lyrics::KaraokeFill fill;
  };
  const Shown& Showing() const { return shown_; }
  // Shows the song at position_ms; nothing while it is not running.
  void Follow(std::int64_t position_ms);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintLine(QPainter& painter, const QRect& area, const QString& text, int filled_width);
  void PaintCompanions(QPainter& painter, const QRect& sung_area, std::size_t line);
  // Heights of the rows above and below the sung line, 0 without companions.
  int RubyHeight() const;
  int TranslationHeight() const;

  std::vector<lyrics::KaraokeLine> lines_;
  std::optional<lyrics::SyncTimeline> timeline_;
  std::vector<std::int64_t> line_times_;  // every line tag's time, sorted
  CompanionLines companions_;
  Shown shown_;
};

}  // namespace app
