#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace app_test {

// A file's bytes as they are on disk, and bytes written as they stand.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace app_test
