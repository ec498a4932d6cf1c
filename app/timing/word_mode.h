#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <utility>

#include "app/sheet/sheet_writer.h"
#include "lyrics/inline_tags.h"

class QPlainTextEdit;
class QStatusBar;

namespace app {

// Word-by-word timing of the caret line: while on, Add tag stamps the line one
// unit (a Chinese character, a Latin word) at a time, Delete tag takes its last
// inline tag off, and a nudge moves the inline tag before the caret. Each change
// is one undo step (quick nudges of one tag merge into one).
class WordMode : public QObject {
  Q_OBJECT

 public:
  WordMode(QPlainTextEdit& sheet, QStatusBar& status_bar, QObject* parent);

  // 编辑 → 逐字模式 (F8): off at first.
  bool On() const { return on_; }
  void SetOn(bool on);

  // The syntax new inline tags take on lines that have none yet: the one the
  // loaded file used, A2 for a new sheet.
  void SetFileSyntax(lyrics::InlineSyntax syntax);

  // Stamps the caret line's next unit at ms and moves the caret past it; after
  // the last unit writes the end tag and goes to the next line. A line without
  // units gets a line tag as Add tag gives one. Nothing without a time (no music).
  void Stamp(std::optional<std::int64_t> ms);
  void RemoveLastTag();
  // The new time of the moved tag; nullopt when no inline tag stands before the caret.
  std::optional<std::int64_t> Nudge(std::int64_t delta_ms);

  // The characters [first, last) of the caret line the next stamp times;
  // nullopt when off or when it writes no unit's tag.
  std::optional<std::pair<int, int>> NextUnitInCaretLine() const;

 signals:
  // The mode or the syntax changed, so what the next stamp marks may have too.
  void NextStampChanged();

 private:
  // The caret line (and its companions) rewritten; the caret ends at caret,
  // bytes into the new line, or at the start of the next group's original.
  enum class Then { kStay, kNextGroup };
  void ReplaceCaretLine(const std::string& line, std::size_t caret, Then then = Then::kStay);
  void ShowStatus(const QString& text);

  QPlainTextEdit& sheet_;
  QStatusBar& status_bar_;
  bool on_ = false;
  SheetWriter writer_;
  lyrics::InlineSyntax syntax_ = lyrics::InlineSyntax::kA2;
};

}  // namespace app
