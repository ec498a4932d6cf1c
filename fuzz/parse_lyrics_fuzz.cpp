// Loads arbitrary bytes as a lyric file. Whatever loads must write back to the
// very bytes it came from, and a load-save-load round must change nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lyrics/error.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/utf8.h"

namespace lyrics {
namespace {

// Bytes may be refused with Error; once decoded, they must come back from EncodeText exactly, or
// differ only by a repaired end.
void CheckDecoding(std::string_view bytes) {
  DecodedText decoded;
  try {
    decoded = DecodeText(bytes);
  } catch (const Error&) {
    return;
  }
  Check(FirstInvalidUtf8(decoded.utf8) == std::string_view::npos, "decoded text is UTF-8");
  Check(decoded.utf8.find('\0') == std::string::npos, "decoded text holds no NUL");
  const std::string encoded = EncodeText(decoded.utf8, decoded.encoding);
  if (decoded.notices.empty()) {
    Check(encoded == bytes, "encoding gives the bytes back");
    return;
  }
  // Only a last character cut short is repaired, as U+FFFD.
  constexpr std::string_view kReplacement = "\uFFFD";
  // Bytes "ab" E4 BD encode back as "ab" EF BF BD, so kept is "ab" and two bytes were cut. The cut
  // part must be one to three bytes, as a character cut short lacks at least one of its at most
  // four.
  const std::string_view kept = std::string_view(encoded).substr(0, encoded.size() - kReplacement.size());
  Check(encoded.ends_with(kReplacement) && bytes.starts_with(kept) &&
            bytes.size() > kept.size() && bytes.size() - kept.size() < 4,
        "a repair replaces the cut-short end only");
}

// The bracket must close the line, so "[ti:A]" counts and "[ti:A] la" does not.
bool IsHeaderLine(std::string_view line) {
  for (std::string_view key : {"[ti:", "[ar:", "[al:", "[by:", "[encoding:"}) {
    if (line.starts_with(key) && line.ends_with("]")) return true;
  }
  return false;
}

// The sheet is the file's lines less some header lines from the top.
void CheckSheetIsTheFileLessHeaderLines(const LoadedLyrics& loaded, std::string_view bytes) {
  // DecodeText is outside any try here, so call this only with bytes ParseLyrics has accepted.
  const SheetLines all = SplitLines(DecodeText(bytes).utf8);
  std::size_t kept = 0;
  bool in_header = true;
  for (const std::string& line : all) {
    // Walks both lists in step: for a file "[ti:A]", "x", "y" and a sheet "x", "y", the first line
    // fails to match and must be a header line, then kept goes to 1 and 2.
    if (kept < loaded.lines.size() && line == loaded.lines[kept]) {
      ++kept;
    } else {
      Check(in_header && IsHeaderLine(line), "only header lines leave the sheet");
    }
    // Updated after the check, so each line is judged by those above it. A line like
    // "[00:01.00]la" ends the header for good; blank and fully bracketed lines do not.
    in_header = in_header && (line.empty() || (line.starts_with("[") && line.ends_with("]")));
  }
  // A smaller kept means the sheet has a line the file lacks. The exception is a sheet of one
  // empty line, as when a file holds just "[ti:A]".
  Check(kept == loaded.lines.size() || loaded.lines == SheetLines{""}, "no line is made up");
}

// A missing field and an empty one both become "", so the header comparison does not tell them
// apart.
LrcHeader HeaderOf(const LoadedLyrics& loaded) {
  return {loaded.title.value_or(""), loaded.artist.value_or(""), loaded.album.value_or(""),
          loaded.editor.value_or("")};
}

std::string Saved(const LoadedLyrics& loaded) {
  return EncodeText(LrcText(HeaderOf(loaded), loaded.lines, std::nullopt), loaded.encoding);
}

void CheckLoadSaveLoad(std::string_view bytes) {
  LoadedLyrics loaded;
  try {
    loaded = ParseLyrics(bytes);
  } catch (const Error&) {
    return;
  }
  CheckSheetIsTheFileLessHeaderLines(loaded, bytes);
  // Hide and Restore must undo each other, or opening a sheet in the editor would alter its text.
  Check(loaded.stand_ins.Restore(loaded.stand_ins.Hide(loaded.lines)) == loaded.lines,
        "the editor's stand-ins give the lines back");
  const std::string saved = Saved(loaded);
  // Outside the try on purpose: what was saved must load, and an Error here stops the fuzzer.
  const LoadedLyrics reloaded = ParseLyrics(saved);
  // Without a BOM, GB18030 bytes that happen to be valid UTF-8 read as UTF-8.
  if (reloaded.encoding != loaded.encoding) return;
  Check(reloaded.lines == loaded.lines, "reloading gives the same lines");
  const LrcHeader header = HeaderOf(loaded);
  const LrcHeader reloaded_header = HeaderOf(reloaded);
  Check(reloaded_header.title == header.title && reloaded_header.artist == header.artist &&
            reloaded_header.album == header.album && reloaded_header.editor == header.editor,
        "reloading gives the same header");
  // Compares whole files, so header lines added again on each save would show even where the lines
  // and fields agree.
  Check(Saved(reloaded) == saved, "saving again does not grow the file");
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Runs on its own, so the decoding is checked even for bytes ParseLyrics refuses.
  lyrics::CheckDecoding(bytes);
  lyrics::CheckLoadSaveLoad(bytes);
  return 0;
}
