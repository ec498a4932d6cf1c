#pragma once

#include <QElapsedTimer>

#include <limits>
#include <optional>
#include <span>
#include <string>

class QPlainTextEdit;

namespace app {

// A place in the sheet: a line and a column in UTF-16 characters, clamped to
// the line's end (kLineEnd is always the end).
struct CaretPlace {
  static constexpr int kLineEnd = std::numeric_limits<int>::max();
  int line = 0;
  int column = 0;
};

// The one way the program's own commands write into the sheet. A write names
// lines of the sheet and what they become; only the characters that differ
// are replaced, so the blocks of unchanged lines are left as they are (their
// marks and layout with them). A write is one undo step.
//
// How the change is made: a few changed lines are edited one by one, inside
// the one step; when most lines of a stretch change (a shift or a sort of the
// whole sheet) the stretch is replaced at once, which costs less than many
// small edits, and so is a write that adds or removes lines.
//
// Where the caret ends: a write that names a CaretPlace leaves the caret
// there, with no selection. Otherwise the caret and the selection keep their
// places: a place before the replaced characters stays, one after them moves
// with the text after them (on the same line it keeps its distance from the
// line's end), and one among them keeps its line and column, clamped to the
// sheet's lines and the line's end. Undo puts the caret back where it stood
// before the write.
class SheetWriter {
 public:
  enum class Step {
    kOwn,
    // Joins the undo step before when it was a write of the same lines from
    // this writer less than a second ago and nothing else has changed the
    // document since (Undo, Redo and typing all do): a run of quick nudges is
    // taken back by one Undo.
    kJoinQuickRepeat,
  };

  explicit SheetWriter(QPlainTextEdit& editor);

  QPlainTextEdit& Editor() const { return editor_; }

  // The lines [first, first + before.size()), which hold before now, become
  // after; the counts may differ. Returns false when nothing differed: no
  // step is added then, and only a named caret place is applied.
  bool Write(int first, std::span<const std::string> before, std::span<const std::string> after,
             std::optional<CaretPlace> caret = std::nullopt, Step step = Step::kOwn);

 private:
  bool JoinsLastWrite(int first, std::size_t old_count, std::size_t new_count) const;

  QPlainTextEdit& editor_;
  // The document as the last write through here left it.
  int last_first_ = -1;
  std::size_t last_count_ = 0;
  int last_revision_ = -1;
  int last_undo_steps_ = -1;
  QElapsedTimer since_last_write_;
};

}  // namespace app
