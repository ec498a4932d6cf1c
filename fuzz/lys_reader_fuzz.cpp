// Reads arbitrary text as LYS: see format_reader_check.h for what must hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/lys_format.h"
#include "fuzz/format_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  formats::CheckReader({reinterpret_cast<const char*>(data), size}, formats::ReadLys, formats::WriteLys);
  return 0;
}
