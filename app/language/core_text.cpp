/*
 * Turns a Report into words in the current language. CoreText picks a pattern by the report's
 * code, Fill translates it, and FillArguments puts the values in. Reports nest: a report's reasons
 * are worded by calling CoreText again, and the result becomes an argument of the outer sentence.
 * The meaning of number, second_number, name and text depends on the code, so a case must read
 * them as its code fills them. Nothing is cached, so a report worded after a language switch comes
 * out in the new language.
 */
#include "app/language/core_text.h"

#include <QCoreApplication>

#include <cstring>

#include "app/base/qt_compat.h"

namespace app {
namespace {

using lyrics::Code;
using lyrics::Report;

// Each source text is marked where it is used, so lupdate finds it.
QString Tr(const char* source) { return QCoreApplication::translate("CoreText", source); }

// The pattern is looked up before it is filled, since a filled text would match no source in the
// translation. Arguments go in as given; words among them that need translating must be translated
// by the caller.
QString Fill(const char* source, const QStringList& arguments) { return FillArguments(Tr(source), arguments); }

QString Number(std::int64_t number) { return QString::number(number); }

// strerror takes its language from the process's C locale, not from the installed translators, so
// these words can differ in language from the sentence around them.
QString SystemWords(int error_number) { return ToQt(std::strerror(error_number)); }

// Uses the first reason and ignores others. With no reason the result is empty, and the outer
// sentence then ends after its colon.
QString Reason(const Report& report) { return report.reasons.empty() ? QString() : CoreText(report.reasons.front()); }

QString ByteOffset(std::int64_t offset) { return Fill(QT_TRANSLATE_NOOP("CoreText", "第 %1 字节"), {Number(offset)}); }

// At least four hexadecimal digits in upper case: 0x41 gives U+0041, and 0x1F600 gives U+1F600 in
// full.
QString CodePointName(std::int64_t code) { return QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper(); }

// kind is the untranslated source of the noun, marked by the caller with QT_TRANSLATE_NOOP. It is
// translated here, so a text that is already translated must not be passed.
QString NotRegularFile(const char* kind) {
  return Fill(QT_TRANSLATE_NOOP("CoreText", "是%1，不是普通文件"), {Tr(kind)});
}

// A character of the user's text, or the byte that is none.
QString NamedCharacter(const Report& report) {
  // A negative second_number means the text is a raw byte and has no code point to name. The text
  // must not be empty, because front() needs a first byte; the cast keeps bytes from 0x80 up from
  // counting as negative where char is signed.
  if (report.second_number < 0) {
    return QStringLiteral("0x%1").arg(static_cast<unsigned char>(report.text.front()), 2, 16, QLatin1Char('0')).toUpper();
  }
  return QStringLiteral("“%1” (%2)").arg(ToQt(report.text), CodePointName(report.second_number));
}

// The first lines that cannot be saved, and how many there are in all.
QString LinesNotEncodable(const Report& report) {
  // Keeps the message readable for a long sheet: with 25 such lines the first 10 are worded and a
  // closing entry gives the total, 25. With exactly 10 there is no closing entry.
  constexpr std::size_t kLinesNamed = 10;
  QStringList lines;
  for (std::size_t i = 0; i < std::min(report.reasons.size(), kLinesNamed); ++i) lines << CoreText(report.reasons[i]);
  if (report.reasons.size() > kLinesNamed) {
    lines << Fill(QT_TRANSLATE_NOOP("CoreText", "……共 %1 行"), {Number(static_cast<std::int64_t>(report.reasons.size()))});
  }
  // The mark between entries is a translatable text itself, so a language can join the list with
  // its own punctuation.
  return Fill(QT_TRANSLATE_NOOP("CoreText", "有些行含有 %1 编码无法保存的字符：%2"),
              {ToQt(report.name), lines.join(Tr(QT_TRANSLATE_NOOP("CoreText", "；")))});
}

// A lyric file's reason, after the line it was found on where the report names one.
QString OnLine(const Report& report, const QString& reason) {
  // A number of 0 stands for no known line, and the reason is then returned without a prefix.
  if (report.number == 0) return reason;
  return Fill(QT_TRANSLATE_NOOP("CoreText", "第 %1 行：%2"), {Number(report.number), reason});
}

// Drops the fraction: 20971520 bytes give 20, but 5767168 bytes, which is 5.5 MiB, give 5. It
// therefore suits whole limits and not measured sizes.
QString Mib(std::int64_t bytes) { return Number(bytes >> 20); }

QString FolderMissing(const Report& report) {
  QString words = Fill(QT_TRANSLATE_NOOP("CoreText", "文件夹“%1”不存在（%2）"),
                       {ToQt(report.path), SystemWords(report.system_error)});
  // Each turn makes the sentence so far the first argument of the next one, so a chain of links is
  // told in the order of the reasons. The link's own path comes second and its target, held in
  // name, third.
  for (const Report& link : report.reasons) {
    words = Fill(QT_TRANSLATE_NOOP("CoreText", "%1，“%2”是指向“%3”的链接"), {words, ToQt(link.path), ToQt(link.name)});
  }
  return words;
}

// Qt's text document takes these for paragraph breaks.
QString SeparatorName(std::int64_t code) {
  // Every code other than U+2029 gets the wording for a noncharacter, so a further kind of
  // separator would need its own branch here.
  return code == 0x2029 ? Tr(QT_TRANSLATE_NOOP("CoreText", "段落分隔符")) : Tr(QT_TRANSLATE_NOOP("CoreText", "非字符"));
}

// The clauses of one line, each joined to the rest: "a；b；c" is "a；(b；c)".
QString SeparatorClauses(const std::vector<Report>& clauses, std::size_t from = 0) {
  if (from >= clauses.size()) return {};
  const QString first = CoreText(clauses[from]);
  // The last clause stands alone, so no separator trails behind it.
  if (from + 1 == clauses.size()) return first;
  // The pattern has places for two parts, hence the recursion, one level for each clause. Clauses
  // a, b and c are filled as a with the already joined "b；c".
  return Fill(QT_TRANSLATE_NOOP("CoreText", "%1；%2"), {first, SeparatorClauses(clauses, from + 1)});
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new code that lacks words here. When adding a case, keep the QT_TRANSLATE_NOOP mark around the
// literal: Tr receives a plain pointer, and lupdate would not find the text otherwise.
QString CoreText(const Report& report) {
  switch (report.code) {
    case Code::kCannotOpen: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法打开“%1”：%2"), {ToQt(report.path), Reason(report)});
    case Code::kCannotRead: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法读取“%1”：%2"), {ToQt(report.path), Reason(report)});
    case Code::kCannotLoad: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法载入“%1”：%2"), {ToQt(report.path), Reason(report)});
    case Code::kCannotSave: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法保存“%1”：%2"), {ToQt(report.path), Reason(report)});
    case Code::kSystemError: return SystemWords(report.system_error);
    case Code::kIsFolder: return Tr(QT_TRANSLATE_NOOP("CoreText", "是文件夹，不是文件"));
    case Code::kIsFifo: return NotRegularFile(QT_TRANSLATE_NOOP("CoreText", "命名管道 (FIFO)"));
    case Code::kIsCharacterDevice: return NotRegularFile(QT_TRANSLATE_NOOP("CoreText", "字符设备"));
    case Code::kIsBlockDevice: return NotRegularFile(QT_TRANSLATE_NOOP("CoreText", "块设备"));
    case Code::kIsSocket: return NotRegularFile(QT_TRANSLATE_NOOP("CoreText", "套接字"));
    case Code::kIsSpecialFile: return NotRegularFile(QT_TRANSLATE_NOOP("CoreText", "特殊文件"));
    case Code::kFileTooLarge:
      // number is the file's size and second_number the limit, both in bytes. A size of 22020096
      // with a limit of 20971520 reads as 21.0 MiB, 22020096 bytes and 20 MiB. The size has one
      // decimal so that a file slightly over the limit is less likely to show the same figure as
      // the limit.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "文件大小为 %1 MiB（%2 字节），超过歌词文件的上限 %3 MiB"),
                  {QString::asprintf("%.1f", static_cast<double>(report.number) / (1 << 20)), Number(report.number),
                   Mib(report.second_number)});
    case Code::kFileGrewTooLarge:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "文件在读取时超过了歌词文件的上限 %1 MiB"), {Mib(report.second_number)});
    case Code::kFolderMissing: return FolderMissing(report);
    case Code::kIsLinkTo:
      // Shares its source text with FolderMissing, so one translation serves both. The first place
      // is empty here, which makes the result begin with the comma, as a clause that continues a
      // sentence.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "%1，“%2”是指向“%3”的链接"), {QString(), ToQt(report.path), ToQt(report.name)});
    case Code::kNoWritePermission:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "没有写入这个文件的权限（%1），文件未改动"), {SystemWords(report.system_error)});
    case Code::kOwnerNotKept:
      // The owner and group appear as numeric ids; no lookup of their names is made.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "文件属于用户 %1、组 %2，保存后的文件无法保留这个所有者和组，文件未改动"),
                  {Number(report.number), Number(report.second_number)});
    case Code::kFolderNotFlushed:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "文件已写入，但其所在文件夹未能写入磁盘（%1）"), {SystemWords(report.system_error)});
    case Code::kConversionUnsupported:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "无法从 %1 转换到 %2：%3"),
                  {ToQt(report.name), ToQt(report.text), SystemWords(report.system_error)});
    case Code::kTextEndsMidCharacter: return Tr(QT_TRANSLATE_NOOP("CoreText", "文本在一个字符中间结束"));
    case Code::kUnconvertibleCharacter: return Tr(QT_TRANSLATE_NOOP("CoreText", "含有无法转换的字符"));
    case Code::kNulByte: return Tr(QT_TRANSLATE_NOOP("CoreText", "含有 NUL 字节，不是歌词文本"));
    case Code::kNulCharacterToSave:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "第 %1 行含有 NUL 字符 (U+0000)，请删除后再保存"), {Number(report.number)});
    case Code::kInvalidUtf8: return Fill(QT_TRANSLATE_NOOP("CoreText", "不是有效的 UTF-8 文本（%1）"), {ByteOffset(report.number)});
    case Code::kInvalidEncodedText:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "不是有效的 %1 文本（%2，%3）"),
                  {ToQt(report.name), ByteOffset(report.number), Reason(report)});
    case Code::kUnknownEncoding:
      // Two offsets for two attempts: number is where the text fails as UTF-8, second_number where
      // it fails as GB18030.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "无法识别文本编码：既不是 UTF-8（%1无效），也不是 GB18030/GBK（%2无效）"),
                  {ByteOffset(report.number), ByteOffset(report.second_number)});
    case Code::kCannotEncodeCharacter:
      // Here the code point is in number, because this report names no line. In kLineNotEncodable
      // below, number is the line and the code point moves to second_number.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "%1 无法以 %2 编码保存"),
                  {QStringLiteral("“%1” (%2)").arg(ToQt(report.text), CodePointName(report.number)), ToQt(report.name)});
    case Code::kLinesNotEncodable: return LinesNotEncodable(report);
    case Code::kLineNotEncodable:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "第 %1 行的%2"), {Number(report.number), NamedCharacter(report)});
    case Code::kCutShortLastCharacter:
      return Tr(QT_TRANSLATE_NOOP("CoreText", "文件的最后一个字符不完整（UTF-8 编码在字符中间截断），已显示为“�”(U+FFFD)，请检查最后一行。"));
    case Code::kSeparatorsOnLine:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "歌词第%1行：%2。"), {Number(report.number), SeparatorClauses(report.reasons)});
    case Code::kSeparatorShownAs:
      // number is the character in the lyrics and second_number the one displayed in its place, so
      // the two must not be swapped.
      return Fill(QT_TRANSLATE_NOOP("CoreText", "%1（%2）在编辑器中以 %3 代替显示，保存时写回原字符"),
                  {CodePointName(report.number), SeparatorName(report.number), CodePointName(report.second_number)});
    case Code::kSeparatorBreaksLine:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "%1（%2）会在编辑器中把这一行断成两行，这个字符将丢失"),
                  {CodePointName(report.number), SeparatorName(report.number)});
    case Code::kMoreSeparatorLines:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "另有%1行含有这类字符，处理相同。"), {Number(report.number)});
    case Code::kEncryptedQrc:
      return Tr(QT_TRANSLATE_NOOP("CoreText", "这是加密的 QRC 文件（QQ 音乐）：只能读取明文 XML 形式的 QRC"));
    case Code::kEncryptedKrc: return Tr(QT_TRANSLATE_NOOP("CoreText", "这是 KRC 文件（酷狗音乐），它总是加密的，无法读取"));
    case Code::kMalformedXml: return OnLine(report, Tr(QT_TRANSLATE_NOOP("CoreText", "不是格式正确的 XML")));
    case Code::kNotTtml: return Tr(QT_TRANSLATE_NOOP("CoreText", "这个 XML 文件不是 TTML（根元素不是 <tt>）"));
    case Code::kNotQrc: return Tr(QT_TRANSLATE_NOOP("CoreText", "这个 XML 文件不是 QRC（没有 LyricContent）"));
    case Code::kBadLyricTime: return OnLine(report, Tr(QT_TRANSLATE_NOOP("CoreText", "时间无法识别")));
    case Code::kBadLyricLine: return OnLine(report, Tr(QT_TRANSLATE_NOOP("CoreText", "这一行不是这种格式的歌词行")));
    case Code::kNoTimedLines: return Tr(QT_TRANSLATE_NOOP("CoreText", "文件中没有带时间的歌词"));
    // This pattern holds no words and so skips translation, but it still goes through
    // FillArguments, which leaves a percent sign in a path alone.
    case Code::kSongFailed: return FillArguments(QStringLiteral("%1: %2"), {ToQt(report.path), Reason(report)});
    case Code::kAudioOutputFailed:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "音频输出 \"%1\" 无法创建: %2"), {ToQt(report.name), ToQt(report.text)});
    case Code::kPlaybinMissing: return Tr(QT_TRANSLATE_NOOP("CoreText", "GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。"));
    case Code::kScaletempoMissing: return Tr(QT_TRANSLATE_NOOP("CoreText", "GStreamer 缺少 scaletempo 元件 (gstreamer1.0-plugins-good)。"));
    case Code::kBusWatchFailed: return Tr(QT_TRANSLATE_NOOP("CoreText", "无法接收 GStreamer 的消息 (bus watch)。"));
    case Code::kGStreamerInitFailed: return Fill(QT_TRANSLATE_NOOP("CoreText", "GStreamer 无法启动: %1"), {ToQt(report.text)});
    case Code::kGStreamerError: return ToQt(report.text);
    case Code::kMidiNeedsSoundFont:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "%1 播放 MIDI 需要 General MIDI 音色库 (SoundFont), 例如 Debian 软件包 timgm6mb-soundfont。"),
                  {ToQt(report.text)});
    case Code::kNotReadyInTime: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法在 %1 秒内准备好播放。"), {Number(report.number)});
    case Code::kStateChangeFailed: return Tr(QT_TRANSLATE_NOOP("CoreText", "无法切换播放状态。"));
    case Code::kSeekRefused: return Fill(QT_TRANSLATE_NOOP("CoreText", "无法定位到 %1 毫秒处。"), {Number(report.number)});
    case Code::kSeekFailed: return Fill(QT_TRANSLATE_NOOP("CoreText", "定位到 %1 毫秒处失败。"), {Number(report.number)});
    case Code::kNoSongOpen: return Tr(QT_TRANSLATE_NOOP("CoreText", "没有打开的歌曲。"));
    case Code::kRateNotPositive: return Tr(QT_TRANSLATE_NOOP("CoreText", "播放速度必须大于 0。"));
    case Code::kDecodePipelineFailed: return Tr(QT_TRANSLATE_NOOP("CoreText", "无法建立解码管道。"));
    case Code::kDecodeStartFailed: return Tr(QT_TRANSLATE_NOOP("CoreText", "无法开始解码。"));
    case Code::kDecodedSoundUnreadable: return Tr(QT_TRANSLATE_NOOP("CoreText", "无法读取解码后的声音。"));
    case Code::kUnexpected: return ToQt(report.text);
    case Code::kConverterConfigMissing:
      return Fill(QT_TRANSLATE_NOOP("CoreText", "简繁转换无法进行: 缺少 OpenCC 配置 %1 (%2)"), {ToQt(report.name), ToQt(report.text)});
    case Code::kConverterNulCharacter:
      return Tr(QT_TRANSLATE_NOOP("CoreText", "歌词中含有 NUL 字符 (U+0000)，无法转换；请删除后再试"));
    case Code::kConversionFailed: return Fill(QT_TRANSLATE_NOOP("CoreText", "简繁转换失败: %1"), {ToQt(report.text)});
  }
  // Reached when the code is none of those listed above; the caller then gets an empty text.
  return {};
}

// Scans the pattern once and never looks again at what it has inserted. A place is a percent sign
// and one digit, so %1 to %9 work and "%10" is read as %1 followed by 0. "%2-%1" with a and b
// gives "b-a"; "%3" with two arguments and "%0" are copied as they stand.
QString FillArguments(const QString& translated, const QStringList& arguments) {
  QString filled;
  for (qsizetype i = 0; i < translated.size(); ++i) {
    const QChar c = translated.at(i);
    if (c == QLatin1Char('%') && i + 1 < translated.size() && translated.at(i + 1).isDigit()) {
      const int index = translated.at(i + 1).digitValue() - 1;
      if (index >= 0 && index < arguments.size()) {
        filled += arguments.at(index);
        // Steps onto the digit; the loop's own increment then moves past it.
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

}  // namespace app
