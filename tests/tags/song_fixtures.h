#pragma once

#include <filesystem>
#include <string>

namespace tags::fixtures {

// A song of each kind whose tags Tarvelo writes, encoded by ffmpeg on the spot.
struct SongKind {
  const char* name;       // for test names
  const char* extension;  // without the dot
  const char* codec;      // ffmpeg's arguments choosing the encoder
};

inline constexpr SongKind kSongKinds[] = {
    {"Mp3", "mp3", "-c:a libmp3lame -b:a 128k"},
    {"Wav", "wav", "-c:a pcm_s16le"},
    {"Aiff", "aiff", "-c:a pcm_s16be"},
    {"AdtsAac", "aac", "-c:a aac"},
    {"Flac", "flac", "-c:a flac"},
    {"OggVorbis", "ogg", "-c:a libvorbis"},
    {"Opus", "opus", "-c:a libopus"},
    {"M4aAac", "m4a", "-c:a aac"},
    {"M4aAlac", "m4a", "-c:a alac"},
    {"Wma", "wma", "-c:a wmav2"},
    {"WavPack", "wv", "-c:a wavpack"},
};

// Writes dir/<stem>.<extension>: seconds of a stereo sine, with a title tag when
// title is not empty and no other tag. Throws std::runtime_error when ffmpeg fails.
std::filesystem::path MakeSong(const std::filesystem::path& dir, const SongKind& kind, double seconds,
                               const std::string& stem = "song", const std::string& title = "");

// Writes dir/<stem>.<extension>: seconds of white noise, which compresses no
// better than music, for songs of a realistic size.
std::filesystem::path MakeNoiseSong(const std::filesystem::path& dir, const SongKind& kind, double seconds,
                                    const std::string& stem);

// The decoded audio's MD5 as ffmpeg computes it, independent of the tags.
std::string AudioMd5(const std::filesystem::path& song);

// What the command prints on standard output; throws std::runtime_error when it fails.
std::string Output(const std::string& command);

// The path in single quotes for a shell.
std::string Quoted(const std::filesystem::path& path);

}  // namespace tags::fixtures
