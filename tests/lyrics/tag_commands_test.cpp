/*
 * Runs the commands that add, replace, delete and clear time tags on an in-memory editor, then
 * compares its lines, caret and number of writes. Adding, replacing and deleting take a flag for
 * whether there is music and move the caret down a line after acting, so repeated calls work
 * through the sheet. Clearing takes no flag and covers the whole sheet at once.
 */
#include "lyrics/tag_commands.h"

#include <gtest/gtest.h>

#include "tests/lyrics/memory_sheet_editor.h"

namespace lyrics {
namespace {

TEST(AddTag, StampsTheCaretLineAndMovesDownInTheDownKeyColumn) {
  MemorySheetEditor editor({"first line", "ab", "third"}, 0);
  AddTag(editor, true, "01:23.45");
  EXPECT_EQ(editor.lines(), (SheetLines{"[01:23.45]first line", "ab", "third"}));
  EXPECT_EQ(editor.CaretLine(), 1);
  // The stamped line is 20 columns long, but "ab" has only 2, so the caret stops there.
  EXPECT_EQ(editor.caret_column(), 2u);  // from the end of the stamped line, clamped

  AddTag(editor, true, "01:24.00");  // repeated presses stamp consecutive lines
  AddTag(editor, true, "01:25.00");
  // The caret was already on "third" after the previous press, so this tag goes in front of
  // 01:25.00 on the same line.
  AddTag(editor, true, "01:26.00");  // the last line: stamped, the caret stays
  EXPECT_EQ(editor.lines(),
            (SheetLines{"[01:23.45]first line", "[01:24.00]ab", "[01:26.00][01:25.00]third"}));
  EXPECT_EQ(editor.CaretLine(), 2);
}

TEST(AddTag, OnAnEmptyEditorLeavesOneLineHoldingTheTag) {
  MemorySheetEditor editor({""});
  AddTag(editor, true, "00:03.10");
  EXPECT_EQ(editor.lines(), SheetLines{"[00:03.10]"});
}

TEST(RestampTag, ReplacesTheNewestTagOrAddsOneAndMovesDown) {
  // The newest tag is the leftmost, since adding puts tags in front: 01:30.10 is replaced and
  // 00:23.45 stays. "verse" has no tag and gets one.
  MemorySheetEditor editor({"[01:30.10][00:23.45]chorus", "verse", "end"}, 0);
  RestampTag(editor, true, "01:29.80");
  RestampTag(editor, true, "00:40.00");
  EXPECT_EQ(editor.lines(), (SheetLines{"[01:29.80][00:23.45]chorus", "[00:40.00]verse", "end"}));
  EXPECT_EQ(editor.CaretLine(), 2);
}

TEST(TagCommands, WithoutMusicAddAndDeleteChangeNothing) {
  MemorySheetEditor editor({"[00:01.00]a", "b"}, 0);
  AddTag(editor, false, "00:05.00");
  RestampTag(editor, false, "00:05.00");
  DeleteTag(editor, false);
  EXPECT_EQ(editor.lines(), (SheetLines{"[00:01.00]a", "b"}));
  EXPECT_EQ(editor.CaretLine(), 0);
  // Not even the same text may be written back.
  EXPECT_EQ(editor.writes(), 0);
}

TEST(DeleteTag, RemovesOnlyTheFirstTimeTagAndMovesDown) {
  // The second line loses its tag only up to the tag's own bracket, so "x]y" survives. The last
  // two lines have no time tag and stay as they are, yet the caret still moves past "a]b".
  MemorySheetEditor editor({"[00:12.50][00:10.00]Hello", "[00:01.00]x]y", "a]b", "[ti:Song]"}, 0);
  for (int i = 0; i < 4; ++i) DeleteTag(editor, true);
  EXPECT_EQ(editor.lines(), (SheetLines{"[00:10.00]Hello", "x]y", "a]b", "[ti:Song]"}));
  EXPECT_EQ(editor.CaretLine(), 3);
}

// The line is written back, tagged or not, so Down starts from its end.
TEST(DeleteTag, CaretGoesDownFromTheEndOfTheLine) {
  // Both texts end as "abcdef", so the caret comes down in column 6 whether or not a tag was
  // removed.
  for (const std::string first : {"[00:01.00]abcdef", "abcdef"}) {
    MemorySheetEditor editor({first, "0123456789"}, 0);
    DeleteTag(editor, true);
    EXPECT_EQ(editor.CaretLine(), 1) << first;
    EXPECT_EQ(editor.caret_column(), 6U) << first;
  }
}

TEST(ClearAllTags, RemovesEveryTimeTagWordTimesIncludedAndWritesOnlyChangedLines) {
  MemorySheetEditor editor({"[ti:Song]", "[00:12.50][00:10.00]Hello", "[00:01.00]x]y", "a]b",
                            "[00:02.00]", "plain", "[00:01.00]<00:01.00>我<00:01.50>们<00:02.00>",
                            "[00:12.30]我[00:12.61]沒", "<00:03.00>a<00:03.50>b",
                            "[00:04.00]<00:04.00>a[x]<00:05.00>b"},
                           5);
  ClearAllTags(editor);
  EXPECT_EQ(editor.lines(), (SheetLines{"[ti:Song]", "Hello", "x]y", "a]b", "", "plain", "我们",
                                        "我沒", "ab", "a[x]b"}));
  // Ten lines less the three without time tags: "[ti:Song]", "a]b" and "plain".
  EXPECT_EQ(editor.writes(), 7);
  EXPECT_EQ(editor.CaretLine(), 1);  // the topmost changed line is written last
}

}  // namespace
}  // namespace lyrics
