#pragma once

#include <filesystem>
#include <optional>

namespace tags {

// The kinds of song whose tags Tarvelo reads and writes, by where their tags live.
enum class SongFormat {
  kMp3,        // ID3v2
  kAdtsAac,    // .aac: ID3v2 in front of the ADTS frames
  kWav,        // ID3v2 in an "ID3 " chunk
  kAiff,       // ID3v2 in an "ID3 " chunk
  kFlac,       // Vorbis comment
  kOggVorbis,  // Vorbis comment
  kOpus,       // Vorbis comment
  kMp4,        // iTunes-style items: .m4a, .mp4 (AAC or ALAC)
  kAsf,        // WMA/ASF attributes
  kApe,        // APEv2
  kWavPack,    // APEv2
};

// By extension, in any letter case; nullopt for a file whose tags Tarvelo does not know.
std::optional<SongFormat> SongFormatOf(const std::filesystem::path& path);

// Whether the format keeps timed lyrics of its own (ID3v2 SYLT) beside the LRC text.
bool HasTimedLyricsFrame(SongFormat format);

}  // namespace tags
