#include "app/waveform/tag_markers.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "lyrics/line_pairs.h"
#include "lyrics/tag_positions.h"

namespace app {
namespace {

constexpr qsizetype kLabelLength = 8;

bool EarlierMarker(const TagMarker& a, const TagMarker& b) {
  if (a.time_ms != b.time_ms) return a.time_ms < b.time_ms;
  if (a.line != b.line) return a.line < b.line;
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.tag_index < b.tag_index;
}

// The first characters of the text, never half a surrogate pair.
QString LabelOf(const QString& text_after_tags) {
  QString label = text_after_tags.trimmed();
  qsizetype length = std::min(label.size(), kLabelLength);
  if (length > 0 && length < label.size() && label[length - 1].isHighSurrogate()) --length;
  label.truncate(length);
  return label;
}

// The block holding the position; the last one when it is past the end.
int LineAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  return block.isValid() ? block.blockNumber() : document.blockCount() - 1;
}

// Appends the markers of one line, given the line above it; returns whether
// the line has a label.
bool ReadLine(std::string_view above, std::string_view text, int line, std::vector<TagMarker>& markers) {
  // Only a line with a bracket can hold a tag.
  if (text.find_first_of("[<") == std::string_view::npos) return false;
  // A translation or romanization at its line's time moves with that line:
  // no markers or label of its own.
  if (lyrics::IsTimedCompanion(above, text)) return false;
  const lyrics::LineTagPositions tags = lyrics::TagPositionsOf(text);
  for (std::size_t k = 0; k < tags.line_tags.size(); ++k) {
    markers.push_back({tags.line_tags[k].time_ms, line, static_cast<int>(k), MarkerKind::kLineTag});
  }
  for (std::size_t k = 0; k < tags.inline_tags.size(); ++k) {
    const lyrics::InlineTagPosition& tag = tags.inline_tags[k];
    markers.push_back({tag.tag.time_ms, line, static_cast<int>(k), MarkerKind::kInlineTag,
                       tag.earliest_ms, tag.latest_ms});
  }
  return !tags.line_tags.empty();
}

}  // namespace

TagMarkers::TagMarkers(QTextDocument& document, QObject* parent) : QObject(parent), document_(document) {
  ReadAll();
  connect(&document_, &QTextDocument::contentsChange, this,
          [this](int position, int /*chars_removed*/, int chars_added) {
            ReadChange(position, chars_added);
            emit MarkersChanged();
          });
}

std::span<const TagMarker> TagMarkers::InRange(std::int64_t from_ms, std::int64_t to_ms) const {
  const auto by_time = [](const TagMarker& marker, std::int64_t ms) { return marker.time_ms < ms; };
  const auto first = std::lower_bound(by_time_.begin(), by_time_.end(), from_ms, by_time);
  const auto last = std::lower_bound(first, by_time_.end(), std::max(from_ms, to_ms), by_time);
  return {first, last};
}

std::optional<TagMarker> TagMarkers::FirstOfLine(int line) const {
  if (line < 0 || line >= document_.blockCount()) return std::nullopt;
  const int from = std::max(line - 1, 0);
  const SheetLineTexts texts(document_, from, line + 1 - from);
  std::vector<TagMarker> markers;
  ReadLine(line > 0 ? texts[0] : std::string_view(), texts[texts.size() - 1], line, markers);
  if (markers.empty()) return std::nullopt;
  return *std::min_element(markers.begin(), markers.end(), EarlierMarker);
}

QString TagMarkers::Label(int line) const {
  if (line < 0 || static_cast<std::size_t>(line) >= labelled_.size() || !labelled_[static_cast<std::size_t>(line)]) {
    return {};
  }
  return LabelOf(ToQt(lyrics::TagPositionsOf(FromQt(document_.findBlockByNumber(line).text())).words));
}

// The document reports where the change lies after it: the lines from the one
// holding `position` to the one holding its end are new, and the line count
// tells how many old lines they replace.
void TagMarkers::ReadChange(int position, int chars_added) {
  const int first = LineAt(document_, position);
  // The line below is read again too: whether it is a companion of the
  // changed line may have changed with it.
  const int new_count =
      std::min(LineAt(document_, position + chars_added) - first + 2, document_.blockCount() - first);
  const int line_delta = document_.blockCount() - static_cast<int>(labelled_.size());
  const int old_count = new_count - line_delta;
  if (old_count < 1 || first + old_count > static_cast<int>(labelled_.size())) {
    ReadAll();
    return;
  }
  ForgetLines(first, old_count, line_delta);
  const auto at = labelled_.begin() + first;
  if (line_delta > 0) labelled_.insert(at, static_cast<std::size_t>(line_delta), false);
  if (line_delta < 0) labelled_.erase(at, at - line_delta);

  std::vector<TagMarker> added;
  ReadLines(first, new_count, added);
  std::sort(added.begin(), added.end(), EarlierMarker);
  const auto middle = by_time_.insert(by_time_.end(), added.begin(), added.end());
  std::inplace_merge(by_time_.begin(), middle, by_time_.end(), EarlierMarker);
}

void TagMarkers::ReadAll() {
  labelled_.assign(static_cast<std::size_t>(document_.blockCount()), false);
  by_time_.clear();
  ReadLines(0, document_.blockCount(), by_time_);
  std::sort(by_time_.begin(), by_time_.end(), EarlierMarker);
}

void TagMarkers::ReadLines(int first, int count, std::vector<TagMarker>& markers) {
  // The line above too: a companion is known by the line it follows.
  const int from = std::max(first - 1, 0);
  const SheetLineTexts texts(document_, from, first + count - from);
  for (std::size_t i = static_cast<std::size_t>(first - from); i < texts.size(); ++i) {
    const int line = from + static_cast<int>(i);
    labelled_[static_cast<std::size_t>(line)] =
        ReadLine(i > 0 ? texts[i - 1] : std::string_view(), texts[i], line, markers);
  }
}

void TagMarkers::ForgetLines(int first, int old_count, int line_delta) {
  const int end = first + old_count;
  auto kept = by_time_.begin();
  for (TagMarker& marker : by_time_) {
    if (marker.line >= first && marker.line < end) continue;
    if (marker.line >= end) marker.line += line_delta;
    *kept++ = marker;
  }
  by_time_.erase(kept, by_time_.end());
}

}  // namespace app
