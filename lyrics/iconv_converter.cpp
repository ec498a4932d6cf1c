#include "lyrics/iconv_converter.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace lyrics {
namespace {

iconv_t Native(void* handle) { return static_cast<iconv_t>(handle); }

const iconv_t kOpenFailed = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kConversionFailed = static_cast<std::size_t>(-1);

}  // namespace

void IconvConverter::Closer::operator()(void* handle) const { iconv_close(Native(handle)); }

IconvConverter::IconvConverter(const char* to, const char* from) {
  const iconv_t handle = iconv_open(to, from);
  if (handle == kOpenFailed) {
    throw Error(std::string("无法从 ") + from + " 转换到 " + to + "：" + std::strerror(errno));
  }
  handle_.reset(handle);
}

std::string IconvConverter::Convert(std::string_view input) {
  iconv(Native(handle_.get()), nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(input.data());  // iconv's signature; it only reads
  std::size_t in_left = input.size();
  std::string output(input.size() * 3 / 2 + 16, '\0');
  std::size_t used = 0;
  for (;;) {
    char* out = output.data() + used;
    std::size_t out_left = output.size() - used;
    const std::size_t result = iconv(Native(handle_.get()), &in, &in_left, &out, &out_left);
    used = out - output.data();
    if (result != kConversionFailed) break;
    if (errno != E2BIG) {
      const char* reason = errno == EINVAL ? "文本在一个字符中间结束" : "含有无法转换的字符";
      throw ConversionError(reason, static_cast<std::size_t>(in - input.data()));
    }
    output.resize(output.size() * 2);
  }
  output.resize(used);
  return output;
}

}  // namespace lyrics
