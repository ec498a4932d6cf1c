/*
 * Checks the text form of a recovery draft: a fixed first line, named fields, an empty line, then
 * the lines of the sheet. Writing and parsing must return an equal draft, damaged text must still
 * yield its lines, and a draft must convert to loaded lyrics.
 */
#include "lyrics/draft_text.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

using namespace std::string_literals;

// Text that does not begin with this line is taken whole as lines of the sheet.
const std::string kFirstLine = "Tarvelo recovery draft 1\n";

TEST(DraftText, EverythingComesBackAsItWas) {
  Draft draft;
  // These values clash with the form itself: line breaks, backslashes and a trailing return inside
  // fields, and below them a sheet line that looks like the caret field.
  draft.header = {"歌名\nwith a break", "back\\slash", "", "我\r"};
  draft.lines = {"[00:01.00]一\xE2\x80\xA9二", "", "caret: 3", "last"};
  draft.encoding = TextEncoding::kGb18030;
  draft.song_path = "/tmp/a\nb\\n.mp3";
  draft.lyrics_path = "/歌词/一.lrc";
  draft.caret_line = 2;
  EXPECT_EQ(ParseDraft(DraftText(draft)), draft);

  const Draft empty;
  // The two breaks after the editor field are the empty line closing the header and one empty
  // sheet line.
  EXPECT_EQ(DraftText(empty),
            kFirstLine + "encoding: utf-8\ncaret: 0\nsong: \nfile: \ntitle: \nartist: \nalbum: \neditor: \n\n\n");
  EXPECT_EQ(ParseDraft(DraftText(empty)), empty);
}

struct Damaged {
  const char* name;
  std::string bytes;
  SheetLines lines;
  std::string title;
  int caret_line;
};

// Whatever the damage, every line the bytes hold reaches the sheet.
TEST(ParseDraft, DamagedDraftsKeepEveryLine) {
  // An unusable caret or encoding falls back to 0 or UTF-8 without harming the fields around it.
  // Where the empty line is absent, the first line that is no known field opens the sheet.
  const Damaged cases[] = {
      {"empty file", "", {""}, "", 0},
      {"not a draft", "plain\ntext", {"plain", "text"}, "", 0},
      {"bad values", kFirstLine + "caret: -4\nencoding: klingon\ntitle: t\n\nA\n", {"A"}, "t", 0},
      {"no empty line", kFirstLine + "title: t\ncaret: 5\nA line\nB\n", {"A line", "B"}, "t", 5},
      {"cut in the header", kFirstLine + "caret: 3\ntitle: ha", {""}, "ha", 3},
      {"cut in a line", kFirstLine + "\nA\nB", {"A", "B"}, "", 0},
      {"not UTF-8, NUL", kFirstLine + "\na\xff\0b\n"s, {"a\xEF\xBF\xBD\xEF\xBF\xBD" "b"}, "", 0},
      {"CR LF lines", kFirstLine + "\r\nA\r\n", {"\r", "A\r"}, "", 0},
  };
  for (const Damaged& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    const Draft draft = ParseDraft(damaged.bytes);
    EXPECT_EQ(draft.lines, damaged.lines);
    EXPECT_EQ(draft.header.title, damaged.title);
    EXPECT_EQ(draft.caret_line, damaged.caret_line);
    EXPECT_EQ(draft.encoding, TextEncoding::kUtf8);
  }
}

TEST(LoadedFromDraft, FillsEveryFieldAndGetsTheStandInsAFileWould) {
  Draft draft;
  draft.header = {"t", "a", "", "e"};
  draft.lines = {"x\xE2\x80\xA9y"};
  draft.encoding = TextEncoding::kUtf16LeBom;
  const LoadedLyrics loaded = LoadedFromDraft(draft);
  EXPECT_EQ(loaded.title, "t");
  EXPECT_EQ(loaded.album, "");
  EXPECT_EQ(loaded.encoding, TextEncoding::kUtf16LeBom);
  // Hide followed by Restore must return the separator inside the line unchanged.
  EXPECT_EQ(loaded.stand_ins.Restore(loaded.stand_ins.Hide(loaded.lines)), draft.lines);
  EXPECT_EQ(loaded.notices.size(), 1U);
}

}  // namespace
}  // namespace lyrics
