// The window's side of the lyric formats: the encoding a save chose.

#include <QStatusBar>

#include "app/Unit1.h"

namespace {

// How long a note covers the status panels.
constexpr int kNoteMs = 15'000;

}  // namespace

// GBK is what many older Chinese LRC files use, and what many players
// (ffmpeg, mpv, web players) cannot read: the first such save of a run says so.
void TForm1::KeepSavedEncoding(lyrics::TextEncoding encoding) {
  encoding_ = encoding;
  if (encoding != lyrics::TextEncoding::kGb18030 || gbk_note_shown_) return;
  StatusBar1->showMessage(tr("已按 GBK/GB18030 保存：许多播放器（ffmpeg、mpv、网页播放器）只读 UTF-8 的 LRC。"), kNoteMs);
  gbk_note_shown_ = true;
}
