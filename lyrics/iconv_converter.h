#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "lyrics/error.h"

namespace lyrics {

// Input that does not convert (kTextEndsMidCharacter, kUnconvertibleCharacter):
// offset is where the first bad or incomplete sequence starts.
class ConversionError : public Error {
 public:
  ConversionError(Code reason, std::size_t offset) : Error({.code = reason}), offset_(offset) {}
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

// One iconv handle, converting whole texts between two encodings named as
// iconv names them ("UTF-8", "GB18030"). Nothing is substituted or skipped.
class IconvConverter {
 public:
  // Throws Error kConversionUnsupported when iconv does not know the pair.
  IconvConverter(const char* to, const char* from);

  // Throws ConversionError for a character the target cannot hold, an invalid
  // sequence, or input that ends inside a sequence.
  std::string Convert(std::string_view input);

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, Closer> handle_;
};

}  // namespace lyrics
