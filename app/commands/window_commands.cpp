// The window's command table: menus, toolbar images and the sheet's popup,
// laid out as the form's tables lay them out, with their default keys.
//
// Without a song the transport's commands are greyed out, as their toolbar
// images show: there is nothing to play. The keys pressed while timing (F2,
// Shift+F2, F3, F7, Shift+F7, F9) stay live and say that a song is missing.

#include <QtGlobal>

#include <array>

#include "app/commands/command_definition.h"

namespace app {
namespace {

using enum EntryKind;
using enum Condition;

// UserKeys stores a chosen key under the id of its command, so renaming an id here leaves the
// stored entry without a command and Problem() reports it. Order counts too: of two commands whose
// stored keys clash, the earlier entry keeps the key. A default key must stand in one entry alone,
// because Load() settles clashes of stored keys and not of two defaults. A submenu stands before
// the entries that name it in .menu or .popup, as "N35" does before "N20". C++ wants the
// designators in the order the fields are declared. QT_TRANSLATE_NOOP leaves captions
// untranslated, marked under the context "Commands".
constexpr std::array kCommands = std::to_array<CommandDefinition>({
    // 文件
    {.kind = kSubmenu, .id = "N1", .caption = QT_TRANSLATE_NOOP("Commands", "文件(&F)")},
    {.id = "N2", .caption = QT_TRANSLATE_NOOP("Commands", "新建"), .keys = "Ctrl+N", .menu = "N1"},
    {.id = "LRC1", .caption = QT_TRANSLATE_NOOP("Commands", "载入_LRC..."), .keys = "Ctrl+O", .menu = "N1",
     .image = {"Image7", 1, WindowIcon::kPage, 56, QT_TRANSLATE_NOOP("Commands", "载入LRC歌词")}},
    {.id = "MP31", .caption = QT_TRANSLATE_NOOP("Commands", "载入_MP3..."), .keys = "Ctrl+M", .menu = "N1",
     .image = {"Image3", 0, WindowIcon::kNote, 49, QT_TRANSLATE_NOOP("Commands", "载入MP3")}},
    {.kind = kSubmenu, .id = "RecentFiles", .caption = QT_TRANSLATE_NOOP("Commands", "最近打开"), .menu = "N1"},
    {.kind = kSeparator, .id = "N3", .menu = "N1"},
    {.id = "N4", .caption = QT_TRANSLATE_NOOP("Commands", "保存..."), .keys = "Ctrl+S", .menu = "N1"},
    {.id = "SaveInPlace", .caption = QT_TRANSLATE_NOOP("Commands", "保存到原文件"), .keys = "Ctrl+Shift+S", .menu = "N1"},
    {.kind = kSubmenu, .id = "SaveWordTimed", .caption = QT_TRANSLATE_NOOP("Commands", "另存为逐字格式…"),
     .menu = "N1"},
    {.id = "SaveInA2", .caption = QT_TRANSLATE_NOOP("Commands", "A2 格式 <mm:ss.xx>…"), .menu = "SaveWordTimed"},
    {.id = "SaveInEsLyric", .caption = QT_TRANSLATE_NOOP("Commands", "ESLyric 格式 [mm:ss.xx]…"),
     .menu = "SaveWordTimed"},
    {.id = "ExportPlainLrc", .caption = QT_TRANSLATE_NOOP("Commands", "导出普通 LRC…"), .menu = "N1"},
    {.kind = kSubmenu, .id = "ExportAs", .caption = QT_TRANSLATE_NOOP("Commands", "导出为"), .menu = "N1"},
    {.id = "ExportSrt", .caption = QT_TRANSLATE_NOOP("Commands", "SRT 字幕 (.srt)…"), .menu = "ExportAs"},
    {.id = "ExportAss", .caption = QT_TRANSLATE_NOOP("Commands", "ASS 卡拉OK字幕 (.ass)…"), .menu = "ExportAs"},
    {.id = "ExportTtml", .caption = QT_TRANSLATE_NOOP("Commands", "TTML，Apple Music 与 AMLL (.ttml)…"),
     .menu = "ExportAs"},
    {.id = "ExportYrc", .caption = QT_TRANSLATE_NOOP("Commands", "YRC，网易云音乐 (.yrc)…"), .menu = "ExportAs"},
    {.id = "ExportQrc", .caption = QT_TRANSLATE_NOOP("Commands", "QRC，QQ 音乐 (.qrc)…"), .menu = "ExportAs"},
    {.id = "ExportLys", .caption = QT_TRANSLATE_NOOP("Commands", "LYS，Lyricify Syllable (.lys)…"),
     .menu = "ExportAs"},
    {.kind = kSeparator, .id = "SongTagsSeparator", .menu = "N1"},
    {.id = "ReadEmbeddedLyrics", .caption = QT_TRANSLATE_NOOP("Commands", "从歌曲读取歌词"), .menu = "N1"},
    {.id = "EmbedLyrics", .caption = QT_TRANSLATE_NOOP("Commands", "写入歌曲标签…"), .menu = "N1"},
    {.kind = kSeparator, .id = "N5", .menu = "N1"},
    {.id = "N6", .caption = QT_TRANSLATE_NOOP("Commands", "退出(&x)"), .menu = "N1"},

    // 编辑, and the sheet's popup, which follows its first part
    {.kind = kSubmenu, .id = "N7", .caption = QT_TRANSLATE_NOOP("Commands", "编辑(&E)")},
    {.id = "N8", .caption = QT_TRANSLATE_NOOP("Commands", "撤销(&U)"), .keys = "Ctrl+Z", .menu = "N7",
     .popup = {kPopupMenu, "N31"}},
    {.kind = kSeparator, .id = "N9", .menu = "N7", .popup = {kPopupMenu, "N32"}},
    {.id = "N10", .caption = QT_TRANSLATE_NOOP("Commands", "复制(&C)"), .keys = "Ctrl+C", .menu = "N7",
     .popup = {kPopupMenu, "C1"}},
    {.id = "T1", .caption = QT_TRANSLATE_NOOP("Commands", "剪切(&T)"), .keys = "Ctrl+X", .menu = "N7",
     .popup = {kPopupMenu, "T2"}},
    {.id = "V1", .caption = QT_TRANSLATE_NOOP("Commands", "粘贴(&V)"), .keys = "Ctrl+V", .menu = "N7",
     .popup = {kPopupMenu, "V2"}},
    {.kind = kSeparator, .id = "N11", .menu = "N7", .popup = {kPopupMenu, "N33"}},
    {.id = "N40", .caption = QT_TRANSLATE_NOOP("Commands", "当前日期和时间"), .popup = {kPopupMenu}},
    {.id = "A1", .caption = QT_TRANSLATE_NOOP("Commands", "全选(&A)"), .keys = "Ctrl+A", .menu = "N7",
     .popup = {kPopupMenu, "A2"}},
    {.kind = kSeparator, .id = "N12", .menu = "N7", .popup = {kPopupMenu, "N34"}},
    {.kind = kSubmenu, .id = "N35", .caption = QT_TRANSLATE_NOOP("Commands", "媒体"), .menu = kPopupMenu},
    {.id = "N13", .caption = QT_TRANSLATE_NOOP("Commands", "添加标签"), .keys = "F2", .menu = "N7",
     .image = {"Image4", 2, WindowIcon::kTag, 49, QT_TRANSLATE_NOOP("Commands", "添加标签")}, .needs = kSongLoaded},
    {.id = "N14", .caption = QT_TRANSLATE_NOOP("Commands", "删除标签"), .keys = "F3", .menu = "N7",
     .image = {"Image2", 3, WindowIcon::kTagDelete, 56, QT_TRANSLATE_NOOP("Commands", "删除标签")},
     .needs = kSongLoadedOrWordMode},
    {.id = "N15", .caption = QT_TRANSLATE_NOOP("Commands", "清除所有标签"), .keys = "F4", .menu = "N7"},
    {.id = "WordMode", .caption = QT_TRANSLATE_NOOP("Commands", "逐字模式"), .keys = "F8", .menu = "N7",
     .checked = kWordModeOn},
    {.id = "ReStamp", .caption = QT_TRANSLATE_NOOP("Commands", "重新打标签"), .keys = "Shift+F2", .menu = "N7",
     .needs = kSongLoaded},
    {.id = "NudgeEarlier", .caption = QT_TRANSLATE_NOOP("Commands", "提前0.1秒"), .keys = "Alt+Left", .menu = "N7"},
    {.id = "NudgeLater", .caption = QT_TRANSLATE_NOOP("Commands", "推后0.1秒"), .keys = "Alt+Right", .menu = "N7"},
    {.id = "NudgeEarlierFine", .caption = QT_TRANSLATE_NOOP("Commands", "提前0.01秒"), .keys = "Alt+Shift+Left",
     .menu = "N7"},
    {.id = "NudgeLaterFine", .caption = QT_TRANSLATE_NOOP("Commands", "推后0.01秒"), .keys = "Alt+Shift+Right",
     .menu = "N7"},
    {.kind = kSeparator, .menu = "N7"},
    {.id = "ShiftTimes", .caption = QT_TRANSLATE_NOOP("Commands", "平移时间…"), .keys = "Ctrl+T", .menu = "N7"},
    {.id = "SortByTime", .caption = QT_TRANSLATE_NOOP("Commands", "按时间排序"), .menu = "N7"},
    {.id = "CheckTimes", .caption = QT_TRANSLATE_NOOP("Commands", "检查时间"), .menu = "N7"},
    {.kind = kSeparator, .menu = "N7"},
    {.id = "PasteTranslation", .caption = QT_TRANSLATE_NOOP("Commands", "粘贴翻译…"), .menu = "N7"},
    {.id = "RemoveTranslation", .caption = QT_TRANSLATE_NOOP("Commands", "删除翻译"), .menu = "N7"},
    {.id = "AddRomanization", .caption = QT_TRANSLATE_NOOP("Commands", "生成拼音"), .menu = "N7"},

    // 编码
    {.kind = kSubmenu, .id = "N16", .caption = QT_TRANSLATE_NOOP("Commands", "编码(&G)")},
    {.id = "N17", .caption = QT_TRANSLATE_NOOP("Commands", "简体中文>>繁体中文"), .menu = "N16"},
    {.id = "N18", .caption = QT_TRANSLATE_NOOP("Commands", "繁体中文>>简体中文"), .menu = "N16"},
    {.kind = kSeparator, .id = "N27", .menu = "N16"},
    {.kind = kSubmenu, .id = "N28", .caption = QT_TRANSLATE_NOOP("Commands", "语言"), .menu = "N16"},
    {.id = "N29", .caption = QT_TRANSLATE_NOOP("Commands", "简体中文"), .menu = "N28",
     .checked = kSimplifiedChinese, .exclusive = true},
    {.id = "N30", .caption = QT_TRANSLATE_NOOP("Commands", "繁体中文"), .menu = "N28",
     .checked = kTraditionalChinese, .exclusive = true},
    {.id = "English1", .caption = QT_TRANSLATE_NOOP("Commands", "English"), .menu = "N28", .checked = kEnglish,
     .exclusive = true},

    // 媒体
    {.kind = kSubmenu, .id = "N19", .caption = QT_TRANSLATE_NOOP("Commands", "媒体(&M)")},
    {.id = "N20", .caption = QT_TRANSLATE_NOOP("Commands", "播放"), .keys = "Ctrl+Alt+P", .menu = "N19",
     .popup = {"N35", "N36"}, .image = {"Image1", 4, WindowIcon::kPlay, 56, QT_TRANSLATE_NOOP("Commands", "播放/暂停")},
     .enabled = kSongLoaded},
    {.id = "N21", .caption = QT_TRANSLATE_NOOP("Commands", "停止"), .keys = "Ctrl+Alt+S", .menu = "N19",
     .popup = {"N35", "N37"}, .image = {"Image5", 5, WindowIcon::kStop, 56, QT_TRANSLATE_NOOP("Commands", "停止")},
     .enabled = kSongLoaded},
    {.kind = kSeparator, .id = "N22", .menu = "N19"},
    {.id = "N10001", .caption = QT_TRANSLATE_NOOP("Commands", "快进3秒"), .keys = "F5", .menu = "N19",
     .popup = {"N35", "N38"}, .enabled = kSongLoaded},
    {.id = "N10002", .caption = QT_TRANSLATE_NOOP("Commands", "快退3秒"), .keys = "F6", .menu = "N19",
     .popup = {"N35", "N39"}, .enabled = kSongLoaded},
    {.kind = kSeparator, .id = "N23", .menu = "N19"},
    {.id = "N24", .caption = QT_TRANSLATE_NOOP("Commands", "测试同步"), .keys = "F9", .menu = "N19",
     .needs = kSongLoadedOrPreviewOn, .checked = kPreviewOn},
    {.id = "ShowWaveform", .caption = QT_TRANSLATE_NOOP("Commands", "显示波形"), .menu = "N19",
     .checked = kWaveformShown},
    {.id = "ShowSpectrogram", .caption = QT_TRANSLATE_NOOP("Commands", "显示频谱"), .menu = "N19",
     .checked = kSpectrogramShown},
    {.kind = kSeparator, .menu = "N19"},
    {.id = "ReplayLine", .caption = QT_TRANSLATE_NOOP("Commands", "重播本行"), .keys = "F7", .menu = "N19",
     .needs = kSongLoaded},
    {.id = "ReplayLineAbove", .caption = QT_TRANSLATE_NOOP("Commands", "重播上一行"), .keys = "Shift+F7",
     .menu = "N19", .needs = kSongLoaded},
    {.kind = kSeparator, .menu = "N19"},
    {.id = "SpeedDown", .caption = QT_TRANSLATE_NOOP("Commands", "减速"), .keys = "Alt+Down", .menu = "N19"},
    {.id = "SpeedUp", .caption = QT_TRANSLATE_NOOP("Commands", "加速"), .keys = "Alt+Up", .menu = "N19"},
    {.id = "NormalSpeed", .caption = QT_TRANSLATE_NOOP("Commands", "正常速度"), .keys = "Alt+0", .menu = "N19"},
    {.kind = kSeparator, .menu = "N19"},
    {.id = "CalibrateLag", .caption = QT_TRANSLATE_NOOP("Commands", "校准按键延迟…"), .menu = "N19"},
    {.id = "SnapToOnsets", .caption = QT_TRANSLATE_NOOP("Commands", "吸附到起音"), .menu = "N19",
     .checked = kSnappingOn},

    // 视图
    {.kind = kSubmenu, .id = "ViewMenu", .caption = QT_TRANSLATE_NOOP("Commands", "视图(&V)")},
    {.id = "ZoomIn", .caption = QT_TRANSLATE_NOOP("Commands", "放大文字"), .keys = "Ctrl+=, Ctrl++", .menu = "ViewMenu"},
    {.id = "ZoomOut", .caption = QT_TRANSLATE_NOOP("Commands", "缩小文字"), .keys = "Ctrl+-", .menu = "ViewMenu"},
    {.id = "ResetZoom", .caption = QT_TRANSLATE_NOOP("Commands", "文字原始大小"), .keys = "Ctrl+0", .menu = "ViewMenu"},
    {.kind = kSeparator, .menu = "ViewMenu"},
    {.id = "ShowLineNumbers", .caption = QT_TRANSLATE_NOOP("Commands", "显示行号"), .menu = "ViewMenu",
     .checked = kLineNumbersShown},
    {.id = "ShowCompanions", .caption = QT_TRANSLATE_NOOP("Commands", "显示翻译和拼音"), .menu = "ViewMenu",
     .checked = kCompanionsShown},

    // 设置
    {.kind = kSubmenu, .id = "SettingsMenu", .caption = QT_TRANSLATE_NOOP("Commands", "设置(&S)")},
    {.id = "EditShortcuts", .caption = QT_TRANSLATE_NOOP("Commands", "快捷键…"), .menu = "SettingsMenu"},
    {.id = "EditLineEndCap", .caption = QT_TRANSLATE_NOOP("Commands", "导出行尾…"), .menu = "SettingsMenu"},

    // 帮助
    {.kind = kSubmenu, .id = "N25", .caption = QT_TRANSLATE_NOOP("Commands", "帮助(&H)")},
    {.id = "ShowKeys", .caption = QT_TRANSLATE_NOOP("Commands", "快捷键一览"), .keys = "F1", .menu = "N25"},
    {.kind = kSeparator, .menu = "N25"},
    {.id = "Y1", .caption = QT_TRANSLATE_NOOP("Commands", "关于(&Y)"), .menu = "N25"},
    {.kind = kSeparator, .id = "N26", .menu = "N25"},
    {.id = "Q1", .caption = QT_TRANSLATE_NOOP("Commands", "联系作者..."), .menu = "N25"},
});

}  // namespace

// The span points into the constexpr array, which lives as long as the program, so callers may
// keep it, or pointers to its entries, without copying. Its length follows from the initializer
// list, so an added entry needs no count changed here. Entries come in table order, submenus and
// separators among them, so a caller that wants commands alone has to look at kind.
std::span<const CommandDefinition> WindowCommands() { return kCommands; }

}  // namespace app
