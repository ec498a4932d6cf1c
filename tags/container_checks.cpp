/*
 * Reads a few bytes at given offsets and compares them with the file's real size or with a frame's
 * sync pattern.
 */
#include "tags/container_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace tags {
namespace {

// A short read counts as failure, so a file too small for the header is not judged on zeros left
// in the array.
template <std::size_t N>
bool ReadAt(int fd, long long offset, std::array<unsigned char, N>& bytes) {
  return ::pread(fd, bytes.data(), N, offset) == static_cast<ssize_t>(N);
}

}  // namespace

std::optional<SongErrorCode> ChunkedFileProblem(int fd, ChunkedContainer container) {
  std::array<unsigned char, 8> header{};
  struct stat status;
  if (!ReadAt(fd, 0, header) || ::fstat(fd, &status) != 0) return SongErrorCode::kNotAudio;
  const std::uint32_t size =
      container == ChunkedContainer::kRiff
          ? header[4] | header[5] << 8 | header[6] << 16 | static_cast<std::uint32_t>(header[7]) << 24
          : static_cast<std::uint32_t>(header[4]) << 24 | header[5] << 16 | header[6] << 8 | header[7];
  // The size leaves out its own 8-byte chunk header, hence the + 8 below, summed in 64 bits so it
  // cannot wrap. With size 1002, a file of 1009 bytes passes as lacking the pad; one of 1008 is
  // truncated.
  if (size == 0 || size == 0xFFFFFFFF) return std::nullopt;
  // A chunk of odd size is padded to an even one, a pad some writers leave out at the end.
  if (std::int64_t{size} + 8 > status.st_size + 1) return SongErrorCode::kTruncated;
  return std::nullopt;
}

bool StartsWithAdtsFrame(int fd, long long offset) {
  std::array<unsigned char, 2> header{};
  // The mask ignores the version and protection bits: 0xF1 and 0xF9 both pass, while an MP3 layer
  // III byte such as 0xFB gives 0xF2 and fails.
  return ReadAt(fd, offset, header) && header[0] == 0xFF && (header[1] & 0xF6) == 0xF0;
}

}  // namespace tags
