/*
 * Converts or checks a lyric file from the command line, without a window. Both functions return a
 * status number and turn an exception from their work into one line on the error stream, so
 * callers need no guard of their own. Input is read by ReadLyricFile, except that the check splits
 * an .lrc file itself.
 */
#include "app/lyric_formats/lyric_file_commands.h"

#include <QCoreApplication>

#include <exception>
#include <string>

#include "app/base/qt_compat.h"
#include "app/language/core_text.h"
#include "app/lyric_formats/time_problem_text.h"
#include "formats/format_registry.h"
#include "formats/time_check.h"
#include "lyrics/error.h"
#include "lyrics/file_io.h"
#include "lyrics/lyric_lines.h"
#include "lyrics/text_encoding.h"

namespace app {
namespace {

constexpr int kConversionFailed = 1;
constexpr int kProblemsFound = 1;
// Differs from kProblemsFound, so that a script can tell a file with bad times from one that could
// not be read.
constexpr int kCheckFailed = 2;

void PrintLine(std::FILE* stream, const QString& text) {
  // The converted bytes are a temporary that lives until the end of this statement, long enough
  // for fputs to use the pointer.
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// The file's lyrics; what does not read is named with the file.
formats::ReadLyrics ReadLyricFile(const QString& path) {
  // Read outside the try, so an error from the file access passes on as it is. Only errors in
  // understanding the bytes are wrapped with the path below.
  const std::string bytes = lyrics::ReadFileBytes(ToPath(path));
  try {
    const std::optional<formats::LyricFormat> named = formats::FormatOfFileName(FromQt(path));
    return formats::ReadLyricsBytes(bytes, named ? *named : formats::SniffFormat(bytes));
  } catch (const lyrics::Error& e) {
    throw lyrics::Error({.code = lyrics::Code::kCannotLoad, .path = FromQt(path), .reasons = {e.report()}});
  }
}

// The lines the check reads: an LRC's own, another format's as LRC.
lyrics::SheetLines LinesToCheck(const QString& path) {
  // An .lrc file is split directly, not read and written again, so a problem's line number is the
  // line in the user's file. The name alone decides: LRC text under another extension takes the
  // conversion path below.
  if (formats::FormatOfFileName(FromQt(path)) == formats::LyricFormat::kLrc) {
    const std::string bytes = lyrics::ReadFileBytes(ToPath(path));
    try {
      return lyrics::SplitLines(lyrics::DecodeText(bytes).utf8);
    } catch (const lyrics::Error& e) {
      throw lyrics::Error({.code = lyrics::Code::kCannotLoad, .path = FromQt(path), .reasons = {e.report()}});
    }
  }
  const formats::ReadLyrics read = ReadLyricFile(path);
  return lyrics::SplitLines(formats::WriteLyricsText(read.lyrics, formats::LyricFormat::kLrc, {}));
}

}  // namespace

int ConvertLyricsFile(const QString& in, const QString& out, std::FILE* errors) {
  // Settled before the input is opened, so an output name of no known format fails without any
  // reading or writing.
  const std::optional<formats::LyricFormat> out_format = formats::FormatOfFileName(FromQt(out));
  if (!out_format) {
    PrintLine(errors, QCoreApplication::translate("LyricFileCommands",
                                                  "无法转换为“%1”：扩展名须为 .lrc .srt .ass .ttml .yrc .qrc .lys 之一")
                          .arg(out));
    return kConversionFailed;
  }
  try {
    // Reading and conversion are complete before the write starts, so input that fails leaves an
    // existing output file untouched.
    const std::string text = formats::WriteLyricsText(ReadLyricFile(in).lyrics, *out_format, {});
    lyrics::WriteFileAtomically(ToPath(out), lyrics::EncodeText(text, lyrics::TextEncoding::kUtf8));
  } catch (const std::exception& e) {
    PrintLine(errors, CoreText(lyrics::ReportOf(e)));
    return kConversionFailed;
  }
  return 0;
}

int CheckLyricsFile(const QString& file, std::FILE* output, std::FILE* errors) {
  lyrics::SheetLines lines;
  try {
    lines = LinesToCheck(file);
  } catch (const std::exception& e) {
    PrintLine(errors, CoreText(lyrics::ReportOf(e)));
    return kCheckFailed;
  }
  // No song is loaded here, so the check gets no song end to hold the times against.
  const std::vector<formats::TimeProblem> problems = formats::CheckTimes(lines, std::nullopt);
  for (const formats::TimeProblem& problem : problems) PrintLine(output, TimeProblemText(problem));
  return problems.empty() ? 0 : kProblemsFound;
}

}  // namespace app
