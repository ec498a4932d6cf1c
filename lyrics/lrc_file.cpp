#include "lyrics/lrc_file.h"

#include <algorithm>
#include <utility>

#include "lyrics/error.h"
#include "lyrics/file_io.h"

namespace lyrics {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The header field a leading ID tag fills, if it fills one still unset.
std::optional<std::string>* FieldFor(std::string_view key, LoadedLyrics& loaded) {
  const std::pair<std::string_view, std::optional<std::string>*> fields[] = {
      {"ti", &loaded.title}, {"ar", &loaded.artist}, {"al", &loaded.album}, {"by", &loaded.editor}};
  for (const auto& [name, field] : fields) {
    if (name == key) return field->has_value() ? nullptr : field;
  }
  return nullptr;
}

// Whether a line of the leading block leaves the sheet: an ID tag that fills a
// header field still unset, or an encoding line. The close prompt writes a fresh
// encoding line on each save, and keeping any would make each load and save
// change the file. Values are kept as written, spaces included ("[ar: P!nk]"
// gives " P!nk"), so that the file saves back unchanged.
bool TakenIntoHeader(const std::string& line, LoadedLyrics& loaded) {
  if (line.empty()) return false;
  const std::size_t colon = line.find(':');
  const std::string_view key = std::string_view(line).substr(1, colon - 1);
  if (key == "encoding") return true;
  auto* field = FieldFor(key, loaded);
  if (field) *field = line.substr(colon + 1, line.size() - colon - 2);
  return field != nullptr;
}

// Moves the values of the file's leading header lines into the fields and takes
// those lines out of the sheet. Other ID tags, and repeated header lines, stay.
// Blank lines between the ID tags do not end the leading block (files spaced
// that way are common) but stay in the sheet.
void TakeHeaderLines(LoadedLyrics& loaded) {
  SheetLines& lines = loaded.lines;
  const auto block_end = std::find_if_not(lines.begin(), lines.end(), [](const std::string& line) {
    return line.empty() || IsIdTagLine(line);
  });
  auto kept_end = lines.begin();
  for (auto line = lines.begin(); line != block_end; ++line) {
    if (TakenIntoHeader(*line, loaded)) continue;
    if (kept_end != line) *kept_end = std::move(*line);  // a string moved into itself is lost
    ++kept_end;
  }
  lines.erase(kept_end, block_end);
  if (lines.empty()) lines.emplace_back();
}

}  // namespace

bool IsIdTagLine(std::string_view line) {
  if (line.size() < 4 || line.front() != '[' || line.back() != ']') return false;
  const std::size_t colon = line.find(':');
  return colon != std::string_view::npos && colon > 1 &&
         std::all_of(line.begin() + 1, line.begin() + colon, IsAsciiLetter);
}

LoadedLyrics ParseLyrics(std::string_view bytes) {
  DecodedText decoded = DecodeText(bytes);
  LoadedLyrics loaded;
  loaded.lines = SplitLines(decoded.utf8);
  loaded.encoding = decoded.encoding;
  loaded.notices = std::move(decoded.notices);
  TakeHeaderLines(loaded);
  loaded.stand_ins = SeparatorStandIns(loaded.lines);
  for (Report& notice : loaded.stand_ins.Notices(loaded.lines)) loaded.notices.push_back(std::move(notice));
  return loaded;
}

LoadedLyrics LoadLyricsFile(const std::filesystem::path& path) {
  const std::string bytes = ReadFileBytes(path);
  try {
    return ParseLyrics(bytes);
  } catch (const Error& e) {
    throw Error({.code = Code::kCannotLoad, .path = path.string(), .reasons = {e.report()}});
  }
}

std::string LrcText(const LrcHeader& header, const SheetLines& lines,
                    std::optional<std::string_view> encoding_name) {
  std::string text;
  std::size_t size = 64 + header.title.size() + header.artist.size() + header.album.size() +
                     header.editor.size();
  for (const std::string& line : lines) size += line.size() + 2;
  text.reserve(size);
  const auto add_line = [&text](std::string_view a, std::string_view b = {},
                                std::string_view c = {}) {
    text.append(a).append(b).append(c).append("\r\n");
  };
  add_line("[ti:", header.title, "]");
  add_line("[ar:", header.artist, "]");
  add_line("[al:", header.album, "]");
  add_line("[by:", header.editor, "]");
  if (encoding_name) add_line("[encoding:", *encoding_name, "]");
  for (const std::string& line : lines) add_line(line);
  return text;
}

void SaveLrcFile(const std::filesystem::path& path, const LrcHeader& header,
                 const SheetLines& lines, TextEncoding encoding, SaveVariant variant) {
  std::optional<std::string> encoding_name;
  if (variant == SaveVariant::kClosePrompt) {
    encoding_name = EncodingName(LrcText(header, lines, std::nullopt), encoding);
  }
  std::string bytes;
  try {
    bytes = EncodeText(LrcText(header, lines, encoding_name), encoding);
  } catch (const Error& e) {
    throw Error({.code = Code::kCannotSave, .path = path.string(), .reasons = {e.report()}});
  }
  WriteFileAtomically(path, bytes);
}

}  // namespace lyrics
