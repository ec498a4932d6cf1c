#include "app/conversion/chinese_converter.h"

#include <opencc/SimpleConverter.hpp>

namespace app {

ChineseConverter::ChineseConverter(std::string simplified_to_traditional,
                                   std::string traditional_to_simplified)
    : to_traditional_{std::move(simplified_to_traditional), nullptr},
      to_simplified_{std::move(traditional_to_simplified), nullptr} {}

ChineseConverter::~ChineseConverter() = default;

std::string ChineseConverter::GBChs2Cht(std::string_view text) {
  return Convert(to_traditional_, text);
}

std::string ChineseConverter::GBCht2Chs(std::string_view text) {
  return Convert(to_simplified_, text);
}

// OpenCC's own exception types do not match across the library boundary, so
// its failures are caught by the standard base.
std::string ChineseConverter::Convert(Direction& direction, std::string_view text) {
  if (!direction.converter) {
    try {
      direction.converter = std::make_unique<opencc::SimpleConverter>(direction.config);
    } catch (const std::exception& e) {
      throw ConversionError({.code = lyrics::Code::kConverterConfigMissing, .name = direction.config, .text = e.what()});
    }
  }
  // OpenCC stops at a NUL and would drop everything after it.
  if (text.find('\0') != std::string_view::npos) {
    throw ConversionError({.code = lyrics::Code::kConverterNulCharacter});
  }
  try {
    return direction.converter->Convert(text.data(), text.size());
  } catch (const std::exception& e) {
    throw ConversionError({.code = lyrics::Code::kConversionFailed, .text = e.what()});
  }
}

}  // namespace app
