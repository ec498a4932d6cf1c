#include "app/language/core_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <vector>

#include "app/base/qt_compat.h"

namespace app {
namespace {

// Every text lyrics/, playback/ and the converter make, as a pattern with %1…
// for what varies. The more particular pattern comes first; the last one splits
// a text that names its file before the reason.
// verbatim: the arguments shown as they are (file names, encoding names),
// never taken apart as texts of their own.
struct PatternSource {
  const char* text;
  const char* verbatim;
};

constexpr PatternSource kPatterns[] = {
    // The transport and the status bar.
    {QT_TRANSLATE_NOOP("CoreText", "暂停&G"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "播放&P"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "歌曲名:"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "歌曲名:  %1"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "当前播放长度:%1"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "歌曲总长度:%1"), ""},
    // Lyric files.
    {QT_TRANSLATE_NOOP("CoreText", "无法载入“%1”：%2"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "无法保存“%1”：%2"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "无法打开“%1”：%2"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "无法读取“%1”：%2"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "无法从 %1 转换到 %2：%3"), "12"},
    {QT_TRANSLATE_NOOP("CoreText", "文本在一个字符中间结束"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "含有无法转换的字符"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "第 %1 字节"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "含有 NUL 字节，不是歌词文本"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "第 %1 行含有 NUL 字符 (U+0000)，请删除后再保存"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "不是有效的 UTF-8 文本（%1）"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "不是有效的 %1 文本（%2，%3）"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "无法识别文本编码：既不是 UTF-8（%1无效），也不是 GB18030/GBK（%2无效）"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1 无法以 %2 编码保存"), "12"},
    {QT_TRANSLATE_NOOP("CoreText", "文件的最后一个字符不完整（UTF-8 编码在字符中间截断），已显示为“�”(U+FFFD)，请检查最后一行。"), ""},
    // Why a file cannot be read or written.
    {QT_TRANSLATE_NOOP("CoreText", "是文件夹，不是文件"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "是%1，不是普通文件"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "命名管道 (FIFO)"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "字符设备"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "块设备"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "套接字"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "特殊文件"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "文件大小为 %1 MiB（%2 字节），超过歌词文件的上限 %3 MiB"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "文件在读取时超过了歌词文件的上限 %1 MiB"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1，“%2”是指向“%3”的链接"), "23"},
    {QT_TRANSLATE_NOOP("CoreText", "文件夹“%1”不存在（%2）"), "12"},
    {QT_TRANSLATE_NOOP("CoreText", "没有写入这个文件的权限（%1），文件未改动"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "文件属于用户 %1、组 %2，保存后的文件无法保留这个所有者和组，文件未改动"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "文件已写入，但其所在文件夹未能写入磁盘（%1）"), "1"},
    // Playback.
    {QT_TRANSLATE_NOOP("CoreText", "音频输出 \"%1\" 无法创建: %2"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "GStreamer 缺少 playbin 元件 (gstreamer1.0-plugins-base)。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1 播放 MIDI 需要 General MIDI 音色库 (SoundFont), 例如 Debian 软件包 timgm6mb-soundfont。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法接收 GStreamer 的消息 (bus watch)。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "GStreamer 无法启动: %1"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法在 %1 秒内准备好播放。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法切换播放状态。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法定位到 %1 毫秒处。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "定位到 %1 毫秒处失败。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "没有打开的歌曲。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "GStreamer 缺少 scaletempo 元件 (gstreamer1.0-plugins-good)。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "播放速度必须大于 0。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "播放位置 2 秒没有前进：歌曲文件可能不完整或已损坏。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法建立解码管道。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法开始解码。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "无法读取解码后的声音。"), ""},
    // Simplified/Traditional conversion.
    {QT_TRANSLATE_NOOP("CoreText", "简繁转换无法进行: 缺少 OpenCC 配置 %1 (%2)"), "1"},
    {QT_TRANSLATE_NOOP("CoreText", "歌词中含有 NUL 字符 (U+0000)，无法转换；请删除后再试"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "简繁转换失败: %1"), ""},
    // Characters the editor cannot hold, named at load. A notice joins its
    // clauses with "；": split there only after every whole sentence above had
    // its chance, and before the clauses below would swallow the rest.
    {QT_TRANSLATE_NOOP("CoreText", "歌词第%1行：%2。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "另有%1行含有这类字符，处理相同。"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1；%2"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1（%2）会在编辑器中把这一行断成两行，这个字符将丢失"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "%1（%2）在编辑器中以 %3 代替显示，保存时写回原字符"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "段落分隔符"), ""},
    {QT_TRANSLATE_NOOP("CoreText", "非字符"), ""},
    {"%1: %2", "1"},
};

struct Pattern {
  PatternSource source;
  QRegularExpression matcher;
};

// "无法载入“%1”：%2" → ^无法载入“(.*?)”：(.*?)$
QRegularExpression MatcherFor(const QString& pattern) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d)"));
  QString expression = QStringLiteral("^");
  qsizetype from = 0;
  for (auto it = kPlaceholder.globalMatch(pattern); it.hasNext();) {
    const QRegularExpressionMatch placeholder = it.next();
    expression += QRegularExpression::escape(pattern.mid(from, placeholder.capturedStart() - from));
    expression += QStringLiteral("(.*?)");
    from = placeholder.capturedEnd();
  }
  expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
  return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> made;
    for (const PatternSource& source : kPatterns) made.push_back({source, MatcherFor(QString::fromUtf8(source.text))});
    return made;
  }();
  return patterns;
}

}  // namespace

QString TranslateCoreText(const QString& text) {
  for (const Pattern& pattern : Patterns()) {
    const QRegularExpressionMatch match = pattern.matcher.match(text);
    if (!match.hasMatch()) continue;
    QStringList arguments;
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
      const bool verbatim = std::strchr(pattern.source.verbatim, '0' + i) != nullptr;
      arguments << (verbatim ? match.captured(i) : TranslateCoreText(match.captured(i)));
    }
    return FillArguments(QCoreApplication::translate("CoreText", pattern.source.text), arguments);
  }
  return text;
}

QString TranslateCoreText(const std::string& text) { return TranslateCoreText(ToQt(text)); }

QString FillArguments(const QString& translated, const QStringList& arguments) {
  QString filled;
  for (qsizetype i = 0; i < translated.size(); ++i) {
    const QChar c = translated.at(i);
    if (c == QLatin1Char('%') && i + 1 < translated.size() && translated.at(i + 1).isDigit()) {
      const int index = translated.at(i + 1).digitValue() - 1;
      if (index >= 0 && index < arguments.size()) {
        filled += arguments.at(index);
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

}  // namespace app
