#pragma once

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "lyrics/error.h"
#include "tests/lyrics/report_of.h"

namespace playback::fixtures {

// What finally went wrong with a song: a code, and the words of GStreamer or
// the system's error number where they say why.
struct SongFailureReason {
  lyrics::Code code;
  const char* words = "";  // part of the report's text
  int system_error = 0;
};

// The error names the song (kSongFailed, a path ending in song: the decoder
// names a song by its file name) and, innermost, the reason.
inline void ExpectSongFailure(const lyrics::Error& error, const std::string& song,
                              const SongFailureReason& reason) {
  const lyrics::Report& report = error.report();
  SCOPED_TRACE(testing::PrintToString(report));
  EXPECT_EQ(report.code, lyrics::Code::kSongFailed);
  EXPECT_TRUE(report.path.ends_with(song));
  const lyrics::Report& innermost = lyrics::Innermost(report);
  EXPECT_EQ(innermost.code, reason.code);
  EXPECT_NE(innermost.text.find(reason.words), std::string::npos);
  EXPECT_EQ(innermost.system_error, reason.system_error);
}

}  // namespace playback::fixtures
