/*
 * Splits a text at line breaks, converts the first piece on the calling thread and the others on
 * threads of their own, then joins the results in the order of the text. The number of pieces
 * depends on the cores and on the length of the text, and a count below two means one plain call.
 * The pieces are views into the caller's text, which must stay alive and unchanged until the call
 * returns. An exception from a conversion reaches the caller, but only after the started threads
 * have ended, because the futures of std::async wait when they are destroyed.
 */
#include "app/conversion/convert_in_pieces.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace app {
namespace {

// Pieces of about equal size, each ending after a line break but the last.
std::vector<std::string_view> Pieces(std::string_view text, std::size_t count) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t k = 1; k < count && start < text.size(); ++k) {
    // The search starts at the k-th equal share, or at start when a long line has already carried
    // the last piece beyond it. With 100 bytes, count 4 and line breaks at 60 and 80, k = 1
    // searches from 25 and cuts after 60, k = 2 searches from 61 instead of 50 and cuts after 80.
    const std::size_t line_break = text.find('\n', std::max(start, k * text.size() / count));
    // With no line break ahead the remainder becomes the last piece, so there can be fewer pieces
    // than count.
    if (line_break == std::string_view::npos) break;
    pieces.push_back(text.substr(start, line_break + 1 - start));
    start = line_break + 1;
  }
  // This piece is empty when the last cut fell right after the text's final line break, so the
  // conversion must accept an empty view. It also means the result has at least one piece, which
  // the call of front() relies on.
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

std::string ConvertInPieces(const TextConversion& convert, std::string_view text,
                            std::size_t min_piece_bytes) {
  // hardware_concurrency() may return 0 when the number is unknown, which then counts as one core.
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  // The inner max keeps a min_piece_bytes of 0 from dividing by zero. With the default of 256 KiB,
  // a text of 1 MiB on 8 cores gives min(8, 4) = 4 pieces, while 500 KiB gives 1 and is converted
  // in one call.
  const std::size_t count = std::min(cores, text.size() / std::max<std::size_t>(min_piece_bytes, 1));
  if (count < 2) return convert(text);

  const std::vector<std::string_view> pieces = Pieces(text, count);
  std::vector<std::future<std::string>> rest;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    // The async policy starts a thread now; the default policy could put the work off until get(),
    // one piece after another. Each task holds its own copy of convert, though whatever that copy
    // refers to is still shared between the threads.
    rest.push_back(std::async(std::launch::async, convert, pieces[i]));
  }
  std::string result = convert(pieces.front());
  // get() waits for its piece and rethrows what the conversion threw, and going through rest from
  // the front keeps the order of the text whichever thread ends first.
  for (std::future<std::string>& piece : rest) result += piece.get();
  return result;
}

}  // namespace app
