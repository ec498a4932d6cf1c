// The sheet's tags as markers, and the markers kept right through edits of
// every kind: each edit is checked against a fresh reading of the document.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "app/waveform/tag_markers.h"

namespace app_test {
namespace {

using app::MarkerKind;
using app::TagMarker;
using app::TagMarkers;

// Checks that the markers built from a document match its tags, first against a written list and
// then through a chain of edits. In the chain, one long-lived TagMarkers follows the document
// while a new one is built after every step, and the two must agree on markers, labels and the
// first marker of each line. The copy into a vector made here lets two lists be compared as
// values. The steps share one editor, so each starts from the text the last one left.
std::vector<TagMarker> Markers(const TagMarkers& markers) { return {markers.All().begin(), markers.All().end()}; }

// Column and length count characters from the start of the line. A length of 0 only inserts, and a
// newline in the text splits the line, moving those below it down.
void ReplaceRange(QPlainTextEdit& editor, int line, int column, int length, const QString& text) {
  QTextCursor cursor(editor.document()->findBlockByNumber(line));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
  cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, length);
  cursor.insertText(text);
}

TEST(TagMarkers, EveryReadableTagGivesOneMarker) {
  QPlainTextEdit editor;
  editor.setPlainText(
      "[ti:歌名]\n"
      "[00:05.00]第一句歌词很长很长\n"
      "[01:30.10][00:20.00]副歌\n"
      "[10000:00.00]超出范围的标签\n"
      "没有标签\n"
      "[00:20.00]同一时间");
  const TagMarkers markers(*editor.document());
  const std::vector<TagMarker> expected = {
      {5'000, 1, 0, MarkerKind::kLineTag},
      {20'000, 2, 1, MarkerKind::kLineTag},
      {20'000, 5, 0, MarkerKind::kLineTag},
      {90'100, 2, 0, MarkerKind::kLineTag},
  };
  EXPECT_EQ(Markers(markers), expected);
  // The label stops after eight characters, dropping the last 长 of nine.
  EXPECT_EQ(markers.Label(1), "第一句歌词很长很");
  EXPECT_EQ(markers.Label(2), "副歌");
  EXPECT_EQ(markers.Label(4), "");
  // The start of the range counts and the end doesn't: both markers at 20'000 are found, the one
  // at 90'100 is left out.
  const auto in_range = markers.InRange(20'000, 90'100);
  ASSERT_EQ(in_range.size(), 2u);
  EXPECT_EQ(in_range[0].line, 2);
  EXPECT_EQ(in_range[1].line, 5);
}

TEST(TagMarkers, FollowEveryKindOfEditAsAFreshReadingWould) {
  const struct {
    const char* name;
    std::function<void(QPlainTextEdit&)> edit;
  } edits[] = {
      {"line below turns companion", [](QPlainTextEdit& e) { ReplaceRange(e, 0, 0, 10, "[00:20.00][00:30.00]"); }},
      {"companion back on its own", [](QPlainTextEdit& e) { e.undo(); }},
      {"stamp", [](QPlainTextEdit& e) { ReplaceRange(e, 2, 0, 0, "[00:09.00]"); }},
      {"second stamp", [](QPlainTextEdit& e) { ReplaceRange(e, 2, 0, 0, "[00:40.00]"); }},
      {"typing breaks a tag", [](QPlainTextEdit& e) { ReplaceRange(e, 0, 3, 1, "x"); }},
      {"line inserted above", [](QPlainTextEdit& e) { ReplaceRange(e, 0, 0, 0, "[00:01.00]新\n"); }},
      {"lines pasted", [](QPlainTextEdit& e) { ReplaceRange(e, 3, 0, 0, "[00:02.00]a\nb\n[00:03.00]c\n"); }},
      {"line joined to the one above", [](QPlainTextEdit& e) {
         QTextCursor cursor(e.document()->findBlockByNumber(4));
         cursor.deletePreviousChar();
       }},
      {"lines deleted across tags", [](QPlainTextEdit& e) {
         QTextCursor cursor(e.document()->findBlockByNumber(1));
         cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 3);
         cursor.removeSelectedText();
       }},
      {"undo", [](QPlainTextEdit& e) { e.undo(); }},
      {"undo again", [](QPlainTextEdit& e) { e.undo(); }},
      {"redo", [](QPlainTextEdit& e) { e.redo(); }},
      {"last line emptied", [](QPlainTextEdit& e) {
         QTextCursor cursor(e.document()->lastBlock());
         cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
         cursor.removeSelectedText();
       }},
      {"whole text replaced", [](QPlainTextEdit& e) { e.setPlainText("[00:07.00]x\n[00:06.00]y"); }},
      {"everything cleared", [](QPlainTextEdit& e) { e.clear(); }},
  };
  QPlainTextEdit editor;
  editor.setPlainText("[00:10.00]一\n[00:20.00][00:30.00]二\n三\n[00:05.00]四\n五\n[00:50.00]六");
  // Built once, before the first edit, and never rebuilt: it has to keep up through the document's
  // changes.
  TagMarkers markers(*editor.document());
  for (const auto& step : edits) {
    SCOPED_TRACE(step.name);
    step.edit(editor);
    const TagMarkers fresh(*editor.document());
    const std::vector<TagMarker> expected = Markers(fresh);
    EXPECT_EQ(Markers(markers), expected);
    for (int line = 0; line < editor.document()->blockCount(); ++line) {
      EXPECT_EQ(markers.Label(line), fresh.Label(line)) << "line " << line;
      // The list is in time order, so this finds the line's earliest marker, not its first written
      // one. For [00:40.00][00:09.00]三 that is the 9 s tag.
      const auto first = std::find_if(expected.begin(), expected.end(),
                                       [line](const TagMarker& marker) { return marker.line == line; });
      EXPECT_EQ(markers.FirstOfLine(line),
                first == expected.end() ? std::nullopt : std::optional<TagMarker>(*first)) << "line " << line;
    }
  }
  EXPECT_TRUE(markers.All().empty());
}

}  // namespace
}  // namespace app_test
