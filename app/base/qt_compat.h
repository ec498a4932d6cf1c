#pragma once

// The one place where Qt strings meet the UTF-8 std::string of lyrics/ and playback/.

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

inline QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQt(const QString& text) { return text.toStdString(); }

// File names are kept as UTF-8 bytes, as Linux file systems take them.
inline std::filesystem::path ToPath(const QString& file_name) {
  return std::filesystem::path(FromQt(file_name));
}

}  // namespace app
