/*
 * Writes a draft as text and reads it back. DraftText and ParseDraft share the first line, the
 * encoding names and the TextFields table, so a key added to that table is both written and read.
 * ParseDraft repairs the bytes first, then reads header lines until an empty or unknown one, and
 * takes the rest as the sheet.
 */
#include "lyrics/draft_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "lyrics/utf8.h"

namespace lyrics {
namespace {

// Compared whole, LF included: any difference makes ParseDraft take all the text as sheet lines.
constexpr std::string_view kFirstLine = "Tarvelo recovery draft 1\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

constexpr std::array<std::pair<TextEncoding, std::string_view>, 5> kEncodingNames = {{
    {TextEncoding::kUtf8, "utf-8"},
    {TextEncoding::kUtf8Bom, "utf-8-bom"},
    {TextEncoding::kUtf16LeBom, "utf-16le-bom"},
    {TextEncoding::kUtf16BeBom, "utf-16be-bom"},
    {TextEncoding::kGb18030, "gb18030"},
}};

// The backslash is escaped too, so that a value holding a backslash and the letter n does not come
// back as a line break.
std::string Escaped(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end sees '\0' here and is kept as it is, like one before any other
    // letter.
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (value[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

// Well-formed UTF-8 without NUL: each offending byte becomes U+FFFD.
std::string Repaired(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // For 'a', 0xFF, 'b' the first round copies "a", adds U+FFFD and drops two bytes; the second
  // finds nothing invalid, copies "b" and stops.
  for (std::size_t bad = FirstInvalidUtf8(bytes); !bytes.empty(); bad = FirstInvalidUtf8(bytes)) {
    out.append(bytes.substr(0, bad));
    if (bad == std::string_view::npos) break;
    out.append(kReplacement);
    bytes.remove_prefix(bad + 1);
  }
  // NUL is valid UTF-8, so the loop above lets it through.
  for (std::size_t nul = out.find('\0'); nul != std::string::npos; nul = out.find('\0', nul)) {
    out.replace(nul, 1, kReplacement);
  }
  return out;
}

// Lines ending in LF; a last line without one counts too.
SheetLines BodyLines(std::string_view body) {
  SheetLines lines;
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    lines.emplace_back(body.substr(0, end));
    body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
  }
  // An empty body still gives one empty line, the same as a new Draft has.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// The keys whose value is text as it is, and where each belongs.
template <typename DraftType>  // Draft or const Draft
auto TextFields(DraftType& draft) {
  // The pairs point into draft, so they must not outlive it. A const Draft gives pointers to
  // const, which lets DraftText use the same table.
  return std::array{std::pair{std::string_view("song"), &draft.song_path},
                    std::pair{std::string_view("file"), &draft.lyrics_path},
                    std::pair{std::string_view("title"), &draft.header.title},
                    std::pair{std::string_view("artist"), &draft.header.artist},
                    std::pair{std::string_view("album"), &draft.header.album},
                    std::pair{std::string_view("editor"), &draft.header.editor}};
}

// False when the line is not "key: value" with a key of the format.
bool ApplyHeaderLine(std::string_view line, Draft& draft) {
  // Only the first ": " splits the line, so a value may contain more of them.
  const std::size_t colon = line.find(": ");
  if (colon == std::string_view::npos) return false;
  const std::string_view key = line.substr(0, colon);
  const std::string value = Unescaped(line.substr(colon + 2));
  if (key == "caret") {
    int caret = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), caret);
    // The whole value must be a number that fits an int: "12x" or "-1" leaves the caret as it was,
    // yet the line still counts as a header line.
    if (error == std::errc() && end == value.data() + value.size() && caret >= 0) draft.caret_line = caret;
    return true;
  }
  if (key == "encoding") {
    for (const auto& [encoding, name] : kEncodingNames) {
      // An unknown name matches nothing and leaves the encoding unchanged.
      if (value == name) draft.encoding = encoding;
    }
    return true;
  }
  for (const auto& [name, field] : TextFields(draft)) {
    if (key == name) {
      *field = value;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DraftText(const Draft& draft) {
  std::string text(kFirstLine);
  for (const auto& [encoding, name] : kEncodingNames) {
    if (encoding == draft.encoding) text.append("encoding: ").append(name).append("\n");
  }
  text += "caret: " + std::to_string(draft.caret_line) + "\n";
  for (const auto& [name, value] : TextFields(draft)) {
    text.append(name).append(": ").append(Escaped(*value)).append("\n");
  }
  text += "\n";
  // Sheet lines are not escaped, so a line reads back as one only if it holds no LF.
  for (const std::string& line : draft.lines) text.append(line).append("\n");
  return text;
}

Draft ParseDraft(std::string_view bytes) {
  const std::string text = Repaired(bytes);
  // rest and the views cut from it point into text, which has to live until BodyLines has copied
  // the lines.
  std::string_view rest = text;
  Draft draft;
  if (!rest.starts_with(kFirstLine)) {
    draft.lines = BodyLines(rest);
    return draft;
  }
  rest.remove_prefix(kFirstLine.size());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    const std::string_view after = rest.substr(end == std::string_view::npos ? rest.size() : end + 1);
    // Breaking before rest moves on keeps the damaged line as the first line of the sheet.
    if (!line.empty() && !ApplyHeaderLine(line, draft)) break;  // a damaged header: the sheet starts here
    rest = after;
    // rest is already past the empty line, so the separator does not become part of the sheet.
    if (line.empty()) break;
  }
  draft.lines = BodyLines(rest);
  return draft;
}

LoadedLyrics LoadedFromDraft(const Draft& draft) {
  LoadedLyrics loaded;
  loaded.title = draft.header.title;
  loaded.artist = draft.header.artist;
  loaded.album = draft.header.album;
  loaded.editor = draft.header.editor;
  loaded.lines = draft.lines;
  loaded.encoding = draft.encoding;
  // Computed from the lines just copied, and needed by Notices below. The two paths and the caret
  // are not carried over.
  loaded.stand_ins = SeparatorStandIns(loaded.lines);
  loaded.notices = loaded.stand_ins.Notices(loaded.lines);
  return loaded;
}

}  // namespace lyrics
