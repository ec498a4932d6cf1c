#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QTextDocument;

namespace app {

// What a marker stands for; the view draws each kind its own way. Kinds that
// do not come from a line's leading tags join here.
enum class MarkerKind { kLineTag };

// One time tag of the sheet: its time, the line holding it and which of that
// line's tags it is (0 for the first).
struct TagMarker {
  std::int64_t time_ms = 0;
  int line = 0;
  int tag_index = 0;
  MarkerKind kind = MarkerKind::kLineTag;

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
  // The first few characters of a tagged line's text after its tags.
  const QString& Label(int line) const;

 signals:
  // The markers are up to date with an edit of the document.
  void MarkersChanged();

 private:
  void ReadChange(int position, int chars_added);
  void ReadAll();
  // Reads lines [first, first + count) into labels_ and appends their markers.
  void ReadLines(int first, int count, std::vector<TagMarker>& markers);
  // Drops the markers of the old lines [first, first + old_count) and
  // renumbers the lines after them by line_delta.
  void ForgetLines(int first, int old_count, int line_delta);

  QTextDocument& document_;
  std::vector<TagMarker> by_time_;
  // One entry per line of the document; empty for a line without tags.
  std::vector<QString> labels_;
};

}  // namespace app
