#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/sheet/sheet_editor.h"
#include "app/conversion/chinese_converter.h"
#include "app/drafts/draft_keeper.h"
#include "app/files/file_kinds.h"
#include "app/language/language_manager.h"
#include "app/base/prompts.h"
#include "app/files/recent_files.h"
#include "app/base/settings.h"
#include "app/commands/command_state.h"
#include "app/timing/stamp_clock.h"
#include "app/player/playback_clock.h"
#include "playback/transport.h"

class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMoveEvent;
class QPlainTextEdit;
class QSessionManager;
class QStatusBar;
class QTimer;
class QToolBar;

namespace app {
class CommandTable;
class DraftRecovery;
class UserKeys;
class LagCalibration;
class OnsetSnapping;
class PlaybackStatus;
class PlayerTexts;
class KaraokeView;
class LyricFormatCommands;
class LyricSession;
class SeekBar;
class SyncPreview;
class SongTagCommands;
class TimingTools;
class TranslationCommands;
class WordMode;
class UnsavedChanges;
class WaveformController;
class WaveformView;
}

// The main window: the lyric sheet, the four header fields, toolbar, menus,
// status bar, the clock and the sync preview. Controls keep the form's names
// (also as objectName). Every handler reached from a menu, shortcut, toolbar
// button or timer runs inside one error guard.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // audio_sink: a GStreamer sink description for the player ("fakesink
  // sync=true" in tests), empty for the desktop's own. prompts: the dialogs and
  // message boxes; the real ones when null. drafts: where and how often
  // recovery drafts are kept.
  explicit TForm1(std::string audio_sink = {}, std::unique_ptr<app::Prompts> prompts = nullptr,
                  const app::DraftKeeping& drafts = {});
  ~TForm1() override;

  // 1 while a song plays and the clock runs, else 0.
  int PlayState() const;
  // The sync preview is on (N24 carries its check mark).
  bool PreviewOn() const;
  // The player's position now; 0 when no music is chosen.
  std::int64_t PositionMs() const;
  // Files from the command line, a drop or the recent list, loaded as Load
  // lyrics and Load music would, each with its own error box.
  void OpenFiles(const app::FilesToOpen& files);

  // The preview's highlight and karaoke at the song's position; nothing while it is off.
  void FollowPreview(std::int64_t position_ms);

 private slots:
  // The command table's handlers, "<id>Click" (app/commands/window_commands.cpp).
  void N2Click();       // New
  void LRC1Click();     // Load lyrics
  void MP31Click();     // Load music
  void N4Click();       // Save
  void SaveInA2Click();
  void SaveInEsLyricClick();
  void ExportPlainLrcClick();
  void SaveInPlaceClick();
  void N6Click();       // Exit
  void N8Click();       // Undo
  void N10Click();      // Copy
  void T1Click();       // Cut
  void V1Click();       // Paste
  void N40Click();      // Insert date and time
  void A1Click();       // Select all
  void N13Click();      // Add tag
  void N14Click();      // Delete tag
  void N15Click();      // Clear all tags
  void WordModeClick();
  void ReStampClick();
  void NudgeEarlierClick();
  void NudgeLaterClick();
  void NudgeEarlierFineClick();
  void NudgeLaterFineClick();
  void ShiftTimesClick();
  void SortByTimeClick();
  void PasteTranslationClick();
  void RemoveTranslationClick();
  void AddRomanizationClick();
  void N17Click();      // Simplified to Traditional
  void N18Click();      // Traditional to Simplified
  void N29Click();      // Interface in Simplified Chinese
  void N30Click();      // Interface in Traditional Chinese
  void English1Click(); // Interface in English
  void N20Click();      // Play/Pause
  void N21Click();      // Stop
  void N10001Click();   // Forward 3 s
  void N10002Click();   // Back 3 s
  void N24Click();      // Sync preview on/off
  void ShowWaveformClick();
  void ShowSpectrogramClick();
  void ZoomInClick();
  void ZoomOutClick();
  void ResetZoomClick();
  void ShowLineNumbersClick();
  void ShowCompanionsClick();
  void ReplayLineClick();
  void ReplayLineAboveClick();
  void SpeedDownClick();
  void SpeedUpClick();
  void NormalSpeedClick();
  void CalibrateLagClick();
  void SnapToOnsetsClick();
  void EditShortcutsClick();
  void ShowKeysClick();
  void Y1Click();       // About
  void Q1Click();       // Contact the author
  void ReadEmbeddedLyricsClick();  // Lyrics from the song's tags
  void EmbedLyricsClick();         // Lyrics into the song's tags
  // The other lyric formats (Unit1_lyric_formats.cpp).
  void ExportSrtClick();
  void ExportAssClick();
  void ExportTtmlClick();
  void ExportYrcClick();
  void ExportQrcClick();
  void ExportLysClick();
  void CheckTimesClick();
  void EditLineEndCapClick();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  using Handler = void (TForm1::*)();

  // Whether the window may close: asks about unsaved lyrics.
  bool FormCloseQuery();
  void tmr1Timer();     // Clock tick

  void FollowPlayback(const playback::PlaybackState& state, playback::PlaybackEvent event);
  void ShowSong(const QString& path);

  // Building the form (Unit1_layout.cpp).
  void CreateControls();
  void CreateToolBar();
  QWidget* CreateSheetArea();
  QWidget* CreateWaveform();
  void CreateHeaderPanel();
  QLineEdit* AddHeaderField(const char* label_name, QLabel*& label, const char* caption,
                            const char* edit_name, int left, int width, int previous_right);
  void CreateStatusBar();
  void CreateCommands();
  app::CommandState CommandStateNow() const;
  // The player's texts, images and followers keep to the playback clock.
  void WirePlayback();
  void FitToWorkArea();

  // Opening and saving the sheet's lyric file (Unit1_lyric_session.cpp).
  void CreateLyricSession();
  // Lyrics and header fields in the song's tags (Unit1_song_tags.cpp).
  void CreateSongTags();
  // Export and the time check (Unit1_lyric_formats.cpp).
  void CreateLyricFormats();

  void RunGuarded(Handler handler);
  void AnswerSessionEnd(QSessionManager& manager);
  void OpenMusic(const QString& path);
  void ShowCaption();
  void KeepDrafts(const app::DraftKeeping& drafts);
  void OfferDraft();
  void FocusSheetUnlessHidden();
  void ConvertSheet(std::string (app::ChineseConverter::*convert)(std::string_view));
  // Translations and romanization (Unit1_translation.cpp).
  void CreateTranslation();

  // The form's controls, under its names (also their object names).
  QToolBar* ToolBar1 = nullptr;
  app::SheetEditor* RichEdit1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Edit1 = nullptr;  // artist
  QLineEdit* Edit2 = nullptr;  // title
  QLineEdit* Edit3 = nullptr;  // album
  QLineEdit* Edit4 = nullptr;  // lyric editor
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 3> StatusPanels{};  // length, position, song file
  QTimer* tmr1 = nullptr;                 // the playback clock's tick
  app::WaveformView* Waveform = nullptr;

  // Everything remembered between runs; features keep theirs here too.
  app::Settings settings_;
  std::unique_ptr<app::Prompts> prompts_;
  app::LanguageManager language_{settings_};
  app::RecentFiles recent_files_{settings_};
  // The song file the player holds, for the caption.
  QString song_file_;
  std::unique_ptr<app::PlaybackStatus> playback_status_;
  std::unique_ptr<app::PlayerTexts> player_texts_;
  // Before the transport, which reports to it.
  app::PlaybackClock clock_{this};  // a child, so its tick is found by name
  playback::Transport transport_;
  app::StampClock stamp_clock_{transport_};
  app::SeekBar* seek_bar_ = nullptr;
  app::TimingTools* timing_tools_ = nullptr;
  app::WordMode* word_mode_ = nullptr;
  app::TranslationCommands* translation_ = nullptr;
  app::KaraokeView* karaoke_ = nullptr;
  std::unique_ptr<app::LagCalibration> lag_calibration_;
  app::OnsetSnapping* onset_snapping_ = nullptr;
  app::ChineseConverter converter_;
  // The song loaded last, for the draft; empty when none is open.
  std::string song_path_;
  app::UnsavedChanges* unsaved_ = nullptr;
  app::LyricSession* lyric_session_ = nullptr;
  std::unique_ptr<app::DraftRecovery> drafts_;
  // The session manager already had its answer for the sheet as it stands:
  // closing asks no more until the sheet changes.
  bool session_end_approved_ = false;
  // The window frame the last fit to the work area allowed for.
  QSize fitted_frame_;
  std::unique_ptr<app::SyncPreview> preview_;
  app::WaveformController* waveform_ = nullptr;
  app::CommandTable* commands_ = nullptr;
  std::unique_ptr<app::UserKeys> user_keys_;
  app::SongTagCommands* song_tags_ = nullptr;
  app::LyricFormatCommands* lyric_formats_ = nullptr;
};
