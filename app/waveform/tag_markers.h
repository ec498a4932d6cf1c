#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

class QTextDocument;

namespace app {

// What a marker stands for; the view draws each kind its own way: a line's
// leading tags, or the inline tags of word-by-word timing between its words.
enum class MarkerKind { kLineTag, kInlineTag };

// One time tag of the sheet: its time, the line holding it and which of that
// line's tags of its kind it is (0 for the first), and the times a drag may
// take it to (an inline tag stays between its neighbours).
struct TagMarker {
  std::int64_t time_ms = 0;
  int line = 0;
  int tag_index = 0;
  MarkerKind kind = MarkerKind::kLineTag;
  std::int64_t earliest_ms = 0;
  std::int64_t latest_ms = std::numeric_limits<std::int64_t>::max();

  friend bool operator==(const TagMarker&, const TagMarker&) = default;
};

// The time tags of a document as markers, following its edits: a change reads
// again only the lines it touched and moves the line numbers below them. A tag
// that does not read as a time gives no marker.
class TagMarkers : public QObject {
  Q_OBJECT

 public:
  explicit TagMarkers(QTextDocument& document, QObject* parent = nullptr);

  // Every marker, by time; at one time by line, then by tag.
  std::span<const TagMarker> All() const { return by_time_; }
  // The markers with from_ms <= time < to_ms, in the same order.
  std::span<const TagMarker> InRange(std::int64_t from_ms, std::int64_t to_ms) const;
  // The line's first marker in that order, read from the line itself.
  std::optional<TagMarker> FirstOfLine(int line) const;
  // The first few characters of a tagged line's words: its text less every
  // time tag. Made when asked (only the lines in view are), so an edit of
  // every line builds none.
  QString Label(int line) const;

 signals:
  // The markers are up to date with an edit of the document.
  void MarkersChanged();

 private:
  void ReadChange(int position, int chars_added);
  void ReadAll();
  // Reads lines [first, first + count) into labelled_ and appends their markers.
  void ReadLines(int first, int count, std::vector<TagMarker>& markers);
  // Drops the markers of the old lines [first, first + old_count) and
  // renumbers the lines after them by line_delta.
  void ForgetLines(int first, int old_count, int line_delta);

  QTextDocument& document_;
  std::vector<TagMarker> by_time_;
  // One entry per line of the document: whether the line has a label (leading
  // tags of its own, as no companion has).
  std::vector<bool> labelled_;
};

}  // namespace app
