// A word-timed LRC with translations, to each format and back: the LRC comes
// back as it was, less what the format cannot hold.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "formats/format_registry.h"
#include "formats/lrc_conversion.h"
#include "tests/formats/timed_lines.h"

namespace formats {
namespace {

const LineEndRules kRules{10'000, 8'000};

const lyrics::SheetLines kWordTimed = {
    "[00:01.00]<00:01.00>我<00:01.40>们 <00:01.90>走<00:02.50>",
    "[00:01.00]We go",
    "[00:03.00]<00:03.00>Hello <00:03.60>world<00:04.20>",
    "[00:05.00]<00:05.00>最<00:05.50>后<00:06.80>",
    "[00:05.00]The last",
};

const lyrics::SheetLines kWithoutTranslations = {kWordTimed[0], kWordTimed[2], kWordTimed[3]};

// SRT holds no word times: the end tags become ends of their own.
const lyrics::SheetLines kLineTimed = {
    "[00:01.00]我们 走", "[00:01.00]We go",   "[00:02.50]",        "[00:03.00]Hello world",
    "[00:04.20]",        "[00:05.00]最后",     "[00:05.00]The last", "[00:06.80]",
};

const lyrics::LrcHeader kHeader{"Song", "Singer", "", ""};
const lyrics::LrcHeader kTitleOnly{"Song", "", "", ""};
const lyrics::LrcHeader kNoHeader{"", "", "", ""};

struct RoundTrip {
  LyricFormat format;
  LrcSheet back;
};

TEST(RoundTrip, WordTimedLrcWithTranslationsThroughEachFormat) {
  const LrcSheet sheet{kHeader, kWordTimed};
  const RoundTrip trips[] = {
      {LyricFormat::kLrc, sheet},
      {LyricFormat::kTtml, sheet},
      {LyricFormat::kAss, {kTitleOnly, kWordTimed}},
      {LyricFormat::kSrt, {kNoHeader, kLineTimed}},
      {LyricFormat::kYrc, {kNoHeader, kWithoutTranslations}},
      {LyricFormat::kQrc, {kHeader, kWithoutTranslations}},
      {LyricFormat::kLys, {kHeader, kWithoutTranslations}},
  };
  for (const RoundTrip& trip : trips) {
    SCOPED_TRACE(ExtensionOf(trip.format));
    const std::string text = WriteLyricsText(FromLrc(sheet), trip.format, kRules);
    EXPECT_EQ(SniffFormat(text), trip.format);
    const ReadLyrics read = ReadLyricsBytes(text, trip.format);
    EXPECT_EQ(ToLrc(read.lyrics, kRules), trip.back) << text;
    // A second round changes nothing more.
    EXPECT_EQ(WriteLyricsText(read.lyrics, trip.format, kRules), text);
  }
}

// Found by fuzzing: a word that reads as a syllable time was written as one,
// and the file no longer read back.
TEST(RoundTrip, WordsThatReadAsSyllableTimesStayText) {
  TimedLyrics lyrics;
  lyrics.lines.push_back(Line(5, 900, ""));
  AddWord(lyrics.lines[0], "(5,0)", 5, 400);
  AddWord(lyrics.lines[0], "(1,2,0)", 400, 900);
  // YRC's times have three numbers, QRC's and LYS's two.
  const std::pair<LyricFormat, std::vector<std::string>> cases[] = {
      {LyricFormat::kYrc, {"(5,0)", "（1,2,0)"}},
      {LyricFormat::kQrc, {"（5,0)", "(1,2,0)"}},
      {LyricFormat::kLys, {"（5,0)", "(1,2,0)"}},
  };
  for (const auto& [format, words] : cases) {
    SCOPED_TRACE(ExtensionOf(format));
    const std::string text = WriteLyricsText(lyrics, format, kRules);
    const ReadLyrics read = ReadLyricsBytes(text, format);
    ASSERT_EQ(read.lyrics.lines.size(), 1U) << text;
    std::vector<std::string> read_words;
    for (const TimedWord& word : read.lyrics.lines[0].words) read_words.push_back(word.text);
    EXPECT_EQ(read_words, words) << text;
    EXPECT_EQ(WriteLyricsText(read.lyrics, format, kRules), text);
  }
}

}  // namespace
}  // namespace formats
