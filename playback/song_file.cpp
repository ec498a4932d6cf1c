#include "playback/song_file.h"

#include <filesystem>
#include <system_error>

#include "playback/playback_error.h"

namespace playback {

void RequireRegularFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    throw PlaybackError(path + ": 文件不存在。");
  }
  if (error) throw PlaybackError(path + ": " + error.message());
  if (status.type() != std::filesystem::file_type::regular) {
    throw PlaybackError(path + ": 不是普通文件 (文件夹、管道或设备无法作为歌曲打开)。");
  }
}

GCharPtr FileUri(const std::string& path) {
  GError* raw_error = nullptr;
  GCharPtr uri(gst_filename_to_uri(path.c_str(), &raw_error));
  ErrorPtr error(raw_error);
  if (!uri) throw PlaybackError(path + ": " + (error ? error->message : "invalid file name"));
  return uri;
}

}  // namespace playback
