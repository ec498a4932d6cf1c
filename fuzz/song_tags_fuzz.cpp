// Reads arbitrary bytes as a song's tags, as loading a song does: the first
// byte picks the format, and for MP3 the rest becomes the frames of an ID3v2
// tag in front of real MPEG frames, so the fuzzer reaches USLT and SYLT
// without finding a whole MP3 by chance. Reading either gives tags or throws
// SongError; the timed lyrics it makes read back as the same entries.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tags/song_error.h"
#include "tags/song_tags.h"
#include "tags/timed_lyrics.h"

namespace {

constexpr std::array<const char*, 11> kExtensions = {"mp3", "aac", "wav", "aiff", "flac", "ogg",
                                                     "opus", "m4a", "wma", "ape", "wv"};

// Silent MPEG-1 layer III frames, 128 kbit/s at 44.1 kHz.
std::string MpegFrames() {
  constexpr std::size_t kFrameBytes = 417;
  std::string frames;
  for (int i = 0; i < 4; ++i) {
    std::string frame(kFrameBytes, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x64';
    frames += frame;
  }
  return frames;
}

std::string Id3v2Tag(const std::string& frames) {
  std::string tag = "ID3\x04";
  tag += '\0';
  tag += '\0';
  const std::size_t size = frames.size();
  for (const int shift : {21, 14, 7, 0}) tag += static_cast<char>((size >> shift) & 0x7F);
  return tag + frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t format = data[0] % kExtensions.size();
  const char* extension = kExtensions.at(format);
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string bytes = format == 0 ? Id3v2Tag(rest) + MpegFrames() : rest;
  const std::filesystem::path song = std::filesystem::temp_directory_path() /
                                     ("tarvelo_song_tags_fuzz_" + std::to_string(getpid()) + "." + extension);
  std::ofstream(song, std::ios::binary | std::ios::trunc) << bytes;
  try {
    const tags::SongTags read = tags::ReadSongTags(song);
    if (read.lyrics && read.lyrics->source == tags::LyricsSource::kId3v2Synced) {
      const std::vector<tags::TimedLine> lines = tags::TimedLinesOf(read.lyrics->bytes);
      lyrics::Check(tags::TimedLinesOf(tags::LrcTextOf(lines)) == lines, "timed lines read back as written");
    }
  } catch (const tags::SongError&) {
  }
  std::filesystem::remove(song);
  return 0;
}
