#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace app {

using TextConversion = std::function<std::string(std::string_view)>;

// Converts a long text in pieces cut after line breaks, converted at once on
// the machine's cores and joined in order. For a conversion that never looks
// across a line break (OpenCC's dictionaries hold no line breaks) the result is
// that of one call on the whole text. convert must allow calls from several
// threads at once. Texts shorter than two pieces go through one call.
std::string ConvertInPieces(const TextConversion& convert, std::string_view text,
                            std::size_t min_piece_bytes = std::size_t{256} * 1024);

}  // namespace app
