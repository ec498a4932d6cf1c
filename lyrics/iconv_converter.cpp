/*
 * Converts whole texts through one iconv handle, opened once and reused. The constructor stores
 * the handle only after checking it, so Closer is not given the failure value. Convert grows its
 * output as needed and turns iconv's other errors into a ConversionError.
 */
#include "lyrics/iconv_converter.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace lyrics {
namespace {

iconv_t Native(void* handle) { return static_cast<iconv_t>(handle); }

// iconv_open signals failure with (iconv_t)-1, not a null handle.
bool OpenFailed(iconv_t handle) { return reinterpret_cast<std::intptr_t>(handle) == -1; }

constexpr std::size_t kConversionFailed = static_cast<std::size_t>(-1);

}  // namespace

void IconvConverter::Closer::operator()(void* handle) const { iconv_close(Native(handle)); }

IconvConverter::IconvConverter(const char* to, const char* from) {
  const iconv_t handle = iconv_open(to, from);
  if (OpenFailed(handle)) {
    throw Error({.code = Code::kConversionUnsupported, .name = from, .text = to, .system_error = errno});
  }
  handle_.reset(handle);
}

std::string IconvConverter::Convert(std::string_view input) {
  // Puts the handle back in its initial state, so an earlier call that threw midway leaves nothing
  // behind for this one.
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
      const Code reason = errno == EINVAL ? Code::kTextEndsMidCharacter : Code::kUnconvertibleCharacter;
      throw ConversionError(reason, static_cast<std::size_t>(in - input.data()));
    }
    // iconv has advanced in and in_left, so the next round goes on from there; used is an offset
    // because resizing may move the buffer.
    output.resize(output.size() * 2);
  }
  output.resize(used);
  return output;
}

}  // namespace lyrics
