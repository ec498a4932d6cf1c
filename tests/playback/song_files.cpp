/*
 * Makes test songs on first request and hands out their paths afterwards. Both lookups keep a
 * static map of what they have made and write into one scratch directory. That directory appears
 * at the first call for it and is deleted, with everything in it, when its static holder is
 * destroyed at exit.
 */
#include "tests/playback/song_files.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace playback::fixtures {
namespace {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-playback-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchDir() {
  static const TempDir dir;
  return dir.path();
}

const std::filesystem::path& SongFile(AudioFormat format, int duration_ms) {
  static std::map<std::pair<AudioFormat, int>, std::filesystem::path> made;
  const auto key = std::make_pair(format, duration_ms);
  auto found = made.find(key);
  if (found == made.end()) {
    found = made.emplace(key, MakeToneFile(ScratchDir(), format, duration_ms)).first;
  }
  return found->second;
}

const std::filesystem::path& BurstFile(AudioFormat format) {
  static std::map<AudioFormat, std::filesystem::path> made;
  auto found = made.find(format);
  if (found == made.end()) found = made.emplace(format, MakeToneBurstFile(ScratchDir(), format)).first;
  return found->second;
}

}  // namespace playback::fixtures
