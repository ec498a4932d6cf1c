// The examples each format's public description gives, read into the model.
#include <gtest/gtest.h>

#include <functional>

#include "formats/ass_format.h"
#include "formats/lys_format.h"
#include "formats/qrc_format.h"
#include "formats/srt_format.h"
#include "formats/ttml_format.h"
#include "formats/yrc_format.h"
#include "tests/formats/timed_lines.h"

namespace formats {
namespace {

// One documented sample: the text as a file would hold it, the reader for its format, and the
// model that must come out. The name also becomes the test's name, so it has to be unique and made
// of letters, digits and underscores only.
struct ExampleCase {
  const char* name;
  // Every reader takes the text and returns a TimedLyrics, which lets one test body serve all the
  // formats.
  std::function<TimedLyrics(std::string_view)> read;
  // Owned by the case, because the reader gets only a view of it.
  std::string text;
  // The singer is part of it: the agent's name where the TTML gives one (Artist A), otherwise its
  // id (v1). For LYS, a line marked 4 is expected as v1, 5 as v2, and 8 as backing vocals of v2.
  TimedLyrics expected;
};

// Title and artist stay empty here, so a reader that invents either one fails the comparison.
// Cases whose text carries them wrap the result in Titled.
TimedLyrics Lyrics(std::vector<TimedLine> lines, std::vector<Credit> credits = {}) {
  TimedLyrics lyrics;
  lyrics.lines = std::move(lines);
  lyrics.credits = std::move(credits);
  return lyrics;
}

// Takes the lyrics by value and hands them back changed, so it can wrap a Lyrics call inside the
// table. An empty title with an artist is a valid pair: the Apple sample has no title but names an
// artist in its metadata.
TimedLyrics Titled(TimedLyrics lyrics, std::string title, std::string artist = "") {
  lyrics.title = std::move(title);
  lyrics.artist = std::move(artist);
  return lyrics;
}

// "For the first time" as NetEase, QQ Music and the Lyricify tools write it,
// with the zero-time spaces some tools put between the words.
const TimedLine kForTheFirstTime = WordLine(
    190'871, 192'855,
    {{"For ", 190'871, 191'232}, {"the ", 191'232, 191'404}, {"first ", 191'404, 191'780}, {"time", 191'780, 192'855}});

std::vector<ExampleCase> Cases() {
  // Spaces and side texts have rules of their own. A zero-time space in YRC or QRC joins the word
  // before it, giving "For ", while a space inside a timed word stays, as in " yeah". In TTML a
  // single space between spans joins the word before it, but line breaks with indentation add
  // nothing. Of two TTML translations the first is kept, and one in the head finds its line by the
  // key L23. An ASS event in the Translation style joins the line with the same times, and Text,
  // as the last column, keeps its commas.
  return {
      {"srt_cues_second_line_as_translation", ReadSrt,
       "1\r\n00:02:16,612 --> 00:02:19,376\r\nSenator, we're making\r\nour final approach into Coruscant.\r\n\r\n"
       "2\r\n00:02:19,482 --> 00:02:21,609\r\nVery good, Lieutenant.\r\n",
       Lyrics({Translated(Line(136'612, 139'376, "Senator, we're making"), "our final approach into Coruscant."),
               Line(139'482, 141'609, "Very good, Lieutenant.")})},
      {"srt_lenient_dot_tags_no_number_no_blank_line", ReadSrt,
       "00:00:01.5 --> 00:00:02.000 X1:10 X2:20\n<i>Hello</i> {\\an8}world\n2\n00:00:03,000 --> 00:00:04,000\nnext\n",
       Lyrics({Line(1'500, 2'000, "Hello world"), Line(3'000, 4'000, "next")})},
      {"ass_karaoke_with_pause_translation_and_comment", ReadAss,
       "[Script Info]\nTitle: Example\nScriptType: v4.00+\n\n[V4+ Styles]\n"
       "Format: Name, Fontname, Fontsize\nStyle: Default,Arial,20\n\n[Events]\n"
       "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
       "Comment: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,a comment\n"
       "Dialogue: 0,0:00:01.00,0:00:03.00,Default,Singer,0,0,0,,{\\k20}{\\k30}Ka{\\kf50}ra{\\ko0}{\\k100}o\\Nke\n"
       "Dialogue: 0,0:00:01.00,0:00:03.00,Translation,,0,0,0,,{\\i1}kara, oke\n"
       "Dialogue: 0,0:00:04.00,0:00:05.50,Background,,0,0,0,,{\\b1}ooh\n",
       Titled(Lyrics({Translated(Sung(WordLine(1'000, 3'000,
                                               {{"Ka", 1'200, 1'500}, {"ra", 1'500, 2'000}, {"o ke", 2'000, 3'000}}),
                                      "Singer"),
                                 "kara, oke"),
                      Backing(Line(4'000, 5'500, "ooh"))}),
              "Example")},
      {"ass_columns_in_another_order", ReadAss,
       "[Events]\nFormat: Style, End, Start, Text\nDialogue: Default,0:00:02.00,0:00:01.00,a, b, c\n",
       Lyrics({Line(1'000, 2'000, "a, b, c")})},
      {"ttml_amll_line_with_translation_romanization_and_backing_vocals", ReadTtml,
       R"(<?xml version="1.0" encoding="UTF-8"?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttm="http://www.w3.org/ns/ttml#metadata"
    xmlns:itunes="http://itunes.apple.com/lyric-ttml-extensions" xml:lang="ja" itunes:timing="Word">
  <head><metadata><ttm:agent type="person" xml:id="v1"/><ttm:title>物語</ttm:title></metadata></head>
  <body dur="00:35.000"><div begin="00:25.100" end="00:32.500">
    <p begin="00:25.100" end="00:32.500" itunes:key="L1" ttm:agent="v1">
        <span begin="00:25.100" end="00:25.800">君</span>
        <span begin="00:25.900" end="00:26.100">の</span>
        <span begin="00:26.300" end="00:27.600">知らない</span>
        <span begin="00:27.700" end="00:29.100">物語</span>
        <span ttm:role="x-translation" xml:lang="zh-CN">你所不知道的物语</span>
        <span ttm:role="x-translation" xml:lang="en">The Story You Don't Know</span>
        <span ttm:role="x-roman" xml:lang="ja-Latn" xml:scheme="hepburn">kimi no shiranai monogatari</span>
        <span ttm:role="x-bg" begin="00:30.500" end="00:32.500">
            <span begin="00:30.500" end="00:31.500">(秘密</span>
            <span begin="00:31.600" end="00:32.500">だよ)</span>
            <span ttm:role="x-translation" xml:lang="zh-CN">是秘密哦</span>
        </span>
    </p>
  </div></body>
</tt>)",
       Titled(Lyrics({Sung(Translated(WordLine(25'100, 32'500,
                                               {{"君", 25'100, 25'800}, {"の", 25'900, 26'100},
                                                {"知らない", 26'300, 27'600}, {"物語", 27'700, 29'100}}),
                                      "你所不知道的物语", "kimi no shiranai monogatari"),
                           "v1"),
                      Sung(Backing(Translated(WordLine(30'500, 32'500, {{"(秘密", 30'500, 31'500}, {"だよ)", 31'600, 32'500}}),
                                              "是秘密哦")),
                           "v1")}),
              "物語")},
      {"ttml_apple_translation_in_head_named_agent_and_seconds", ReadTtml,
       R"(<tt xmlns="http://www.w3.org/ns/ttml" xmlns:itunes="http://music.apple.com/lyric-ttml-internal" xmlns:ttm="http://www.w3.org/ns/ttml#metadata"><head><metadata><ttm:agent type="person" xml:id="v1"><ttm:name type="full">Artist A</ttm:name></ttm:agent><iTunesMetadata xmlns="http://music.apple.com/lyric-ttml-internal"><translations><translation type="subtitle" xml:lang="zh-Hans-CN"><text for="L23">黄金首饰 闪亮耀眼</text></translation></translations></iTunesMetadata><amll:meta xmlns:amll="http://www.example.com/ns/amll" key="artists" value="Someone"/></metadata></head><body><div><p begin="45.404" end="48.709" itunes:key="L23" ttm:agent="v1"><span begin="45.404" end="45.755">Gold</span> <span begin="45.755" end="46.696">jewelry&amp;</span></p></div></body></tt>)",
       Titled(Lyrics({Sung(Translated(WordLine(45'404, 48'709, {{"Gold ", 45'404, 45'755}, {"jewelry&", 45'755, 46'696}}),
                                      "黄金首饰 闪亮耀眼"),
                           "Artist A")}),
              "", "Someone")},
      {"ttml_line_timing_ignores_span_times", ReadTtml,
       R"(<tt xmlns="http://www.w3.org/ns/ttml" xmlns:itunes="http://music.apple.com/lyric-ttml-internal" itunes:timing="Line"><body><div><p begin="00:01.000" end="00:03.500">A line of <span begin="1.2s" end="2s">lyrics</span></p><p begin="00:01:02.5" end="62.75s">two</p></div></body></tt>)",
       Lyrics({Line(1'000, 3'500, "A line of lyrics"), Line(62'500, 62'750, "two")})},
      {"yrc_with_credit_and_zero_time_spaces", ReadYrc,
       "{\"t\":0,\"c\":[{\"tx\":\"作词: \"},{\"tx\":\"某人\",\"li\":\"http://x/y.jpg\"}]}\n"
       "[190871,1984](190871,361,0)For(0,0,0) (191232,172,0)the(0,0,0) (191404,376,0)first(0,0,0) "
       "(191780,1075,0)time\n",
       Lyrics({kForTheFirstTime}, {{0, {"作词: ", "某人"}}})},
      {"qrc_plain_xml_with_id_tags", ReadQrc,
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QrcInfos>\n<QrcHeadInfo SaveTime=\"1\" Version=\"100\"/>\n"
       "<LyricInfo LyricCount=\"1\">\n<Lyric_1 LyricType=\"1\" LyricContent=\"[ti:Song]\n[ar:Singer]\n[offset:0]\n"
       "[190871,1984]For(190871,361) (0,0)the(191232,172) (0,0)first(191404,376) (0,0)time(191780,1075)\n\"/>\n"
       "</LyricInfo>\n</QrcInfos>\n",
       Titled(Lyrics({kForTheFirstTime}), "Song", "Singer")},
      {"qrc_content_without_xml_and_parentheses_in_words", ReadQrc,
       "[1000,1000](oh)(1000,500) yeah(1500,500)\n",
       Lyrics({WordLine(1'000, 2'000, {{"(oh)", 1'000, 1'500}, {" yeah", 1'500, 2'000}})})},
      {"lys_duet_and_backing_vocals", ReadLys,
       "[ti:Song]\n[4]I (0,214)promise (214,345)that (559,185)\n[5]我(744,214)保证(958,345)\n[8](Yeah(1000,100))(1100,50)\n",
       Titled(Lyrics({Sung(WordLine(0, 744, {{"I ", 0, 214}, {"promise ", 214, 559}, {"that ", 559, 744}}), "v1"),
                      Sung(WordLine(744, 1'303, {{"我", 744, 958}, {"保证", 958, 1'303}}), "v2"),
                      Sung(Backing(WordLine(1'000, 1'150, {{"(Yeah", 1'000, 1'100}, {")", 1'100, 1'150}})), "v2")}),
              "Song")},
  };
}

// Needs no state of its own: the case brings text, reader and expected model, so a new sample is
// only a new entry in Cases.
class FormatExample : public testing::TestWithParam<ExampleCase> {};

TEST_P(FormatExample, ReadsIntoTheModel) {
  // Compares the whole model at once, so a wrong word time, a lost translation or a stray extra
  // line each fail the case.
  EXPECT_EQ(GetParam().read(GetParam().text), GetParam().expected);
}

// The lambda names each test after its case instead of its index, so a failure points to the
// sample and inserting a case renames no other test.
INSTANTIATE_TEST_SUITE_P(Documented, FormatExample, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace formats
