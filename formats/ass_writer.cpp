#include "formats/ass_format.h"
#include "formats/text_tools.h"
#include "formats/time_text.h"

namespace formats {
namespace {

// Sung words take the primary colour, words still to come the secondary one
// (&HAABBGGRR): white, filling with light blue.
constexpr std::string_view kHeader =
    "[Script Info]\r\n"
    "ScriptType: v4.00+\r\n"
    "PlayResX: 1920\r\n"
    "PlayResY: 1080\r\n"
    "WrapStyle: 0\r\n"
    "ScaledBorderAndShadow: yes\r\n";

constexpr std::string_view kStyles =
    "\r\n[V4+ Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, "
    "Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, "
    "Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\r\n"
    "Style: Default,Sans,72,&H00F0B040,&H00FFFFFF,&H00000000,&H80000000,-1,0,0,0,100,100,0,0,1,3,1,2,60,60,130,1\r\n"
    "Style: Translation,Sans,52,&H00FFFFFF,&H00FFFFFF,&H00000000,&H80000000,0,0,0,0,100,100,0,0,1,2,1,2,60,60,60,1\r\n"
    "Style: Romanization,Sans,44,&H00E0E0E0,&H00E0E0E0,&H00000000,&H80000000,0,0,0,0,100,100,0,0,1,2,1,2,60,60,20,1\r\n"
    "Style: Background,Sans,56,&H00F0B040,&H00C8C8C8,&H00000000,&H80000000,0,-1,0,0,100,100,0,0,1,2,1,8,60,60,60,1\r\n";

constexpr std::string_view kEvents =
    "\r\n[Events]\r\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

// Text as a Dialogue holds it: one line, braces and backslashes that would
// start override tags or escapes changed to look-alikes.
std::string DialogueText(std::string_view text) {
  std::string safe;
  for (const char c : CollapsedSpaces(text)) {
    switch (c) {
      case '{': safe += "\xEF\xBD\x9B"; break;   // ｛
      case '}': safe += "\xEF\xBD\x9D"; break;   // ｝
      case '\\': safe += "\xEF\xBC\xBC"; break;  // ＼
      default: safe += c;
    }
  }
  return safe;
}

// "{\kf N}word" per word; pauses before and between words are empty "{\k N}"
// syllables. Every duration is a difference of times rounded to hundredths,
// so together they span the line exactly.
std::string KaraokeText(const TimedLine& line) {
  std::string text;
  std::int64_t at_cs = Centiseconds(line.start_ms);
  for (const TimedWord& word : line.words) {
    const std::int64_t start_cs = std::max(Centiseconds(word.start_ms), at_cs);
    if (start_cs > at_cs) text += "{\\k" + std::to_string(start_cs - at_cs) + "}";
    const std::int64_t end_cs = std::max(Centiseconds(word.end_ms.value_or(word.start_ms)), start_cs);
    text += "{\\kf" + std::to_string(end_cs - start_cs) + "}" + DialogueText(word.text);
    at_cs = end_cs;
  }
  const std::int64_t line_end_cs = Centiseconds(line.end_ms.value_or(line.start_ms));
  if (line_end_cs > at_cs) text += "{\\k" + std::to_string(line_end_cs - at_cs) + "}";
  return text;
}

// The singer as the Name field holds it: no comma, which would end the field.
std::string NameField(std::string_view agent) {
  std::string name = DialogueText(agent);
  for (std::size_t comma = name.find(','); comma != std::string::npos; comma = name.find(',', comma)) {
    name.replace(comma, 1, "\xEF\xBC\x8C");  // ，
  }
  return name;
}

std::string Dialogue(const TimedLine& line, std::string_view style, std::string_view text) {
  return "Dialogue: 0," + AssTimeText(line.start_ms) + "," +
         AssTimeText(line.end_ms.value_or(line.start_ms)) + "," + std::string(style) + "," +
         NameField(line.agent) + ",0,0,0,," + std::string(text) + "\r\n";
}

}  // namespace

std::string WriteAss(const TimedLyrics& lyrics) {
  std::string ass(kHeader);
  if (!lyrics.title.empty()) ass += "Title: " + DialogueText(lyrics.title) + "\r\n";
  ass += kStyles;
  ass += kEvents;
  for (const TimedLine& line : lyrics.lines) {
    const std::string_view style = line.background ? kAssBackgroundStyle : kAssMainStyle;
    ass += Dialogue(line, style, line.word_timed() ? KaraokeText(line) : DialogueText(line.text));
    if (!line.translation.empty()) ass += Dialogue(line, kAssTranslationStyle, DialogueText(line.translation));
    if (!line.romanization.empty()) ass += Dialogue(line, kAssRomanizationStyle, DialogueText(line.romanization));
  }
  return ass;
}

}  // namespace formats
