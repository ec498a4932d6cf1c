/*
 * Turns a song tag error into one translated message: Reason words the cause by error code, and
 * SongErrorText sets it after the song's path.
 */
#include "app/song_tags/song_error_text.h"

#include <QCoreApplication>

#include <cstring>

#include "app/base/qt_compat.h"
#include "app/language/core_text.h"
#include "tags/song_error.h"

namespace app {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP calls, which only mark a text for
// extraction and return it unchanged; with another context the lookup would miss its translation.
QString Tr(const char* text) { return QCoreApplication::translate("SongTags", text); }

QString SystemReason(int error_number) { return QString::fromLocal8Bit(std::strerror(error_number)); }

QString Reason(const tags::SongError& error) {
  switch (error.code()) {
    case tags::SongErrorCode::kUnsupportedFormat:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "Tarvelo 不能读写这种文件的标签"));
    case tags::SongErrorCode::kFileRefused:
      return error.cause ? CoreText(*error.cause) : QString();
    case tags::SongErrorCode::kForeignOwner:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "歌曲属于用户 %1、组 %2，写入后的文件无法保留这个所有者和组，歌曲未改动"))
          .arg(error.owner)
          .arg(error.group);
    case tags::SongErrorCode::kNotAudio:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "内容不是这种格式的歌曲，或已损坏，歌曲未改动"));
    case tags::SongErrorCode::kTruncated:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "文件不完整（在格式所说的结尾之前就结束了），歌曲未改动"));
    case tags::SongErrorCode::kWriteFailed:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "写入失败（%1），歌曲未改动")).arg(SystemReason(error.error_number));
    case tags::SongErrorCode::kNotVerified:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "写入的副本读回时与写入的内容不符，歌曲未改动"));
    // Unlike the failures above that report the song unchanged, this one comes after the song has
    // been written.
    case tags::SongErrorCode::kFolderNotSynced:
      return Tr(QT_TRANSLATE_NOOP("SongTags", "歌曲已写入，但其所在文件夹未能写入磁盘（%1）")).arg(SystemReason(error.error_number));
  }
  return {};
}

}  // namespace

QString SongErrorText(const tags::SongError& error) {
  // Both values go in with a single arg() call, so a path that contains %2 is shown as it is; with
  // chained calls the reason would land inside the path.
  return Tr(QT_TRANSLATE_NOOP("SongTags", "无法处理歌曲“%1”的标签：%2")).arg(ToQt(error.path().string()), Reason(error));
}

}  // namespace app
