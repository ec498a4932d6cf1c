#pragma once

#include <cstddef>
#include <exception>

namespace formats {

// Why a lyric file could not be read. The window words each code.
enum class FormatErrorCode {
  kEncryptedQrc,   // QQ Music's encrypted QRC: only the plain XML form is read
  kEncryptedKrc,   // Kugou's KRC, which is always encrypted
  kMalformedXml,   // TTML or QRC that is not well-formed XML (at line)
  kNotTtml,        // XML whose root is not <tt>
  kNotQrc,         // QRC XML without a LyricContent attribute
  kBadTime,        // a time that does not read (at line)
  kBadLine,        // a line that is none of the format's lines (at line)
  kNoTimedLines,   // nothing in the file carries a time
};

// A lyric file that does not read as its format. line counts from 1, and is
// 0 where the code names no line.
class FormatError : public std::exception {
 public:
  explicit FormatError(FormatErrorCode code, std::size_t line = 0) : code_(code), line_(line) {}

  FormatErrorCode code() const { return code_; }
  std::size_t line() const { return line_; }
  // For logs and test failures only; the window words the code itself.
  const char* what() const noexcept override { return "lyric format error"; }

 private:
  FormatErrorCode code_;
  std::size_t line_;
};

}  // namespace formats
