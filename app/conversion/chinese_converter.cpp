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
      throw ConversionError("简繁转换无法进行: 缺少 OpenCC 配置 " + direction.config + " (" +
                            e.what() + ")");
    }
  }
  // OpenCC stops at a NUL and would drop everything after it.
  if (text.find('\0') != std::string_view::npos) {
    throw ConversionError("歌词中含有 NUL 字符 (U+0000)，无法转换；请删除后再试");
  }
  try {
    return direction.converter->Convert(text.data(), text.size());
  } catch (const std::exception& e) {
    throw ConversionError(std::string("简繁转换失败: ") + e.what());
  }
}

}  // namespace app
