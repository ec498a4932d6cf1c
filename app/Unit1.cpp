#include "app/Unit1.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "app/base/qt_compat.h"
#include "app/base/qt_prompts.h"
#include "app/base/status_note.h"
#include "app/calibration/lag_calibration.h"
#include "app/commands/command_guard.h"
#include "app/commands/command_table.h"
#include "app/commands/user_keys.h"
#include "app/conversion/convert_in_pieces.h"
#include "app/drafts/draft_recovery.h"
#include "app/files/file_drop.h"
#include "app/files/lyric_session.h"
#include "app/language/retranslation.h"
#include "app/player/playback_status.h"
#include "app/player/player_texts.h"
#include "app/preview/sync_preview.h"
#include "app/sheet/buffered_sheet.h"
#include "app/sheet/date_time_text.h"
#include "app/sheet/plain_text_sheet.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/sheet_writer.h"
#include "app/sheet/unsaved_changes.h"
#include "app/timing/onset_snapping.h"
#include "app/timing/word_mode.h"
#include "app/translation/companion_conversion.h"
#include "app/translation/companion_marks.h"
#include "app/translation/paired_sheet.h"
#include "app/waveform/waveform_view.h"
#include "lyrics/clock_text.h"
#include "lyrics/tag_commands.h"

namespace {

const QString kWindowCaption = QStringLiteral("Tarvelo");
using app::kNoteMs;

}  // namespace

TForm1::TForm1(std::string audio_sink, std::unique_ptr<app::Prompts> prompts, const app::DraftKeeping& drafts)
    : prompts_(prompts ? std::move(prompts) : std::make_unique<app::QtPrompts>(this, settings_)),
      transport_(clock_, std::move(audio_sink)) {
  setObjectName("Form1");
  CreateControls();
  CreateCommands();
  WirePlayback();
  CreateLyricSession();
  ShowCaption();
  lag_calibration_ = std::make_unique<app::LagCalibration>(*this, *prompts_, settings_, stamp_clock_,
                                                           *playback_status_, transport_);
  new app::FileDrop(*this, [this](const app::FilesToOpen& files) { OpenFiles(files); });
  FitToWorkArea();
  connect(screen(), &QScreen::availableGeometryChanged, this, &TForm1::FitToWorkArea);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::AnswerSessionEnd);
  // A log-off that was cancelled after all must not waive the question for
  // lyrics edited since.
  connect(RichEdit1->document(), &QTextDocument::contentsChanged, this,
          [this] { session_end_approved_ = false; });
  KeepDrafts(drafts);
  CreateSongTags();
  CreateTranslation();
  CreateLyricFormats();
  RichEdit1->setFocus();
}

TForm1::~TForm1() = default;

int TForm1::PlayState() const { return transport_.IsPlaying() ? 1 : 0; }

bool TForm1::PreviewOn() const { return preview_->On(); }

std::int64_t TForm1::PositionMs() const { return transport_.PositionMs(); }

void TForm1::OpenFiles(const app::FilesToOpen& files) {
  const bool has_lyrics = std::any_of(files.files.begin(), files.files.end(), [](const app::FileToOpen& file) {
    return file.kind == app::FileKind::kLyrics;
  });
  bool may_replace = true;
  app::RunGuarded(*prompts_, [&] { may_replace = !has_lyrics || lyric_session_->MayReplace(); });
  if (!may_replace) return;
  for (const app::FileToOpen& file : files.files) {
    app::RunGuarded(*prompts_, [&] {
      if (file.kind == app::FileKind::kLyrics) {
        lyric_session_->Open(file.path);
      } else {
        OpenMusic(file.path);
      }
    });
  }
  if (files.songs_passed_over > 0) {
    StatusBar1->showMessage(tr("一次给出了 %1 首歌曲，只载入了最后一首。").arg(files.songs_passed_over + 1), kNoteMs);
  }
  if (!files.unknown.isEmpty()) {
    prompts_->ShowError(tr("Tarvelo 只打开歌词 (%1) 和歌曲 (%2)，不能打开：\n%3")
                            .arg(app::FilterPatterns(app::FileKind::kLyrics),
                                 app::FilterPatterns(app::FileKind::kMusic), files.unknown.join('\n')));
  }
}

bool TForm1::FormCloseQuery() { return session_end_approved_ || lyric_session_->MayReplace(); }

void TForm1::N6Click() { close(); }
void TForm1::N8Click() { RichEdit1->undo(); }
void TForm1::N10Click() { RichEdit1->copy(); }
void TForm1::T1Click() { RichEdit1->cut(); }
void TForm1::V1Click() { RichEdit1->paste(); }
void TForm1::A1Click() { RichEdit1->selectAll(); }

void TForm1::N13Click() {
  const std::optional<std::int64_t> stamp_ms = stamp_clock_.StampMsNow();
  const std::string clock_text = stamp_ms ? lyrics::ClockText(*stamp_ms) : std::string();
  if (word_mode_->On()) {
    word_mode_->Stamp(stamp_ms);
  } else {
    app::SheetWriter writer(*RichEdit1);
    app::PlainTextSheet sheet(writer);
    app::PairedSheet pairs(sheet, *RichEdit1->document());
    lyrics::AddTag(pairs, stamp_ms.has_value(), clock_text);
  }
  if (stamp_ms) FocusSheetUnlessHidden();
}

void TForm1::N14Click() {
  if (word_mode_->On()) return word_mode_->RemoveLastTag();
  app::SheetWriter writer(*RichEdit1);
  app::PlainTextSheet sheet(writer, app::PlainTextSheet::CaretDown::kKeyToFocusedControl);
  app::PairedSheet pairs(sheet, *RichEdit1->document());
  lyrics::DeleteTag(pairs, true);
}

void TForm1::N15Click() {
  app::ChangeKeepingRoles(*RichEdit1->document(), [this] {
    app::SheetWriter writer(*RichEdit1);
    app::BufferedSheet sheet(writer);
    lyrics::ClearAllTags(sheet);
    sheet.WriteBack();
  });
  FocusSheetUnlessHidden();
}

void TForm1::N17Click() { ConvertSheet(&app::ChineseConverter::GBChs2Cht); }
void TForm1::N18Click() { ConvertSheet(&app::ChineseConverter::GBCht2Chs); }

void TForm1::N40Click() {
  app::AppendSheetLine(*RichEdit1, app::DateTimeText(QDateTime::currentDateTime(), QLocale()));
}

void TForm1::FollowPreview(std::int64_t position_ms) { preview_->Follow(position_ms); }

// Every caption, hint and status text again, in the language just chosen.
void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  app::Retranslate(this);
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool may_close = false;
  app::RunGuarded(*prompts_, [&] { may_close = FormCloseQuery(); });
  event->setAccepted(may_close);
  if (may_close) drafts_->Discard();
}

// Every report of the transport, in the order the window shows it.
void TForm1::FollowPlayback(const playback::PlaybackState& state, playback::PlaybackEvent event) {
  player_texts_->Show(state, event);
  playback_status_->ShowStalled(state.stalled);
  playback_status_->ShowAudioOutputMissing(state.no_audio_output);
  if (event == playback::PlaybackEvent::kChanged) playback_status_->ShowSpeed(state.rate);
  FollowPreview(state.position_ms);
}

// A song came or went (a failed load leaves none): the commands follow.
void TForm1::ShowSong(const QString& path) {
  player_texts_->ShowSong(path);
  song_file_ = app::ToQt(app::ToPath(path).filename().string());
  ShowCaption();
  commands_->Refresh();
}

// The caption names the lyric file of the sheet and the song playing now, not
// every song loaded since start. Unsaved lyrics show a star after the lyric
// file's name (or the program's, for a new sheet): Qt's [*].
void TForm1::ShowCaption() {
  QString caption = kWindowCaption;
  const QString lyrics = QFileInfo(lyric_session_->Path()).fileName();
  if (!lyrics.isEmpty()) caption += QStringLiteral("  ") + lyrics;
  caption += QStringLiteral("[*]");
  if (!song_file_.isEmpty()) caption += QStringLiteral("  ") + song_file_;
  setWindowTitle(caption);
}

void TForm1::RunGuarded(Handler handler) {
  app::RunGuarded(*prompts_, [this, handler] { (this->*handler)(); });
}

// At log-off the session manager asks first; its answer stands for the close
// that follows.
void TForm1::AnswerSessionEnd(QSessionManager& manager) {
  if (!manager.allowsInteraction()) {
    drafts_->WriteNow();
    return;
  }
  bool may_end = false;
  app::RunGuarded(*prompts_, [&] { may_end = FormCloseQuery(); });
  manager.release();
  if (may_end) {
    session_end_approved_ = true;
  } else {
    manager.cancel();
  }
}

app::CommandState TForm1::CommandStateNow() const {
  return {.song_loaded = transport_.MusicChosen(),
          .preview_on = PreviewOn(),
          .word_mode_on = word_mode_->On(),
          .snapping_on = onset_snapping_->On(),
          .waveform_shown = !Waveform->isHidden(),
          .spectrogram_shown = Waveform->SpectrogramShown(),
          .companions_shown = preview_->CompanionsShown(),
          .line_numbers_shown = RichEdit1->LineNumbersShown(),
          .language = language_.Current()};
}

// Unsaved changes are kept as a draft; one left by a program that died is
// offered once the window is up.
void TForm1::KeepDrafts(const app::DraftKeeping& drafts) {
  drafts_ = std::make_unique<app::DraftRecovery>(
      drafts, app::DraftRecovery::Window{*lyric_session_, *unsaved_, *prompts_, *StatusBar1,
                                        [this] { return song_path_; },
                                        [this](const QString& song) { OpenMusic(song); }});
  QTimer::singleShot(0, this, [this] { RunGuarded(&TForm1::OfferDraft); });
}

void TForm1::OfferDraft() {
  // Not before the window shows: the status bar would draw them over its panels.
  QStringList problems{settings_.Problem(), user_keys_->Problem(), drafts_->Problem()};
  problems.removeAll(QString());
  if (!problems.isEmpty()) StatusBar1->showMessage(problems.join(' '), kNoteMs);
  drafts_->Offer();
}

// With the preview showing, the change is made on the hidden sheet and the
// focus stays where it is.
void TForm1::FocusSheetUnlessHidden() {
  if (RichEdit1->isVisibleTo(this)) RichEdit1->setFocus();
}

// The configuration loads on this thread, where a missing one stops the
// command before anything changes; the long text is then converted on all cores.
void TForm1::ConvertSheet(std::string (app::ChineseConverter::*convert)(std::string_view)) {
  (converter_.*convert)({});
  const app::TextConversion one_call = [this, convert](std::string_view text) {
    return (converter_.*convert)(text);
  };
  app::ConvertKeepingRomanization(*RichEdit1,
                                  [&](std::string_view text) { return app::ConvertInPieces(one_call, text); });
}
