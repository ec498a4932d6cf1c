/*
 * Checks the conversion between the bytes of a lyrics file and its header fields and sheet lines,
 * and the rules for file names, without touching the disk. Parsing takes known header lines off
 * the top of the text and leaves the rest as the sheet; writing puts the header back in a fixed
 * order in front of the lines.
 */
#include "lyrics/lrc_file.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

using namespace std::string_literals;

// The first [ti:] fills the title and the second stays on the sheet, as does the unknown
// [offset:]; encoding lines are dropped each time. The timed line ends the header, so the later
// [al:] is sheet text. An empty [by:] gives an empty value, not a missing one.
TEST(ParseLyrics, LeadingHeaderLinesFillTheFieldsAndLeaveTheSheet) {
  const LoadedLyrics loaded = ParseLyrics(
      "[offset:+200]\r\n[ar:Artist]\r\n[ti:Title]\r\n[encoding:gbk]\r\n[ti:Again]\r\n[by:]\r\n"
      "[encoding:utf-8]\r\n[00:01.00]words\r\n[al:late]\r\n");
  EXPECT_EQ(loaded.title, "Title");
  EXPECT_EQ(loaded.artist, "Artist");
  EXPECT_EQ(loaded.album, std::nullopt);  // not named: the window keeps its value
  EXPECT_EQ(loaded.editor, "");
  EXPECT_EQ(loaded.lines,
            (SheetLines{"[offset:+200]", "[ti:Again]", "[00:01.00]words", "[al:late]"}));
}

// The four blank lines between and after the header lines stay on the sheet, in front of the
// words.
TEST(ParseLyrics, BlankLinesAmongTheHeaderLinesDoNotEndThem) {
  const LoadedLyrics loaded = ParseLyrics(
      "[ar: P!nk]\r\n\r\n[ti: Bridge Of Light]\r\n\r\n[al: Happy Feet Two]\r\n\r\n"
      "[by:]\r\n\r\n[00:01.00]words\r\n\r\n[ti:body]\r\n");
  EXPECT_EQ(loaded.artist, " P!nk");  // as written, so the value saves back unchanged
  EXPECT_EQ(loaded.title, " Bridge Of Light");
  EXPECT_EQ(loaded.album, " Happy Feet Two");
  EXPECT_EQ(loaded.editor, "");
  EXPECT_EQ(loaded.lines, (SheetLines{"", "", "", "", "[00:01.00]words", "", "[ti:body]"}));
}

TEST(ParseLyrics, PlainTextIsTakenAsItIs) {
  const LoadedLyrics loaded = ParseLyrics("first\n[ti:not a header here]\nlast");
  EXPECT_EQ(loaded.title, std::nullopt);
  EXPECT_EQ(loaded.lines, (SheetLines{"first", "[ti:not a header here]", "last"}));
  EXPECT_EQ(loaded.encoding, TextEncoding::kUtf8);
}

TEST(ParseLyrics, AFileOfHeaderLinesOnlyGivesAnEmptySheet) {
  // A sheet has at least one line, so nothing left over means one empty line.
  EXPECT_EQ(ParseLyrics("[ti:a]\r\n[ar:b]\r\n").lines, SheetLines{""});
}

TEST(LrcText, HeaderInItsOrderThenEveryLineEndingInCrLf) {
  const LrcHeader header{"Title", "Artist", "Album", "Editor"};
  EXPECT_EQ(LrcText(header, {"[00:01.00]a", "b"}, std::nullopt),
            "[ti:Title]\r\n[ar:Artist]\r\n[al:Album]\r\n[by:Editor]\r\n[00:01.00]a\r\nb\r\n");
  EXPECT_EQ(LrcText({}, {""}, "utf-8"),
            "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[encoding:utf-8]\r\n\r\n");
  // Every line gets its own break, so a trailing empty line shows as a second CR LF.
  EXPECT_EQ(LrcText({}, {"a", ""}, std::nullopt), "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\na\r\n\r\n");
}

TEST(LrcFileName, LrcIsAppendedOnlyWhenMissing) {
  const struct {
    const char* chosen;
    const char* target;
  } cases[] = {
      {"/d/song", "/d/song.lrc"},       {"/d/song.lrc", "/d/song.lrc"},
      {"/d/song.LRC", "/d/song.LRC"},   {"/d/song.lrc.txt", "/d/song.lrc.txt.lrc"},
      {"/d.lrc/song", "/d.lrc/song.lrc"},
  };
  // Case does not matter for the extension, and only the end of the path counts: a folder named
  // d.lrc does not stand in for it.
  for (const auto& c : cases) EXPECT_EQ(LrcTargetPath(c.chosen), c.target) << c.chosen;
}

TEST(LrcFileName, ProposedNameIsNeverAPath) {
  EXPECT_EQ(ProposedFileName({"Title", "Artist", "", ""}), "Artist-Title");
  EXPECT_EQ(ProposedFileName({}), "-");
  // The s suffix keeps the NUL in the string, where a plain literal would end at it. The slash and
  // NUL become underscores; dots stay.
  EXPECT_EQ(ProposedFileName({"../x", "AC/DC\0"s, "", ""}), "AC_DC_-.._x");
}

}  // namespace
}  // namespace lyrics
