/*
 * Turns lines whose words carry a start and a duration in parentheses into TimedLine words, and
 * writes them back. Reading goes from the line's own "[start,duration]" tag to its body, where
 * text is gathered until a time settles which word it belongs to; writing runs the same steps the
 * other way. The style passed in decides on which side of a word the time stands and whether it
 * has a third number. Reader and writer share one test for what counts as a time, so text is
 * altered on writing exactly where it would be read back as one.
 */
#include "formats/syllable_text.h"

#include <algorithm>

#include "formats/text_tools.h"

namespace formats {
namespace {

// length counts both parentheses, 11 for "(12340,500)", so adding it to the time's position lands
// on the first byte after it.
struct SyllableTime {
  std::int64_t start_ms;
  std::int64_t duration_ms;
  std::size_t length;
};

// "(12340,500)" or "(12340,500,0)" at pos.
std::optional<SyllableTime> ReadSyllableTime(std::string_view text, std::size_t pos, bool flag_field) {
  const std::size_t begin = pos;
  if (!TakeChar(text, pos, '(')) return std::nullopt;
  const std::optional<std::int64_t> start = TakeNumber(text, pos);
  if (!start || !TakeChar(text, pos, ',')) return std::nullopt;
  const std::optional<std::int64_t> duration = TakeNumber(text, pos);
  if (!duration) return std::nullopt;
  // The third number must be there but its value is dropped. So "(12340,500)" is plain text in a
  // style with the flag, and "(12340,500,0)" is plain text in one without.
  if (flag_field && !(TakeChar(text, pos, ',') && TakeNumber(text, pos))) return std::nullopt;
  if (!TakeChar(text, pos, ')')) return std::nullopt;
  return SyllableTime{*start, *duration, pos - begin};
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// A word's text, with a full-width parenthesis where it would read as a time
// (as LRC text that would read as a time tag gets a full-width bracket).
std::string SyllableText(std::string_view word, bool flag_field) {
  // Line breaks go first, as a syllable must stay on its line. Only the opening parenthesis is
  // replaced, which is enough to stop the match.
  std::string text = OnOneLine(word);
  for (std::size_t pos = text.find('('); pos != std::string::npos; pos = text.find('(', pos + 1)) {
    if (ReadSyllableTime(text, pos, flag_field)) text.replace(pos, 1, "\uFF08");
  }
  return text;
}

}  // namespace

// The tag must start at the first byte, without spaces inside. For "[12340,2500]" length is 12,
// where the body begins.
std::optional<LineTimes> ReadLineTimes(std::string_view line) {
  std::size_t pos = 0;
  if (!TakeChar(line, pos, '[')) return std::nullopt;
  const std::optional<std::int64_t> start = TakeNumber(line, pos);
  if (!start || !TakeChar(line, pos, ',')) return std::nullopt;
  const std::optional<std::int64_t> duration = TakeNumber(line, pos);
  if (!duration || !TakeChar(line, pos, ']')) return std::nullopt;
  return LineTimes{*start, *duration, pos};
}

// With the time after the word, "Hello (12340,500)world(12840,600)" gives "Hello " from 12340 to
// 12840 and "world" from 12840 to 13440. With the time before it, a word is complete only when the
// next time or the end of the body is reached, so its time waits in timed.
void ReadSyllables(std::string_view body, SyllableStyle style, TimedLine& line) {
  std::string text;                   // since the last time
  std::optional<SyllableTime> timed;  // YRC: the time the text belongs to
  for (std::size_t pos = 0; pos < body.size();) {
    const std::optional<SyllableTime> time =
        body[pos] == '(' ? ReadSyllableTime(body, pos, style.flag_field) : std::nullopt;
    if (!time) {
      // The search starts one past pos, so a "(" that opens no time is taken as text and the loop
      // moves on.
      const std::size_t next = std::min(body.find('(', pos + 1), body.size());
      text.append(body.substr(pos, next - pos));
      pos = next;
      continue;
    }
    pos += time->length;
    if (style.order == SyllableOrder::kTimeAfter) {
      AddWord(line, std::move(text), time->start_ms, time->start_ms + time->duration_ms);
    } else if (timed) {
      AddWord(line, std::move(text), timed->start_ms, timed->start_ms + timed->duration_ms);
    } else {
      line.text = std::move(text);  // before the first time
    }
    text.clear();
    // With the time after the word, this only records that some time was found.
    timed = time;
  }
  if (!timed) {
    line.text = std::move(text);
    return;
  }
  // The last word has no time behind it to close it, so it is added here. In the other order,
  // leftover text joins the last word without changing its times.
  if (style.order == SyllableOrder::kTimeBefore) {
    AddWord(line, std::move(text), timed->start_ms, timed->start_ms + timed->duration_ms);
  } else if (!line.words.empty()) {
    line.words.back().text += text;
  }
  if (!line.words.empty()) {
    // Text kept from before the first time moves into the first word, so that it is not held in
    // both places.
    line.words.front().text.insert(0, line.text);
    line.text.clear();
  }
}

std::string SyllablesText(const TimedLine& line, SyllableStyle style) {
  std::string text;
  const auto add = [&](std::string_view word, std::int64_t start_ms, std::optional<std::int64_t> end_ms) {
    // A missing end, or one before the start, gives duration 0.
    const std::int64_t duration = std::max<std::int64_t>(end_ms.value_or(start_ms) - start_ms, 0);
    const std::string time = "(" + Number(std::max<std::int64_t>(start_ms, 0)) + "," + Number(duration) +
                             (style.flag_field ? ",0)" : ")");
    const std::string syllable = SyllableText(word, style.flag_field);
    text += style.order == SyllableOrder::kTimeBefore ? time + syllable : syllable + time;
  };
  if (!line.word_timed()) {
    add(line.text, line.start_ms, line.end_ms);
    return text;
  }
  for (const TimedWord& word : line.words) add(word.text, word.start_ms, word.end_ms);
  return text;
}

std::optional<TimedLine> ReadTimedSyllableLine(std::string_view line, SyllableStyle style) {
  const std::optional<LineTimes> times = ReadLineTimes(line);
  if (!times) return std::nullopt;
  // "[12340,2500]" ends the line at 14840. The words keep their own times and are not fitted to
  // the line's.
  TimedLine timed;
  timed.start_ms = times->start_ms;
  timed.end_ms = times->start_ms + times->duration_ms;
  ReadSyllables(line.substr(times->length), style, timed);
  return timed;
}

std::string TimedSyllableLine(const TimedLine& line, SyllableStyle style) {
  // The start is raised to 0 before the duration is counted, so a line from -200 to 1000 is
  // written "[0,1000]".
  const std::int64_t start = std::max<std::int64_t>(line.start_ms, 0);
  const std::int64_t duration = std::max<std::int64_t>(line.end_ms.value_or(start) - start, 0);
  return "[" + Number(start) + "," + Number(duration) + "]" + SyllablesText(line, style);
}

bool ReadIdTag(std::string_view line, TimedLyrics& lyrics) {
  line = Trimmed(line);
  const std::size_t colon = line.find(':');
  // The first colon ends the key, so the value may hold more of them. A colon at index 1 would
  // mean an empty key.
  if (!line.starts_with('[') || !line.ends_with(']') || colon == std::string_view::npos || colon < 2) return false;
  const std::string_view key = line.substr(1, colon - 1);
  // Letters only: this keeps a time tag such as "[00:12.00]" from passing as an ID tag.
  if (!std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
    return false;
  }
  const std::string value(line.substr(colon + 1, line.size() - colon - 2));
  // Keys are matched in lower case only; "[TI:x]" still returns true but stores nothing. A
  // repeated tag overwrites the earlier value.
  if (key == "ti") lyrics.title = value;
  if (key == "ar") lyrics.artist = value;
  if (key == "al") lyrics.album = value;
  if (key == "by") lyrics.editor = value;
  return true;
}

std::string IdTagLines(const TimedLyrics& lyrics) {
  std::string lines;
  for (const auto& [key, value] : {std::pair{"ti", &lyrics.title}, std::pair{"ar", &lyrics.artist},
                                   std::pair{"al", &lyrics.album}, std::pair{"by", &lyrics.editor}}) {
    if (!value->empty()) lines += std::string("[") + key + ":" + OnOneLine(*value) + "]\n";
  }
  return lines;
}

}  // namespace formats
