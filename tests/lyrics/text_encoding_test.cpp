#include "lyrics/text_encoding.h"

#include <gtest/gtest.h>

#include "lyrics/error.h"
#include "tests/lyrics/report_of.h"

namespace lyrics {
namespace {

using namespace std::string_literals;

TEST(TextEncoding, DetectsDecodesAndWritesBackByteForByte) {
  const struct {
    const char* name;
    std::string bytes;
    const char* utf8;
    TextEncoding encoding;
  } cases[] = {
      {"UTF-8", "\xE6\xAD\x8C\xE8\xAF\x8D a", "歌词 a", TextEncoding::kUtf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBF\xE6\xAD\x8C\xE8\xAF\x8D", "歌词", TextEncoding::kUtf8Bom},
      {"UTF-16LE", "\xFF\xFE\x4C\x6B\xCD\x8B\x61\x00"s, "歌词a", TextEncoding::kUtf16LeBom},
      {"UTF-16BE", "\xFE\xFF\x6B\x4C\x8B\xCD\x00\x61"s, "歌词a", TextEncoding::kUtf16BeBom},
      {"GBK", "\xB8\xE8\xB4\xCA a", "歌词 a", TextEncoding::kGb18030},
      {"GBK, trail byte 0x5D", "[\x9B\x5D]", "[沒]", TextEncoding::kGb18030},
      {"GB18030 four-byte", "\xB8\xE8\x94\x39\xFC\x36", "歌😀", TextEncoding::kGb18030},
      {"empty", "", "", TextEncoding::kUtf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.utf8, c.utf8);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(EncodeText(decoded.utf8, decoded.encoding), c.bytes);
  }
}

TEST(TextEncoding, RefusesWhatIsNotText) {
  const struct {
    const char* name;
    std::string bytes;
    Code code;
    std::string encoding;  // the encoding named, if any
    std::int64_t offset;   // the first bad byte named, if any
  } cases[] = {
      {"NUL byte", "ab\0cd"s, Code::kNulByte, "", 0},
      {"NUL character in UTF-16", "\xFF\xFE\x61\x00\x00\x00"s, Code::kNulByte, "", 0},
      {"neither UTF-8 nor GB18030", "ok \xFF\xFE\xFF", Code::kUnknownEncoding, "", 3},
      {"GBK cut in the middle of a character", "\xB8\xE8\xB4", Code::kUnknownEncoding, "", 0},
      {"UTF-8 BOM before GBK bytes", "\xEF\xBB\xBF\xB8\xE8", Code::kInvalidUtf8, "", 3},
      {"odd length UTF-16", "\xFF\xFE\x61", Code::kInvalidEncodedText, "UTF-16LE", 2},
      {"lone surrogate in UTF-16", "\xFE\xFF\xD8\x00\x00\x61"s, Code::kInvalidEncodedText, "UTF-16BE", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Report report = ReportOf([&] { DecodeText(c.bytes); });
    EXPECT_EQ(report.code, c.code);
    EXPECT_EQ(report.name, c.encoding);
    EXPECT_EQ(report.number, c.offset);
  }
}

// A UTF-8 file cut off inside its last character reads as UTF-8 with U+FFFD
// for that character, and says so; it must not turn into GB18030 mojibake.
TEST(TextEncoding, IncompleteLastCharacterKeepsUtf8AndIsReported) {
  const struct {
    const char* name;
    std::string bytes;
    const char* utf8;
    TextEncoding encoding;
    bool reported;
  } cases[] = {
      {"two of three bytes", "\xE6\xAD\x8C\xE8\xAF", "歌\uFFFD", TextEncoding::kUtf8, true},
      {"one of four bytes", "\xE6\xAD\x8C\r\n\xF0", "歌\r\n\uFFFD", TextEncoding::kUtf8, true},
      {"with a BOM", "\xEF\xBB\xBF\xE6\xAD\x8C\xE8", "歌\uFFFD", TextEncoding::kUtf8Bom, true},
      {"ASCII, then a lead byte alone", "abc\xE8", "abc\uFFFD", TextEncoding::kUtf8, true},
      // Read as UTF-8 this would be cut short too; one GBK character is likelier.
      {"ASCII, then one GBK character", "abc\xE8\xAF", "abc璇", TextEncoding::kGb18030, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.utf8, c.utf8);
    EXPECT_EQ(decoded.encoding, c.encoding);
    ASSERT_EQ(decoded.notices.size(), c.reported ? 1U : 0U);
    if (c.reported) {
      EXPECT_EQ(decoded.notices[0].code, Code::kCutShortLastCharacter);
    }
  }
  // A bad byte before the end is no cut: the file is refused as before.
  EXPECT_THROW(DecodeText("\xEF\xBB\xBF\xE6\xAD\x8C\xFF\xE8"), Error);
}

TEST(TextEncoding, NamesTheCharacterTheEncodingCannotHold) {
  // A private-use code point that GB18030 gave to a real character in 2005.
  const Report expected{.code = Code::kCannotEncodeCharacter, .name = "GB18030", .text = "\xEE\x9E\x8D", .number = 0xE78D};
  EXPECT_EQ(ReportOf([] { EncodeText("ok \xEE\x9E\x8D", TextEncoding::kGb18030); }), expected);
}

TEST(TextEncoding, RefusesToWriteMalformedUtf8) {
  for (const TextEncoding encoding : {TextEncoding::kUtf8, TextEncoding::kGb18030}) {
    const Report expected{.code = Code::kInvalidUtf8, .number = 3};
    EXPECT_EQ(ReportOf([&] { EncodeText("ok \xB8\xE8", encoding); }), expected);
  }
}

// A NUL pasted into the sheet must not make a file that refuses to load again.
TEST(TextEncoding, RefusesToWriteNulAndNamesItsLine) {
  for (const TextEncoding encoding : {TextEncoding::kUtf8, TextEncoding::kUtf16LeBom,
                                      TextEncoding::kGb18030}) {
    const Report expected{.code = Code::kNulCharacterToSave, .number = 2};
    EXPECT_EQ(ReportOf([&] { EncodeText("one\r\ntw\0o\r\n"s, encoding); }), expected);
  }
}

// A save names every line it cannot write before it writes anything.
TEST(TextEncoding, NamesEveryLineTheEncodingCannotHold) {
  const SheetLines lines = {"歌词", "ok \xEE\x9E\x8D and \xEE\x9E\x8E", "fine 😀", "tw\0o"s, "bad \xB8"};
  EXPECT_EQ(UnencodableLines(lines, TextEncoding::kGb18030),
            (std::vector<UnencodableLine>{{1, "\xEE\x9E\x8D"}, {3, "\0"s}, {4, "\xB8"}}));
  for (const TextEncoding encoding : {TextEncoding::kUtf8, TextEncoding::kUtf8Bom, TextEncoding::kUtf16LeBom}) {
    EXPECT_EQ(UnencodableLines(lines, encoding), (std::vector<UnencodableLine>{{3, "\0"s}, {4, "\xB8"}}));
  }
  EXPECT_TRUE(UnencodableLines({"歌词", ""}, TextEncoding::kGb18030).empty());
}

TEST(TextEncoding, NameSaysWhatIsActuallyWritten) {
  EXPECT_EQ(EncodingName("歌词", TextEncoding::kUtf8), "utf-8");
  EXPECT_EQ(EncodingName("歌词", TextEncoding::kUtf8Bom), "utf-8");
  EXPECT_EQ(EncodingName("歌词", TextEncoding::kUtf16LeBom), "utf-16le");
  EXPECT_EQ(EncodingName("歌词", TextEncoding::kUtf16BeBom), "utf-16be");
  EXPECT_EQ(EncodingName("歌词", TextEncoding::kGb18030), "gbk");
  EXPECT_EQ(EncodingName("歌😀", TextEncoding::kGb18030), "gb18030");
  EXPECT_EQ(EncodingName("5€", TextEncoding::kGb18030), "gb18030");  // GBK writes € otherwise
}

}  // namespace
}  // namespace lyrics
