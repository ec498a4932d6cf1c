// Arbitrary bytes opened as a lyric file: the format is sniffed (encrypted
// QRC and KRC refused) and the bytes read in it, or refused with
// lyrics::Error; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/format_registry.h"
#include "lyrics/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const formats::LyricFormat format = formats::SniffFormat(bytes);
    formats::ReadLyricsBytes(bytes, format);
  } catch (const lyrics::Error&) {
  }
  return 0;
}
