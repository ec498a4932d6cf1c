/*
 * Writes word-timed lyrics to a temporary file, loads them and saves them again, comparing raw
 * bytes rather than parsed lines. Each pairing of encoding and inline syntax goes through two
 * trips: a plain load and save, then a save in the other syntax, a reload and a save back. The
 * second trip starts from the file the first one left, so the order of the steps matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "lyrics/inline_tags.h"
#include "lyrics/lrc_file.h"

namespace lyrics {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Missing fields become empty strings, which fits the empty [al:] and [by:] lines the test expects
// back.
LrcHeader HeaderOf(const LoadedLyrics& loaded) {
  return {loaded.title.value_or(""), loaded.artist.value_or(""), loaded.album.value_or(""),
          loaded.editor.value_or("")};
}

// Works on its own copy, so the loaded lines keep their syntax for the later steps.
SheetLines InSyntax(SheetLines lines, InlineSyntax syntax) {
  for (std::string& line : lines) line = WithInlineSyntax(line, syntax);
  return lines;
}

// Covers a repeated line tag, spaces inside words' text, a tag with a broken time that must
// survive as plain text, and a line without word tags.
const char* const kA2Body =
    "[00:12.30]<00:12.30>我<00:12.61>们<00:12.95>有<00:13.40>\r\n"
    "[01:30.10][00:23.45]<00:23.45>副歌，<00:23.80>chorus <00:24.10>line<00:25.00>\r\n"
    "[00:26.00]<00:26.00>坏<00:2x.00>的<00:27.00>\r\n"
    "[00:28.00]plain line\r\n";
// The same lyrics with the line tag itself starting the first word, so no second tag follows it.
// The broken tag keeps its angle brackets because it is text, not a time.
const char* const kEsLyricBody =
    "[00:12.30]我[00:12.61]们[00:12.95]有[00:13.40]\r\n"
    "[01:30.10][00:23.45]副歌，[00:23.80]chorus [00:24.10]line[00:25.00]\r\n"
    "[00:26.00]坏<00:2x.00>的[00:27.00]\r\n"
    "[00:28.00]plain line\r\n";

// A word-timed file loads and saves back byte for byte in GBK, UTF-8 and UTF-16,
// in either syntax; saved in the other syntax and back, it is as it was.
TEST(WordTimedFiles, RoundTripByteExactInEverySyntaxAndEncoding) {
  const fs::path dir = fs::temp_directory_path() / ("word_timed_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string header = "[ti:歌]\r\n[ar:人]\r\n[al:]\r\n[by:]\r\n";
  for (const TextEncoding encoding :
       {TextEncoding::kGb18030, TextEncoding::kUtf8, TextEncoding::kUtf16LeBom}) {
    for (const auto& [syntax, body] :
         {std::pair{InlineSyntax::kA2, kA2Body}, std::pair{InlineSyntax::kEsLyric, kEsLyricBody}}) {
      SCOPED_TRACE(static_cast<int>(encoding) * 10 + static_cast<int>(syntax));
      const std::string bytes = EncodeText(header + body, encoding);
      const fs::path path = dir / "song.lrc";
      // The temporary stream closes at the end of this statement, so the bytes are in the file
      // before it is loaded.
      std::ofstream(path, std::ios::binary) << bytes;

      LoadedLyrics loaded = LoadLyricsFile(path);
      EXPECT_EQ(loaded.encoding, encoding);
      EXPECT_EQ(DetectInlineSyntax(loaded.lines), syntax);
      SaveLrcFile(path, HeaderOf(loaded), loaded.lines, loaded.encoding, SaveVariant::kPlain);
      EXPECT_EQ(Read(path), bytes);

      const InlineSyntax other =
          syntax == InlineSyntax::kA2 ? InlineSyntax::kEsLyric : InlineSyntax::kA2;
      SaveLrcFile(path, HeaderOf(loaded), InSyntax(loaded.lines, other), encoding,
                  SaveVariant::kPlain);
      loaded = LoadLyricsFile(path);
      EXPECT_EQ(DetectInlineSyntax(loaded.lines), other);
      SaveLrcFile(path, HeaderOf(loaded), InSyntax(loaded.lines, syntax), encoding,
                  SaveVariant::kPlain);
      EXPECT_EQ(Read(path), bytes);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lyrics
