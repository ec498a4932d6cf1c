// The window's side of the other lyric formats: export and the time check.

#include <optional>

#include "app/Unit1.h"
#include "app/lyric_formats/lyric_format_commands.h"
#include "app/files/lyric_session.h"

void TForm1::CreateLyricFormats() {
  app::LyricFormatCommands::Sheet sheet{
      [this] { return lyric_session_->Header(); },
      [this] { return lyric_session_->Lines(); },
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
