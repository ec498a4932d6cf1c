#pragma once

#include <cstddef>
#include <cstdint>

#include "lyrics/error.h"
#include "lyrics/report.h"

namespace formats {

// A lyric file that does not read as its format: one of the lyric-format codes
// of lyrics::Code, with the line (from 1) where the code names one, else 0.
[[noreturn]] inline void ThrowFormatError(lyrics::Code code, std::size_t line = 0) {
  throw lyrics::Error({.code = code, .number = static_cast<std::int64_t>(line)});
}

}  // namespace formats
