/*
 * Reads the lyrics line by line, telling ID tags, JSON credits and timed lines apart by how each
 * begins, and writes credits and timed lines back. The syllable syntax is left to shared helpers,
 * given the same style both ways. One line that does not read fails the whole text, with its
 * number counted from 1.
 */
#include "formats/yrc_format.h"

#include <cmath>

#include "formats/format_error.h"
#include "formats/json_value.h"
#include "formats/syllable_text.h"
#include "formats/text_tools.h"
#include "lyrics/lyric_lines.h"

namespace formats {
namespace {

constexpr SyllableStyle kYrcSyllables{SyllableOrder::kTimeBefore, true};

// {"t":1000,"c":[{"tx":"作词: "},{"tx":"某人"}]}
std::optional<Credit> ReadCredit(std::string_view line) {
  JsonValue json;
  if (!ReadJson(line, json) || json.kind != JsonValue::Kind::kObject) return std::nullopt;
  const JsonValue* time = json.Member("t");
  const JsonValue* content = json.Member("c");
  if (!time || time->kind != JsonValue::Kind::kNumber || !content || content->kind != JsonValue::Kind::kArray) {
    return std::nullopt;
  }
  // Written as a negated range so that NaN, for which every comparison is false, is refused too.
  // The upper bound keeps llround's result within 64 bits.
  if (!(time->number >= 0 && time->number < 1e15)) return std::nullopt;  // NaN too
  Credit credit{static_cast<std::int64_t>(std::llround(time->number)), {}};
  for (const JsonValue& part : content->items) {
    const JsonValue* text = part.Member("tx");
    // Parts without a "tx" string are skipped, and the credit is kept.
    if (text && text->kind == JsonValue::Kind::kString) credit.parts.push_back(text->string);
  }
  return credit;
}

}  // namespace

TimedLyrics ReadYrc(std::string_view text) {
  const lyrics::SheetLines lines = lyrics::SplitLines(text);
  TimedLyrics lyrics;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trimmed(lines[i]);
    // Tags go first because timed lines open with "[" too, and "[ti:…]" would fail as one.
    if (line.empty() || ReadIdTag(line, lyrics)) continue;
    if (line.starts_with('{')) {
      std::optional<Credit> credit = ReadCredit(line);
      if (!credit) ThrowFormatError(lyrics::Code::kBadLyricLine, i + 1);
      lyrics.credits.push_back(std::move(*credit));
      continue;
    }
    std::optional<TimedLine> timed = ReadTimedSyllableLine(line, kYrcSyllables);
    if (!timed) ThrowFormatError(lyrics::Code::kBadLyricLine, i + 1);
    if (!timed->empty()) lyrics.lines.push_back(std::move(*timed));
  }
  // Credits do not count: a file with nothing else throws.
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

std::string WriteYrc(const TimedLyrics& lyrics) {
  std::string yrc;
  for (const Credit& credit : lyrics.credits) {
    yrc += "{\"t\":" + std::to_string(credit.ms) + ",\"c\":[";
    for (const std::string& part : credit.parts) {
      // Comparing addresses finds the first part even when texts repeat. Without parts the loop
      // does not run, so front() is not called on an empty vector.
      yrc += (&part == &credit.parts.front() ? "{\"tx\":" : ",{\"tx\":") + JsonString(part) + "}";
    }
    yrc += "]}\n";
  }
  for (const TimedLine& line : lyrics.lines) {
    yrc += TimedSyllableLine(line, kYrcSyllables) + "\n";
  }
  return yrc;
}

}  // namespace formats
