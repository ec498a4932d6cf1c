#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "lyrics/karaoke.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/sync_timeline.h"

class QTimer;

namespace app {

// The karaoke face of the preview: the line being sung in a large font, its
// units filling in a second colour as they are sung, and the next line below
// it. Shows only for a sheet with inline tags; repaints from its own timer only
// while it runs.
class KaraokeView : public QWidget {
  Q_OBJECT

 public:
  using Position = std::function<std::int64_t()>;

  // position: the song position now, in ms.
  KaraokeView(Position position, int font_pixels, QWidget* parent);

  // Takes the sheet's lines; shows and runs when any has inline tags.
  void Start(const lyrics::SheetLines& lines);
  void Stop();
  bool Running() const;

  // What the view shows as of its last tick: the line sung (nullopt before the
  // first), the next line, and how far the sung line is filled.
  struct Shown {
    std::optional<std::size_t> line;
    std::optional<std::size_t> next_line;
    lyrics::KaraokeFill fill;
  };
  const Shown& Showing() const { return shown_; }
  // Follows the position once: what the timer does.
  void Tick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintLine(QPainter& painter, const QRect& area, const QString& text, int filled_width);

  Position position_;
  QTimer* timer_;
  std::vector<lyrics::KaraokeLine> lines_;
  std::optional<lyrics::SyncTimeline> timeline_;
  std::vector<std::int64_t> line_times_;  // every line tag's time, sorted
  Shown shown_;
};

}  // namespace app
