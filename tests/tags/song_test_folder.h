#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/lyrics/scratch_folder.h"

namespace tags {

// A scratch folder for songs, with what the song tests compare.
class SongFolder : public lyrics::ScratchFolder {
 protected:

  std::set<std::filesystem::path> Listing() const {
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.insert(entry.path().filename());
    return names;
  }
  // The file cut to a fraction of its length.
  std::filesystem::path Cut(const std::filesystem::path& path, double fraction) {
    const std::string bytes = Read(path);
    return Write(path.filename().string(), bytes.substr(0, static_cast<std::size_t>(bytes.size() * fraction)));
  }
  static std::string ReadIfThere(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? Read(path) : std::string("(none)");
  }
};

}  // namespace tags
