#include "lyrics/separator_stand_ins.h"

#include <gtest/gtest.h>

#include "lyrics/lrc_file.h"
#include "tests/lyrics/report_of.h"

namespace lyrics {
namespace {

const std::string kParagraph = "\xE2\x80\xA9";   // U+2029
const std::string kFdd0 = "\xEF\xB7\x90";        // U+FDD0
const std::string kFdd1 = "\xEF\xB7\x91";        // U+FDD1
const std::string kFirstChoice = "\xF3\xB2\x80\xA9";  // U+F2029, what U+2029 stands as by default

// Searching for bytes is enough, because in valid UTF-8 one character's sequence never matches in
// the middle of another.
bool HoldsSeparator(const SheetLines& lines) {
  for (const std::string& line : lines) {
    for (const std::string& separator : {kParagraph, kFdd0, kFdd1}) {
      if (line.find(separator) != std::string::npos) return true;
    }
  }
  return false;
}

// Each case: the stand-ins leave no separator in the editor's lines and give
// the very lines back, even where the text already holds the usual stand-in.
TEST(SeparatorStandIns, HideLeavesNoSeparatorAndRestoreGivesTheLinesBack) {
  const SheetLines cases[] = {
      {"[00:01.00]a" + kParagraph + "b", "c" + kFdd0 + "d" + kFdd1, kFdd1 + kFdd1},
      {"a" + kFirstChoice + "b" + kParagraph},
      {"plain", "[00:02.00]only text"},
      {""},
  };
  for (const SheetLines& lines : cases) {
    SCOPED_TRACE(lines.front());
    const SeparatorStandIns stand_ins(lines);
    const SheetLines hidden = stand_ins.Hide(lines);
    EXPECT_FALSE(HoldsSeparator(hidden));
    EXPECT_EQ(stand_ins.Restore(hidden), lines);
    // Restore takes joined text as well as separate lines, and both must give the same result.
    EXPECT_EQ(stand_ins.Restore(JoinLines(hidden, "\n")), JoinLines(lines, "\n"));
  }
  // The constructor's text already holds U+F2029, so another character has to stand for U+2029;
  // otherwise Restore could not tell the text's own U+F2029 from a swapped one.
  const SeparatorStandIns avoiding({"a" + kFirstChoice + "b" + kParagraph});
  EXPECT_EQ(avoiding.Hide({kParagraph})[0].find(kFirstChoice), std::string::npos);
}

TEST(SeparatorStandIns, TheLoadTellsWhichLinesAndWhatHappens) {
  // The notices number the lines without the [ti:t] line: "one" is 1, so the line holding U+2029
  // is 2 although it comes third in the text.
  const LoadedLyrics loaded = ParseLyrics("[ti:t]\r\none\r\n[00:01.00]a" + kParagraph + "b\r\nc" + kFdd0 + "\r\n");
  ASSERT_EQ(loaded.notices.size(), 2U);
  const Report line_2{.code = Code::kSeparatorsOnLine,
                      .number = 2,
                      .reasons = {{.code = Code::kSeparatorShownAs, .number = 0x2029, .second_number = 0xF2029}}};
  EXPECT_EQ(loaded.notices[0], line_2);
  EXPECT_EQ(loaded.notices[1].number, 3);
  EXPECT_EQ(loaded.notices[1].reasons.at(0).number, 0xFDD0);
  EXPECT_EQ(loaded.stand_ins.Restore(loaded.stand_ins.Hide(loaded.lines)), loaded.lines);

  EXPECT_TRUE(ParseLyrics("plain\r\n").notices.empty());
  // Eight affected lines give five notices of their own and a sixth that counts the remaining
  // three.
  const SheetLines many(8, "x" + kFdd1);
  const std::vector<Report> notices = SeparatorStandIns(many).Notices(many);
  ASSERT_EQ(notices.size(), 6U);
  const Report more{.code = Code::kMoreSeparatorLines, .number = 3};
  EXPECT_EQ(notices.back(), more);
}

// A text holding every private-use character leaves no stand-in: the user is
// told the line will break, not promised it comes back.
TEST(SeparatorStandIns, WithNoCharacterLeftTheNoticeSaysTheLineBreaks) {
  std::string every;
  // Appends each character of the range, both ends included, as UTF-8. U+E000, for example, takes
  // the three-byte path and becomes EE 80 80.
  const auto add = [&every](char32_t first, char32_t last) {
    for (char32_t code = first; code <= last; ++code) {
      const bool four = code >= 0x10000;  // private-use characters take three or four bytes
      every += static_cast<char>(four ? 0xF0 | (code >> 18) : 0xE0 | (code >> 12));
      if (four) every += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      every += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      every += static_cast<char>(0x80 | (code & 0x3F));
    }
  };
  add(0xE000, 0xF8FF);
  add(0xF0000, 0xFFFFD);
  add(0x100000, 0x10FFFD);
  const SheetLines lines = {every, "a" + kParagraph + "b"};
  const SeparatorStandIns stand_ins(lines);
  // With no free character left, Hide returns the lines unchanged, separator included.
  EXPECT_EQ(stand_ins.Hide(lines), lines);
  const Report line_2{.code = Code::kSeparatorsOnLine,
                      .number = 2,
                      .reasons = {{.code = Code::kSeparatorBreaksLine, .number = 0x2029}}};
  EXPECT_EQ(stand_ins.Notices(lines), std::vector<Report>{line_2});
}

}  // namespace
}  // namespace lyrics
