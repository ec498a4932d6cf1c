// The one writer into the sheet: the text it leaves, the blocks it leaves
// alone, one undo step per write (or one for a run of quick repeats), and
// where the caret ends.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/sheet_writer.h"

namespace app_test {
namespace {

using app::CaretPlace;
using app::SheetWriter;
using Lines = std::vector<std::string>;

struct Place {
  int line;
  int column;
  friend bool operator==(const Place&, const Place&) = default;
};

void PrintTo(const Place& place, std::ostream* out) { *out << "(" << place.line << ", " << place.column << ")"; }

class SheetWriterTest : public ::testing::Test {
 protected:
  void SetLines(const Lines& lines) {
    app::LoadSheet(editor_, lines);
    int line = 0;
    for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
      block.setUserState(line++);
    }
  }

  bool Write(int first, const Lines& after, std::optional<CaretPlace> caret = std::nullopt,
             SheetWriter::Step step = SheetWriter::Step::kOwn) {
    const Lines sheet = app::SheetLinesOf(editor_);
    const Lines before(sheet.begin() + first, sheet.begin() + first + static_cast<int>(after.size()));
    return writer_.Write(first, before, after, caret, step);
  }

  void PutCaret(Place place) {
    QTextCursor cursor(editor_.document()->findBlockByNumber(place.line));
    cursor.setPosition(cursor.position() + place.column);
    editor_.setTextCursor(cursor);
  }

  Place Caret() const {
    const QTextCursor cursor = editor_.textCursor();
    return {cursor.blockNumber(), cursor.positionInBlock()};
  }

  // The user states the blocks hold now: a block replaced has lost its -1.
  std::vector<int> States() const {
    std::vector<int> states;
    for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
      states.push_back(block.userState());
    }
    return states;
  }

  QPlainTextEdit editor_;
  SheetWriter writer_{editor_};
};

TEST_F(SheetWriterTest, AFewChangedLinesAreEditedInPlaceAsOneUndoStep) {
  SetLines({"[00:01.00]a", "b", "[00:03.00]c", "d", "e"});
  PutCaret({3, 1});
  EXPECT_TRUE(Write(0, {"[00:01.10]a", "b", "[00:03.10]c", "d", "e"}, CaretPlace{0, 0}));
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.10]a", "b", "[00:03.10]c", "d", "e"}));
  // Every block is the one it was, the changed ones included.
  EXPECT_EQ(States(), (std::vector<int>{0, 1, 2, 3, 4}));
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.00]a", "b", "[00:03.00]c", "d", "e"}));
  EXPECT_FALSE(editor_.document()->isUndoAvailable());
  EXPECT_EQ(Caret(), (Place{3, 1}));  // where it stood before the write

  EXPECT_FALSE(Write(1, {"b", "[00:03.00]c"}));  // the same text again: no step
  EXPECT_FALSE(editor_.document()->isUndoAvailable());
}

// Most lines changing are written as one stretch; the lines around it keep
// their blocks and the whole write is still undone at once.
TEST_F(SheetWriterTest, AStretchOfManyChangedLinesKeepsTheBlocksAroundIt) {
  Lines lines;
  for (int i = 0; i < 200; ++i) lines.push_back("[00:" + std::to_string(10 + i % 50) + ".00]line " + std::to_string(i));
  SetLines(lines);
  Lines after = lines;
  for (int i = 10; i < 190; ++i) after[static_cast<std::size_t>(i)].replace(1, 2, "01");
  EXPECT_TRUE(Write(0, after));
  EXPECT_EQ(app::SheetLinesOf(editor_), after);
  const std::vector<int> states = States();
  for (int i : {0, 9, 190, 199}) EXPECT_EQ(states[static_cast<std::size_t>(i)], i);
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), lines);
  EXPECT_FALSE(editor_.document()->isUndoAvailable());
}

TEST_F(SheetWriterTest, LinesAddedOrRemovedAnywhere) {
  struct Case {
    Lines before;
    int first;
    int count;  // lines of before written
    Lines after;
    Lines sheet;
  };
  const Case cases[] = {
      {{"a", "b", "c"}, 0, 3, {"x", "a", "b", "c"}, {"x", "a", "b", "c"}},
      {{"a", "b", "c"}, 1, 1, {"b", "b2"}, {"a", "b", "b2", "c"}},
      {{"a", "b", "c"}, 2, 1, {"c", "d", "e"}, {"a", "b", "c", "d", "e"}},
      {{"a", "b", "c"}, 0, 3, {"b", "c"}, {"b", "c"}},
      {{"a", "b", "c"}, 0, 3, {"a", "c"}, {"a", "c"}},
      {{"a", "b", "c"}, 1, 2, {"b"}, {"a", "b"}},
      {{"a", "b", "c"}, 0, 3, {}, {""}},
      {{""}, 0, 1, {"a", "b"}, {"a", "b"}},
      {{"ab", "ab"}, 0, 2, {"ab"}, {"ab"}},
  };
  for (const Case& test : cases) {
    SetLines(test.before);
    const Lines before(test.before.begin() + test.first, test.before.begin() + test.first + test.count);
    EXPECT_TRUE(writer_.Write(test.first, before, test.after));
    EXPECT_EQ(app::SheetLinesOf(editor_), test.sheet) << test.first << " " << test.after.size();
    editor_.undo();
    EXPECT_EQ(app::SheetLinesOf(editor_), test.before);
  }
}

// The caret rule of the header, one case per kind of place.
TEST_F(SheetWriterTest, TheCaretStaysBeforeMovesAfterAndKeepsItsColumnAmongTheChange) {
  struct Case {
    const char* what;
    Lines before;
    Place caret;
    Lines after;
    Place expected;
  };
  const Case cases[] = {
      {"before the change", {"[00:01.00]abc"}, {0, 2}, {"[00:01.50]abc"}, {0, 2}},
      {"after the change, same line", {"[1:01.00]abc"}, {0, 11}, {"[01:01.00]abc"}, {0, 12}},
      {"among the change, clamped", {"abcdef", "x"}, {0, 5}, {"ab", "x"}, {0, 2}},
      {"a line below an unchanged stretch", {"a", "b", "c"}, {2, 1}, {"a2", "b", "c"}, {2, 1}},
      {"below lines added", {"a", "b", "c"}, {2, 1}, {"a", "a2", "a3", "b", "c"}, {4, 1}},
      {"below lines removed", {"a", "b", "c"}, {2, 1}, {"a", "c"}, {1, 1}},
      {"among lines replaced", {"a", "bbbb", "c"}, {1, 3}, {"a", "xy", "z", "c"}, {1, 2}},
  };
  for (const Case& test : cases) {
    SetLines(test.before);
    PutCaret(test.caret);
    writer_.Write(0, test.before, test.after);
    EXPECT_EQ(Caret(), test.expected) << test.what;
  }
}

TEST_F(SheetWriterTest, ANamedPlaceIsWhereTheCaretEndsEvenWhenNothingChanged) {
  SetLines({"abc", "def"});
  PutCaret({0, 1});
  Write(0, {"abcd"}, CaretPlace{1, CaretPlace::kLineEnd});
  EXPECT_EQ(Caret(), (Place{1, 3}));
  Write(0, {"abcd"}, CaretPlace{0, 2});
  EXPECT_EQ(Caret(), (Place{0, 2}));
  EXPECT_FALSE(editor_.textCursor().hasSelection());
}

TEST_F(SheetWriterTest, QuickRepeatsOfOneWriteJoinIntoOneStepUntilSomethingElseHappens) {
  SetLines({"[00:01.00]a", "[00:02.00]b"});
  const auto nudge = [&](int line, const std::string& text) {
    Write(line, {text}, std::nullopt, SheetWriter::Step::kJoinQuickRepeat);
  };
  nudge(0, "[00:01.10]a");
  nudge(0, "[00:01.20]a");
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.00]a", "[00:02.00]b"}));

  nudge(0, "[00:01.10]a");
  nudge(1, "[00:02.10]b");  // another line: a step of its own
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.10]a", "[00:02.00]b"}));
  nudge(1, "[00:02.20]b");  // the same line, but after an Undo: a step of its own
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.10]a", "[00:02.00]b"}));

  Write(0, {"[00:01.30]a"});  // a write that does not ask to join
  Write(0, {"[00:01.40]a"});
  editor_.undo();
  EXPECT_EQ(app::SheetLinesOf(editor_), (Lines{"[00:01.30]a", "[00:02.00]b"}));
}

}  // namespace
}  // namespace app_test
