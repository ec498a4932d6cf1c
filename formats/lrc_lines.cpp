#include "formats/lrc_lines.h"

#include "formats/text_tools.h"
#include "lyrics/line_pairs.h"

namespace formats {
namespace {

using Role = LrcLine::Role;

// The translation and romanization places of the last lyric line. The other
// formats hold one of each per line: a further companion of a role already
// placed is kept as a line of its own, so no text is lost in an export.
class CompanionPlaces {
 public:
  Role Take(lyrics::LineRole role) {
    const bool translation = role == lyrics::LineRole::kTranslation;
    bool& taken = translation ? translation_taken_ : romanization_taken_;
    if (!lyrics::IsCompanion(role) || !open_ || taken) {
      *this = {};
      open_ = true;
      return Role::kLyric;
    }
    taken = true;
    return translation ? Role::kTranslation : Role::kRomanization;
  }

  // A line that is no lyric line ends the places of the one above.
  void Close() { *this = {}; }

 private:
  bool open_ = false;
  bool translation_taken_ = false;
  bool romanization_taken_ = false;
};

}  // namespace

// The companions are those the window pairs and shows: the same reading of
// the sheet, so that an export carries what the preview showed.
std::vector<LrcLine> ReadLrcLines(const lyrics::SheetLines& lines) {
  const std::vector<lyrics::LineRole> roles = lyrics::LineRoles(lines);
  std::vector<LrcLine> read;
  read.reserve(lines.size());
  CompanionPlaces places;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LrcLine line{Role::kUntimed, lyrics::KaraokeOf(lines[i])};
    if (!line.karaoke.line_ms.empty() && !IsBlank(line.karaoke.text)) {
      line.role = places.Take(roles[i]);
    } else {
      if (!line.karaoke.line_ms.empty()) line.role = Role::kEndStamp;
      places.Close();
    }
    read.push_back(std::move(line));
  }
  return read;
}

}  // namespace formats
