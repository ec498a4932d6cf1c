/*
 * Makes test songs and fingerprints their audio by running ffmpeg through the shell. MakeSong and
 * MakeNoiseSong differ only in the generated source they hand to Encode, which builds the command
 * line. Commands are run by Output, which turns a failed one into an exception, and paths go
 * through Quoted first.
 */
#include "tests/tags/song_fixtures.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tags::fixtures {

// A quote inside the path closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Output(const std::string& command) {
  struct PipeCloser {
    void operator()(FILE* pipe) const { ::pclose(pipe); }
  };
  // The deleter closes the pipe if appending throws. popen succeeds even for an unknown program,
  // because the shell itself starts; that failure shows in the exit status below.
  std::unique_ptr<FILE, PipeCloser> pipe(::popen(command.c_str(), "r"));
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::string output;
  std::array<char, 4096> buffer;
  for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) {
    output.append(buffer.data(), count);
  }
  // release() gives up ownership first, so the pipe is closed once and its status can be checked,
  // which a deleter could not report.
  if (::pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
  return output;
}

namespace {

std::filesystem::path Encode(const std::filesystem::path& dir, const SongKind& kind, const std::string& source,
                             const std::string& stem, const std::string& title) {
  std::filesystem::path path = dir / (stem + "." + kind.extension);
  // The metadata options keep ffmpeg's own tags, such as the encoder's name, out of the song. An
  // existing file of the same name is overwritten, so both M4A kinds share song.m4a under the
  // default stem.
  std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i '" + source +
                        "' -ac 2 -map_metadata -1 -fflags +bitexact " + kind.codec;
  if (!title.empty()) command += " -metadata title=" + Quoted(title);
  Output(command + " " + Quoted(path));
  return path;
}

}  // namespace

std::filesystem::path MakeSong(const std::filesystem::path& dir, const SongKind& kind, double seconds,
                               const std::string& stem, const std::string& title) {
  return Encode(dir, kind, "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds), stem,
                title);
}

std::filesystem::path MakeNoiseSong(const std::filesystem::path& dir, const SongKind& kind, double seconds,
                                    const std::string& stem) {
  return Encode(dir, kind, "anoisesrc=sample_rate=44100:amplitude=0.3:duration=" + std::to_string(seconds),
                stem, "");
}

std::string AudioMd5(const std::filesystem::path& song) {
  // Mapping only the audio streams keeps an embedded picture out of the sum.
  return Output("ffmpeg -nostdin -hide_banner -loglevel error -i " + Quoted(song) +
                " -map 0:a -f md5 -");
}

}  // namespace tags::fixtures
