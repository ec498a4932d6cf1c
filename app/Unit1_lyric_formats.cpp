// The window's side of the other lyric formats: export, the time check, and
// the encoding a save chose.

#include <QStatusBar>

#include <optional>

#include "app/Unit1.h"
#include "app/lyric_formats/lyric_format_commands.h"
#include "app/base/status_note.h"
#include "app/sheet/sheet_text.h"

using app::kNoteMs;

void TForm1::CreateLyricFormats() {
  app::LyricFormatCommands::Sheet sheet{
      [this] { return Header(); },
      [this] { return stand_ins_.Restore(app::SheetLinesOf(*RichEdit1)); },
      [this]() -> std::optional<std::int64_t> {
        // A stream whose length is not known yet reports 0: no end to keep to.
        if (!transport_.MusicChosen() || transport_.LengthMs() <= 0) return std::nullopt;
        return transport_.LengthMs();
      }};
  lyric_formats_ = new app::LyricFormatCommands(std::move(sheet), *RichEdit1, *prompts_, settings_, this);
}

void TForm1::ExportSrtClick() { lyric_formats_->Export(formats::LyricFormat::kSrt); }
void TForm1::ExportAssClick() { lyric_formats_->Export(formats::LyricFormat::kAss); }
void TForm1::ExportTtmlClick() { lyric_formats_->Export(formats::LyricFormat::kTtml); }
void TForm1::ExportYrcClick() { lyric_formats_->Export(formats::LyricFormat::kYrc); }
void TForm1::ExportQrcClick() { lyric_formats_->Export(formats::LyricFormat::kQrc); }
void TForm1::ExportLysClick() { lyric_formats_->Export(formats::LyricFormat::kLys); }
void TForm1::CheckTimesClick() { lyric_formats_->CheckTimes(); }
void TForm1::EditLineEndCapClick() { lyric_formats_->EditLineEndCap(); }

// GBK is what many older Chinese LRC files use, and what many players
// (ffmpeg, mpv, web players) cannot read: the first such save of a run says so.
void TForm1::KeepSavedEncoding(lyrics::TextEncoding encoding) {
  encoding_ = encoding;
  if (encoding != lyrics::TextEncoding::kGb18030 || gbk_note_shown_) return;
  StatusBar1->showMessage(tr("已按 GBK/GB18030 保存：许多播放器（ffmpeg、mpv、网页播放器）只读 UTF-8 的 LRC。"), kNoteMs);
  gbk_note_shown_ = true;
}
