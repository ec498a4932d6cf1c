/*
 * Keeps the companion marks in the blocks' user states and carries them through undo and redo. Qt
 * does not record user states in its undo history, so ChangeMarked puts an undo item on each side
 * of the text change, both holding a full list of marks. The other functions read marks, or work
 * out roles from text and marks together, and store those roles as the new marks. Marks are
 * matched to lines by number, so the text has to be in place before they are set.
 */
#include "app/translation/companion_marks.h"

#include <QAbstractUndoItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"

namespace app {
namespace {

// A block's user state is -1 until set.
lyrics::LineRole MarkOf(const QTextBlock& block) {
  const int state = block.userState();
  if (state == static_cast<int>(lyrics::LineRole::kTranslation)) return lyrics::LineRole::kTranslation;
  if (state == static_cast<int>(lyrics::LineRole::kRomanization)) return lyrics::LineRole::kRomanization;
  return lyrics::LineRole::kAlone;
}

// Only companions are stored; an original and a line on its own both become -1 and read back as
// kAlone.
int StateOf(lyrics::LineRole mark) { return lyrics::IsCompanion(mark) ? static_cast<int>(mark) : -1; }

// Puts marks on the document when its step is undone (kOnUndo: the marks
// before the step, placed once the text is back) or redone (kOnRedo: the
// marks after it).
class MarksUndoItem : public QAbstractUndoItem {
 public:
  enum class When { kOnUndo, kOnRedo };

  MarksUndoItem(QTextDocument& document, lyrics::CompanionMarks marks, When when)
      : document_(document), marks_(std::move(marks)), when_(when) {}

  void undo() override {
    if (when_ == When::kOnUndo) SetMarks(document_, marks_);
  }
  void redo() override {
    if (when_ == When::kOnRedo) SetMarks(document_, marks_);
  }

 private:
  // The item belongs to the document's undo stack, so it does not outlive the document.
  QTextDocument& document_;
  lyrics::CompanionMarks marks_;
  When when_;
};

}  // namespace

// Undo runs a step's items last to first, Redo first to last: the item before
// the text change is undone after the text, the one after it redone after.
void ChangeMarked(QTextDocument& document, const std::function<void()>& change,
                  const lyrics::CompanionMarks& marks_after) {
  QTextCursor step(&document);
  // Everything up to endEditBlock is one step, including edit blocks that change opens itself.
  step.beginEditBlock();
  // The old marks are read here, before change can move or drop blocks.
  document.appendUndoItem(new MarksUndoItem(document, MarksOf(document), MarksUndoItem::When::kOnUndo));
  change();
  SetMarks(document, marks_after);
  document.appendUndoItem(new MarksUndoItem(document, marks_after, MarksUndoItem::When::kOnRedo));
  step.endEditBlock();
}

lyrics::CompanionMarks MarksOf(const QTextDocument& document) {
  lyrics::CompanionMarks marks;
  marks.reserve(static_cast<std::size_t>(document.blockCount()));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) marks.push_back(MarkOf(block));
  return marks;
}

void SetMarks(QTextDocument& document, const lyrics::CompanionMarks& marks) {
  std::size_t line = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++line) {
    block.setUserState(StateOf(line < marks.size() ? marks[line] : lyrics::LineRole::kAlone));
  }
}

void ChangeKeepingRoles(QTextDocument& document, const std::function<void()>& change) {
  // The roles are worked out as an argument, before change runs and while the tags that pair the
  // lines are still there. They go back by line number, so change has to keep the line count.
  ChangeMarked(document, change, lyrics::LineRoles(SheetLinesOf(document), MarksOf(document)));
}

void MarkGroup(QTextDocument& document, const lyrics::LineGroup& group) {
  lyrics::SheetLines lines;
  lyrics::CompanionMarks marks;
  QTextBlock block = document.findBlockByNumber(static_cast<int>(group.first));
  for (std::size_t line = group.first; line < group.end; ++line, block = block.next()) {
    lines.push_back(FromQt(block.text()));
    marks.push_back(MarkOf(block));
  }
  // Roles come from the group alone; text and marks are gathered in full first, so no mark is
  // rewritten while others are still being read.
  const std::vector<lyrics::LineRole> roles = lyrics::LineRoles(lines, marks);
  block = document.findBlockByNumber(static_cast<int>(group.first));
  for (const lyrics::LineRole role : roles) {
    block.setUserState(StateOf(role));
    block = block.next();
  }
}

lyrics::MarkedLineReader LineReader(const QTextDocument& document) {
  // Lines are fetched when asked for, so GroupAt need not have the whole sheet converted. The
  // reader holds a reference and must not outlive the document.
  return [&document](std::size_t line) {
    const QTextBlock block = document.findBlockByNumber(static_cast<int>(line));
    return lyrics::MarkedLine{FromQt(block.text()), MarkOf(block)};
  };
}

lyrics::LineGroup GroupOfLine(const QTextDocument& document, int line) {
  return lyrics::GroupAt(LineReader(document), static_cast<std::size_t>(document.blockCount()),
                         static_cast<std::size_t>(line));
}

}  // namespace app
