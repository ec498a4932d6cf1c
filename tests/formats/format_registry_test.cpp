/*
 * Checks how a lyric file gets from its name or bytes to a format and on into the model. A format
 * is found either by the file name's extension or by sniffing the content, and ReadLyricsBytes
 * then reads the bytes as that format. Bad input has to end in a lyrics::Error whose report
 * carries a code and a line number, which ErrorReading hands to the table of failures. The last
 * test takes one file through sniffing, decoding, reading and writing.
 */
#include "formats/format_registry.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "formats/lrc_conversion.h"

namespace formats {
namespace {

TEST(FormatRegistry, NamesFormatsByExtensionAnyCase) {
  EXPECT_EQ(FormatOfFileName("/a/b/Song.TTML"), LyricFormat::kTtml);
  EXPECT_EQ(FormatOfFileName("song.lrc"), LyricFormat::kLrc);
  EXPECT_EQ(FormatOfFileName("words.txt"), LyricFormat::kLrc);
  EXPECT_EQ(FormatOfFileName("x.lys"), LyricFormat::kLys);
  EXPECT_EQ(FormatOfFileName("x.mp3"), std::nullopt);
  // An extension needs its dot; a bare "srt" is a name without one.
  EXPECT_EQ(FormatOfFileName("srt"), std::nullopt);
  // The round trip ties the two lookups together: the extension a format is written with must lead
  // back to that format.
  for (const LyricFormat format : {LyricFormat::kLrc, LyricFormat::kSrt, LyricFormat::kAss, LyricFormat::kTtml,
                                   LyricFormat::kYrc, LyricFormat::kQrc, LyricFormat::kLys}) {
    EXPECT_EQ(FormatOfFileName("a" + std::string(ExtensionOf(format))), format);
  }
}

TEST(FormatRegistry, SniffsTheFormatFromTheContent) {
  // Near neighbours differ in small marks. Word times of three numbers mean YRC, two numbers after
  // the word mean QRC, and a lone number in the line's brackets means LYS, but only if a word is
  // timed. Whatever matches nothing, even empty input, is LRC. The SRT literal is split after its
  // byte order mark because the digit 1 would otherwise be read as part of the hex escape.
  const std::pair<std::string, LyricFormat> cases[] = {
      {"[ti:x]\r\n[00:01.00]line", LyricFormat::kLrc},
      {"just words", LyricFormat::kLrc},
      {"", LyricFormat::kLrc},
      {"\xEF\xBB\xBF" "1\r\n00:00:01,000 --> 00:00:02,000\r\nhi", LyricFormat::kSrt},
      {"[Script Info]\nScriptType: v4.00+", LyricFormat::kAss},
      {"<?xml version=\"1.0\"?><tt xmlns=\"http://www.w3.org/ns/ttml\"/>", LyricFormat::kTtml},
      {"<?xml version=\"1.0\"?><QrcInfos><Lyric_1 LyricContent=\"\"/></QrcInfos>", LyricFormat::kQrc},
      {"{\"t\":0,\"c\":[]}\n[0,1](0,1,0)a", LyricFormat::kYrc},
      {"[ar:x]\n[100,200](100,200,0)word", LyricFormat::kYrc},
      {"[100,200]word(100,200)", LyricFormat::kQrc},
      {"[ti:x]\n[4]word(100,200)", LyricFormat::kLys},
      {"[4]not timed", LyricFormat::kLrc},
  };
  for (const auto& [bytes, format] : cases) EXPECT_EQ(SniffFormat(bytes), format) << bytes;
}

// Catches lyrics::Error alone; input that reads without one is recorded as a failure, and the
// empty report returned then only lets the caller go on.
lyrics::Report ErrorReading(std::string_view bytes, LyricFormat format) {
  try {
    ReadLyricsBytes(bytes, format);
  } catch (const lyrics::Error& e) {
    return e.report();
  }
  ADD_FAILURE() << "read: " << bytes;
  return {};
}

TEST(FormatRegistry, RefusesEncryptedFilesAndNamesTheLineOfABadOne) {
  const std::string qrc_magic = "\x98\x25\xB0\xAC\xE3\x02\x83\x68\xE8\xFC\x6C\x01\x02";
  EXPECT_THROW(SniffFormat(qrc_magic), lyrics::Error);
  const struct {
    std::string bytes;
    LyricFormat format;
    lyrics::Code code;
    std::int64_t line;
  } cases[] = {
      {qrc_magic, LyricFormat::kQrc, lyrics::Code::kEncryptedQrc, 0},
      {std::string(96, 'A') + "0123456789abcdef\n", LyricFormat::kQrc, lyrics::Code::kEncryptedQrc, 0},
      {std::string("krc1\x38\xA5\x00\x01", 8), LyricFormat::kLrc, lyrics::Code::kEncryptedKrc, 0},
      {"<tt>\n<body>\n<p></div>\n</tt>", LyricFormat::kTtml, lyrics::Code::kMalformedXml, 3},
      {"<tt><body><p>&bogus;</p></body></tt>", LyricFormat::kTtml, lyrics::Code::kMalformedXml, 1},
      {"<html/>", LyricFormat::kTtml, lyrics::Code::kNotTtml, 1},
      {"<tt>\n<body><p begin=\"1:75\">x</p></body></tt>", LyricFormat::kTtml, lyrics::Code::kBadLyricTime, 2},
      {"<tt><body><p>untimed</p></body></tt>", LyricFormat::kTtml, lyrics::Code::kBadLyricTime, 1},
      {"<tt><body/></tt>", LyricFormat::kTtml, lyrics::Code::kNoTimedLines, 0},
      {"1\n00:00:01,000 --> 00:00:02,000\nok\n\n2\n00:00:03 -> 00:00:04\nbad\n", LyricFormat::kSrt,
       lyrics::Code::kBadLyricTime, 6},
      {"[Events]\nDialogue: 0,0:00:01.00,x,Default,,0,0,0,,a", LyricFormat::kAss, lyrics::Code::kBadLyricTime, 2},
      {"[Script Info]\n", LyricFormat::kAss, lyrics::Code::kNoTimedLines, 0},
      {"[0,100](0,100,0)a\n[00:01.00]lrc\n", LyricFormat::kYrc, lyrics::Code::kBadLyricLine, 2},
      {"{\"t\":\"x\"}\n", LyricFormat::kYrc, lyrics::Code::kBadLyricLine, 1},
      {"<QrcInfos/>", LyricFormat::kQrc, lyrics::Code::kNotQrc, 0},
      {"<QrcInfos>\n<Lyric_1 LyricContent=\"[0,100]a(0,100)\nnot qrc\n\"/>", LyricFormat::kQrc,
       lyrics::Code::kBadLyricLine, 3},
      {"[4]word without time\n", LyricFormat::kLys, lyrics::Code::kBadLyricLine, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const lyrics::Report error = ErrorReading(c.bytes, c.format);
    EXPECT_EQ(error.code, c.code);
    EXPECT_EQ(error.number, c.line);
  }
}

TEST(FormatRegistry, ReadsLrcAsTheSheetReadsItAndKeepsTheEncoding) {
  // These bytes are not valid UTF-8, so the reader has to recognise the encoding and convert the
  // text.
  const std::string gbk_lrc = "[ti:\xB8\xE8]\r\n[00:01.00]\xCE\xD2\r\n";  // 歌, 我
  const ReadLyrics read = ReadLyricsBytes(gbk_lrc, SniffFormat(gbk_lrc));
  EXPECT_EQ(read.encoding, lyrics::TextEncoding::kGb18030);
  EXPECT_EQ(read.lyrics.title, "歌");
  ASSERT_EQ(read.lyrics.lines.size(), 1u);
  EXPECT_EQ(read.lyrics.lines[0].text, "我");
  // Tags the file lacked are written out empty, and lines end in CRLF.
  EXPECT_EQ(WriteLyricsText(read.lyrics, LyricFormat::kLrc, {}), "[ti:歌]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]我\r\n");
}

}  // namespace
}  // namespace formats
