/*
 * Checks how neighbouring lyric lines are grouped into an original with its translation and
 * romanization, from their time tags, their script and optional marks. One table drives the role
 * tests, and each of its rows also checks that asking for the group of a single line agrees with
 * grouping the whole sheet. A second test sends one text through several encodings and line breaks
 * to show that the roles do not depend on them and that saving gives the expected bytes.
 */
#include "lyrics/line_pairs.h"

#include <gtest/gtest.h>

#include "lyrics/lrc_file.h"

namespace lyrics {
namespace {

using enum LineRole;

// Every line's group as GroupAt reads it, against the groups of LineRoles.
void ExpectGroupAtAgrees(const SheetLines& lines, const CompanionMarks& marks) {
  // The groups are half-open ranges, first to end. Every line inside a group must give back that
  // same range, so asking from a companion line has to find its original above and its siblings
  // below.
  for (const LineGroup& group : GroupsOf(LineRoles(lines, marks))) {
    for (std::size_t line = group.first; line < group.end; ++line) {
      EXPECT_EQ(GroupAt(lines, marks, line), group) << "line " << line;
    }
  }
}

TEST(LineRoles, ReadsTheShapesBilingualFilesCome) {
  // Lines group only when they are adjacent and their leading times are equal: [00:12.3] and
  // [0:12.300] are both 12'300 ms, while [00:12.31] is 12'310 and stays alone. That is why a
  // translated block after the lyrics, though it repeats the times, pairs with nothing.
  const struct {
    const char* name;
    SheetLines lines;
    // Marks go by line index and may be shorter than the sheet, even empty. They attach an untimed
    // line to the one above or settle a kind the text leaves open, but they do not override a
    // different time tag.
    CompanionMarks marks;
    // One role for each line, in sheet order; a group of one line reads as kAlone.
    std::vector<LineRole> roles;
  } cases[] = {
      {"original and translation",
       {"[00:12.30]君が好き", "[00:12.30]我喜欢你", "[00:15.00]次へ"}, {}, {kOriginal, kTranslation, kAlone}},
      {"with romanization",
       {"[00:12.30]君が好き", "[00:12.30]我喜欢你", "[00:12.30]kimi ga suki"}, {},
       {kOriginal, kTranslation, kRomanization}},
      {"romanization first: the order is kept",
       {"[00:01.00]君が好き", "[00:01.00]kimi ga suki", "[00:01.00]我喜欢你"}, {},
       {kOriginal, kRomanization, kTranslation}},
      {"Latin under CJK reads as romanization, English too",
       {"[00:01.00]사랑해", "[00:01.00]I love you"}, {}, {kOriginal, kRomanization}},
      {"pinyin in tone numbers, kanji left to spell",
       {"[00:01.00]我爱你", "[00:01.00]wo3 ai4 ni3", "[00:02.00]君が好き", "[00:02.00]君 ga suki"}, {},
       {kOriginal, kRomanization, kOriginal, kRomanization}},
      {"a Chinese translation with Latin words is a translation",
       {"[00:01.00]Oh ベイビー", "[00:01.00]Oh 宝贝"}, {}, {kOriginal, kTranslation}},
      {"Latin under Latin is a translation",
       {"[00:01.00]Hello", "[00:01.00]hallo"}, {}, {kOriginal, kTranslation}},
      {"two singers at one time stay together",
       {"[00:30.00]He: come on", "[00:30.00]She: right now", "[00:33.00]Both: go"}, {},
       {kOriginal, kTranslation, kAlone}},
      {"a word-timed line at the time of the line above sings on its own",
       {"[00:01.00]<00:01.00>我<00:01.50>沒", "[00:01.00]我[00:01.50]沒[00:02.00]", "[00:01.00]我没有"}, {},
       {kAlone, kOriginal, kTranslation}},
      {"times are compared, not their digits",
       {"[00:12.3]a", "[0:12.300]b", "[00:12.31]c"}, {}, {kOriginal, kTranslation, kAlone}},
      {"every leading tag must match",
       {"[01:30.10][00:23.45]chorus", "[01:30.10][00:23.45]副歌", "[00:23.45]副歌"}, {},
       {kOriginal, kTranslation, kAlone}},
      {"a word-timed original",
       {"[00:12.30]<00:12.30>我<00:12.61>沒<00:13.40>", "[00:12.30]wǒ méi", "[00:12.30]我没有"}, {},
       {kOriginal, kRomanization, kTranslation}},
      {"untimed while timing: marks make the pairs",
       {"君が好き", "我喜欢你", "kimi ga suki", "次へ", "下一个"},
       {kAlone, kTranslation, kRomanization, kAlone, kTranslation},
       {kOriginal, kTranslation, kRomanization, kOriginal, kTranslation}},
      {"a marked untimed translation between tagged lines of one group",
       {"[00:01.00]君が好き", "我喜欢你", "[00:01.00]kimi ga suki"}, {kAlone, kTranslation},
       {kOriginal, kTranslation, kRomanization}},
      {"untimed without marks",
       {"君が好き", "我喜欢你"}, {}, {kAlone, kAlone}},
      {"a marked line with a tag of its own is not a companion",
       {"[00:01.00]a", "[00:02.00]b"}, {kAlone, kTranslation}, {kAlone, kAlone}},
      {"a mark keeps the kind the text cannot tell",
       {"[00:01.00]君が好き", "[00:01.00]I love you"}, {kAlone, kTranslation}, {kOriginal, kTranslation}},
      {"a translated block after the lyrics is not pairs",
       {"[00:01.00]君が", "[00:02.00]好き", "", "[00:01.00]你", "[00:02.00]喜欢"}, {},
       {kAlone, kAlone, kAlone, kAlone, kAlone}},
      {"the block right after the last line",
       {"[00:01.00]君が", "[00:02.00]好き", "[00:01.00]你", "[00:02.00]喜欢"}, {},
       {kAlone, kAlone, kAlone, kAlone}},
      {"ID tags and untimed lines pair with nothing",
       {"[ti:x]", "[ti:x]", "a", "a", ""}, {}, {kAlone, kAlone, kAlone, kAlone, kAlone}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineRoles(c.lines, c.marks), c.roles);
    ExpectGroupAtAgrees(c.lines, c.marks);
  }
}

TEST(LineRoles, FilesInEveryEncodingAndLineBreakReadAlikeAndSaveBackByteForByte) {
  // All four fields stand in the order LrcText writes them, so loading and saving can reproduce
  // the header exactly.
  const std::string header = "[ti:T]\r\n[ar:A]\r\n[al:B]\r\n[by:E]\r\n";
  // The text mixes kana, Chinese and Latin that each listed encoding can hold; a character outside
  // one of them would make EncodeText the failing step.
  const std::string body =
      "[00:12.30]君が好き\r\n[00:12.30]我喜欢你\r\n[00:12.30]kimi ga suki\r\n[00:15.00]ラーメン\r\n";
  // Four roles for eight lines of text: the header lines go into the fields and leave the sheet,
  // so indexes start at the first lyric line.
  const std::vector<LineRole> roles = {kOriginal, kTranslation, kRomanization, kAlone};
  const struct {
    const char* name;
    TextEncoding encoding;
    bool crlf;
  } cases[] = {
      {"UTF-8, CRLF", TextEncoding::kUtf8, true},     {"UTF-8, LF", TextEncoding::kUtf8, false},
      {"GBK", TextEncoding::kGb18030, true},          {"UTF-16LE", TextEncoding::kUtf16LeBom, true},
      {"UTF-16BE", TextEncoding::kUtf16BeBom, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = header + body;
    // Dropping the CR from each CR LF leaves bare LF breaks.
    if (!c.crlf) std::erase(text, '\r');
    const std::string bytes = EncodeText(text, c.encoding);
    const LoadedLyrics loaded = ParseLyrics(bytes);
    EXPECT_EQ(loaded.encoding, c.encoding);
    EXPECT_EQ(LineRoles(loaded.lines), roles);
    // The optionals can be dereferenced because the header names each of the four fields; without
    // one of its lines, this would read an empty optional.
    const LrcHeader fields{*loaded.title, *loaded.artist, *loaded.album, *loaded.editor};
    // Compared with the CR LF text, not with the loaded bytes, because saving writes CR LF even
    // when the file came with LF. The nullopt keeps an encoding line out of the result.
    EXPECT_EQ(EncodeText(LrcText(fields, loaded.lines, std::nullopt), c.encoding),
              EncodeText(header + body, c.encoding));
  }
}

}  // namespace
}  // namespace lyrics
