#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "formats/format_registry.h"
#include "formats/time_check.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lyric_lines.h"

class QPlainTextEdit;

namespace app {

class Prompts;
class Settings;
class TimeProblemList;

// The window's commands for the other lyric formats: 文件 → 导出为 ▸,
// 编辑 → 检查时间 and 设置 → 导出行尾…. Failures throw for the window's one
// error guard.
class LyricFormatCommands : public QObject {
  Q_OBJECT

 public:
  // What the commands need of the window.
  struct Sheet {
    std::function<lyrics::LrcHeader()> header;
    // The lines as a save writes them.
    std::function<lyrics::SheetLines()> lines;
    // The song's length when one is loaded.
    std::function<std::optional<std::int64_t>()> song_end_ms;
  };

  // editor: the sheet the list's rows lead to.
  LyricFormatCommands(Sheet sheet, QPlainTextEdit& editor, Prompts& prompts, Settings& settings, QWidget* parent);

  void Export(formats::LyricFormat format);
  // The list of problems, showing that there are none when there are none.
  void CheckTimes();
  void EditLineEndCap();

  // How long the problem list waits after an edit before it checks again.
  static constexpr int kRecheckDelayMs = 300;

 private:
  std::vector<formats::TimeProblem> Problems() const;

  Sheet sheet_;
  Prompts& prompts_;
  Settings& settings_;
  QWidget* parent_;
  TimeProblemList* problem_list_;
  QTimer recheck_;
};

}  // namespace app
