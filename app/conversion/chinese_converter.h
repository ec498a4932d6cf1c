#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lyrics/error.h"

namespace opencc {
class SimpleConverter;
}

namespace app {

// A conversion that could not run, such as a missing OpenCC configuration
// (kConverterConfigMissing, kConverterNulCharacter, kConversionFailed).
class ConversionError : public lyrics::Error {
 public:
  using lyrics::Error::Error;
};

// Simplified <-> Traditional Chinese through OpenCC. Each direction loads its
// configuration on first use and keeps it, so start-up pays for neither.
class ChineseConverter {
 public:
  // Configuration names as OpenCC resolves them (a bare name is looked up in
  // OpenCC's data directory).
  explicit ChineseConverter(std::string simplified_to_traditional = "s2t.json",
                            std::string traditional_to_simplified = "t2s.json");
  ~ChineseConverter();
  ChineseConverter(const ChineseConverter&) = delete;
  ChineseConverter& operator=(const ChineseConverter&) = delete;

  // UTF-8 in, UTF-8 out. Throw ConversionError when the configuration is missing
  // or the text holds U+0000, where OpenCC would stop.
  std::string GBChs2Cht(std::string_view text);
  std::string GBCht2Chs(std::string_view text);

 private:
  struct Direction {
    std::string config;
    std::unique_ptr<opencc::SimpleConverter> converter;
  };
  static std::string Convert(Direction& direction, std::string_view text);

  Direction to_traditional_;
  Direction to_simplified_;
};

}  // namespace app
