/*
 * Checks the conversion between LRC sheets and timed lyrics in both directions, with short sheets
 * written inline. The FromLrc tests settle how lines sharing a time stamp become one line with
 * companions, how inline tags become words, and how a stamp without text sets an end. The ToLrc
 * tests turn such results, or lines built by hand, back into text and look at which end stamps are
 * written. WithLineEnds fills missing ends from the next start, a longest length and the song's
 * end. ToLrc leaves out an end those rules would give anyway, so both need the same LineEndRules.
 */
#include "formats/lrc_conversion.h"

#include <gtest/gtest.h>

#include "tests/formats/timed_lines.h"

namespace formats {
namespace {

// Puts a filled header on the sheet, so comparing whole sheets after a round trip also checks that
// the header survives.
LrcSheet Sheet(lyrics::SheetLines lines) { return {{"歌", "人", "", ""}, std::move(lines)}; }

TEST(FromLrc, ReadsWordsTranslationAndRomanizationUnderTheirLine) {
  const TimedLyrics lyrics = FromLrc(Sheet({
      "[00:12.30]<00:12.30>君<00:12.61>が <00:12.95>好き<00:13.40>",
      "[00:12.30]我喜欢你",
      "[00:12.30]kimi ga suki",
      "[00:15.00]plain line",
      "[00:15.00]平的一行",
  }));
  EXPECT_EQ(lyrics.title, "歌");
  ASSERT_EQ(lyrics.lines.size(), 2u);
  const TimedLine& sung = lyrics.lines[0];
  // A tag ends one word and starts the next: <00:12.61> is 12'610 ms, the end of 君 and the start
  // of が. The space before a tag stays with its word. The last tag has no text after it and only
  // ends 好き.
  EXPECT_EQ(sung.words, (std::vector<TimedWord>{{"君", 12'300, 12'610}, {"が ", 12'610, 12'950}, {"好き", 12'950, 13'400}}));
  EXPECT_EQ(sung.end_ms, 13'400);  // the end tag
  EXPECT_EQ(sung.translation, "我喜欢你");
  EXPECT_EQ(sung.romanization, "kimi ga suki");
  EXPECT_EQ(lyrics.lines[1].text, "plain line");
  EXPECT_EQ(lyrics.lines[1].translation, "平的一行");
  // Neither an end tag nor an empty stamp follows, so the end stays open until WithLineEnds fills
  // it.
  EXPECT_FALSE(lyrics.lines[1].end_ms);
}

// The companions are read by their script, as the window pairs them: pinyin
// alone under a Chinese line is its romanization, whatever its place.
TEST(FromLrc, ACompanionIsARomanizationByItsScriptNotItsPlace) {
  struct Case {
    lyrics::SheetLines lines;
    std::string translation;
    std::string romanization;
  };
  // Tone marks, tone digits and bare letters all count as romanization under Chinese, and the
  // third case puts it ahead of the translation. Under a Latin line a Latin companion has nothing
  // to romanize, so it is the translation.
  const std::vector<Case> cases = {
      {{"[00:01.00]我们走", "[00:01.00]wǒ men zǒu"}, "", "wǒ men zǒu"},
      {{"[00:01.00]我们走", "[00:01.00]wo3 men5 zou3"}, "", "wo3 men5 zou3"},
      {{"[00:01.00]我们走", "[00:01.00]wo men zou", "[00:01.00]我們走"}, "我們走", "wo men zou"},
      {{"[00:01.00]君が好き", "[00:01.00]我喜欢你", "[00:01.00]kimi ga suki"}, "我喜欢你", "kimi ga suki"},
      {{"[00:01.00]I love you", "[00:01.00]我爱你"}, "我爱你", ""},
      {{"[00:01.00]I love you", "[00:01.00]latin under latin is a translation"},
       "latin under latin is a translation", ""},
  };
  for (const Case& c : cases) {
    const TimedLyrics lyrics = FromLrc(Sheet(c.lines));
    // A companion that was not taken in would stand as a second line, so the count is settled
    // before the fields are compared.
    ASSERT_EQ(lyrics.lines.size(), 1u) << c.lines[0];
    EXPECT_EQ(lyrics.lines[0].translation, c.translation) << c.lines[1];
    EXPECT_EQ(lyrics.lines[0].romanization, c.romanization) << c.lines[1];
  }
}

// A companion needs the time of the line above, no blank line between and no inline tags of its
// own. The text under the bare 00:05.00 stamp fails because that stamp only marks an end and has
// no text to accompany.
TEST(FromLrc, SameTimeIsATranslationOnlyRightBelowAndWithoutWordTimes) {
  const TimedLyrics lyrics = FromLrc(Sheet({
      "[00:01.00]one",
      "",
      "[00:01.00]not a translation: a blank line stands between",
      "[00:02.00]two",
      "[00:02.00]<00:02.00>word-timed<00:03.00>",
      "[00:04.00]四",
      "[00:04.00]肆",
      "[00:04.00]si",
      "[00:04.00]a second romanization is a line of its own",
      "[00:05.00]",
      "[00:05.00]under an end stamp is no companion",
  }));
  std::vector<std::string> texts;
  // Joining the three fields with bars shows in one list what was attached. 四 takes 肆 and si; the
  // Latin text after them finds its place filled and starts a new line.
  for (const TimedLine& line : lyrics.lines) texts.push_back(line.Text() + "|" + line.translation + "|" + line.romanization);
  EXPECT_EQ(texts, (std::vector<std::string>{"one||", "not a translation: a blank line stands between||", "two||",
                                             "word-timed||", "四|肆|si",
                                             "a second romanization is a line of its own||",
                                             "under an end stamp is no companion||"}));
}

// The inline tags are written for 00:20.00. For the stamp at 01:30.00 each word moves by 70 s, so
// 20'000 to 21'000 becomes 90'000 to 91'000. The result is ordered by start time, which puts the
// verse at 25'000 between the two choruses.
TEST(FromLrc, ARepeatedLineIsSungAtEachTimeWithItsWordsMoved) {
  const TimedLyrics lyrics = FromLrc(Sheet({
      "[01:30.00][00:20.00]<00:20.00>cho<00:21.00>rus<00:22.00>",
      "[01:30.00][00:20.00]副歌",
      "[00:25.00]verse",
  }));
  ASSERT_EQ(lyrics.lines.size(), 3u);
  EXPECT_EQ(lyrics.lines[0].start_ms, 20'000);
  EXPECT_EQ(lyrics.lines[1].start_ms, 25'000);
  const TimedLine& repeat = lyrics.lines[2];
  EXPECT_EQ(repeat.start_ms, 90'000);
  EXPECT_EQ(repeat.words, (std::vector<TimedWord>{{"cho", 90'000, 91'000}, {"rus", 91'000, 92'000}}));
  EXPECT_EQ(repeat.translation, "副歌");
}

TEST(FromLrc, ATimedLineWithoutTextEndsTheLineBeforeItInTime) {
  const TimedLyrics lyrics = FromLrc(Sheet({
      "[00:01.00]a",
      "[00:04.00]",
      "[00:10.00][00:40.00]b",
      "[00:12.50][00:41.00]",
      "[00:20.00]<00:20.00>c<00:21.00>",
      "[00:30.00]",  // c has ended at its end tag
  }));
  std::vector<std::optional<std::int64_t>> ends;
  for (const TimedLine& line : lyrics.lines) ends.push_back(line.end_ms);
  // In order of start these are a, b at 10 s, c and b at 40 s. Empty stamps work by time and not
  // by place in the sheet: 00:12.50 closes the first b, and 00:41.00, from the same sheet line,
  // closes the second.
  EXPECT_EQ(ends, (std::vector<std::optional<std::int64_t>>{4'000, 12'500, 21'000, 41'000}));
}

// Text ahead of the first inline tag becomes a word that starts with the line, so "Oh " runs from
// 1'000 to 1'500. No tag follows the last word, which leaves both its end and the line's end open.
TEST(FromLrc, WordsWithoutAnEndTagAndTextBeforeTheFirstTag) {
  const TimedLyrics lyrics = FromLrc(Sheet({"[00:01.00]Oh <00:01.50>Hello <00:02.00>world"}));
  ASSERT_EQ(lyrics.lines.size(), 1u);
  EXPECT_EQ(lyrics.lines[0].words, (std::vector<TimedWord>{{"Oh ", 1'000, 1'500}, {"Hello ", 1'500, 2'000},
                                                           {"world", 2'000, std::nullopt}}));
  EXPECT_FALSE(lyrics.lines[0].end_ms);
}

TEST(ToLrc, WritesTheSheetBackAndEndsOnlyWhereTheRulesWouldNotGiveThemBack) {
  const lyrics::SheetLines lines = {
      "[00:12.30]<00:12.30>我<00:12.61>们<00:13.40>",
      "[00:12.30]We",
      "[00:14.00]plain, ends at the next line",
      "[00:16.00]ends early",
      "[00:17.50]",
      "[00:20.00]<00:20.00>last<00:21.00>",
  };
  const LineEndRules rules;
  // The line at 00:14.00 gets no end stamp, as the rules end it at the next start, 00:16.00. The
  // line at 00:16.00 stops 2.5 s before the next start, so its 00:17.50 must be written.
  EXPECT_EQ(ToLrc(FromLrc(Sheet(lines)), rules), Sheet(lines));
  // With the ends every format gives, the same sheet comes back.
  EXPECT_EQ(ToLrc(WithLineEnds(FromLrc(Sheet(lines)), rules), rules), Sheet(lines));
}

TEST(ToLrc, AnEndPastTheNextStartIsNotWrittenAndTheLastLineEndsAtTheSong) {
  TimedLyrics lyrics;
  lyrics.lines = {Line(1'000, 5'000, "overlaps the next"), Line(3'000, 4'000, "next"), Line(8'000, 9'000, "last")};
  // The first end, 5'000, lies past the next start at 3'000 and is dropped. The second, 4'000,
  // comes before 8'000 and is written. The last equals the song's end and can be left out.
  EXPECT_EQ(ToLrc(lyrics, {10'000, 9'000}).lines,
            (lyrics::SheetLines{"[00:01.00]overlaps the next", "[00:03.00]next", "[00:04.00]", "[00:08.00]last"}));
  // Without a song end the rules would let the last line run to 8'000 + 10'000 = 18'000, so its
  // real end at 9'000 needs a stamp.
  EXPECT_EQ(ToLrc(lyrics, {10'000, std::nullopt}).lines.back(), "[00:09.00]");
}

TEST(ToLrc, WritesEsLyricInlineTagsAndCreditsAndKeepsEachLineOnOneLine) {
  TimedLyrics lyrics;
  lyrics.credits = {{0, {"作词: ", "某人"}}};
  lyrics.lines = {Translated(WordLine(1'000, 2'000, {{"a", 1'000, 1'500}, {"b", 1'500, 2'000}}), "two\nlines")};
  // This syntax puts inline times in square brackets, and the line's stamp serves as the first
  // word's start. The parts of a credit are joined under its own time, and the break in the
  // translation becomes a space.
  EXPECT_EQ(ToLrc(lyrics, {}, lyrics::InlineSyntax::kEsLyric).lines,
            (lyrics::SheetLines{"[00:00.00]作词: 某人", "[00:01.00]a[00:01.50]b[00:02.00]", "[00:01.00]two lines"}));
}

TEST(LineEnds, NextStartCapSongEndAndBackingVocals) {
  TimedLyrics lyrics;
  lyrics.lines = {
      Line(0, std::nullopt, "ends at the next main line"),
      Backing(Line(1'000, std::nullopt, "backing, under it")),
      Line(4'000, std::nullopt, "capped"),
      Line(30'000, 31'000, "has its end"),
      WordLine(40'000, std::nullopt, {{"w", 40'000, std::nullopt}, {"x", 41'000, std::nullopt}}),
  };
  // Reads each end without a test, which relies on WithLineEnds leaving no line open.
  const auto ends = [](const TimedLyrics& ended) {
    std::vector<std::int64_t> ms;
    for (const TimedLine& line : ended.lines) ms.push_back(*line.end_ms);
    return ms;
  };
  // The first line skips the backing line at 1'000 and ends at the next main start, 4'000, as does
  // the backing line itself. The third would last until 30'000 but is capped at 4'000 + 10'000. An
  // end already set stays.
  EXPECT_EQ(ends(WithLineEnds(lyrics, {10'000, 45'000})),
            (std::vector<std::int64_t>{4'000, 4'000, 14'000, 31'000, 45'000}));
  // With a cap of 2'000 the starts at 0, 1'000, 4'000 and 40'000 each gain two seconds, as no next
  // start comes sooner.
  EXPECT_EQ(ends(WithLineEnds(lyrics, {2'000, std::nullopt})),
            (std::vector<std::int64_t>{2'000, 3'000, 6'000, 31'000, 42'000}));
  const TimedLyrics ended = WithLineEnds(lyrics, {10'000, 45'000});
  const TimedLine& words = ended.lines.back();
  // An open word ends where the next one starts; the last word takes the end of its line.
  EXPECT_EQ(words.words[0].end_ms, 41'000);
  EXPECT_EQ(words.words[1].end_ms, 45'000);
  // A song that ends before the last line does not end it before it starts.
  EXPECT_EQ(ends(WithLineEnds(lyrics, {10'000, 35'000})).back(), 41'000);
}

}  // namespace
}  // namespace formats
