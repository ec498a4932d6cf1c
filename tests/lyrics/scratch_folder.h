#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "lyrics/error.h"
#include "tests/lyrics/report_of.h"

namespace lyrics {

// Each test gets a fresh folder of its own, removed afterwards.
class ScratchFolder : public testing::Test {
 protected:
  void SetUp() override {
    // A parameterized test's name holds a '/', which would make the folder a
    // subfolder and leave its parent behind.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("lyrics_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The report of the Error that action throws, which must name the file.
  template <typename F>
  static Report ErrorOf(F&& action, const std::filesystem::path& path) {
    const Report report = ReportOf(action);
    EXPECT_EQ(report.path, path.string()) << testing::PrintToString(report);
    return report;
  }

  std::filesystem::path dir_;
};

}  // namespace lyrics
