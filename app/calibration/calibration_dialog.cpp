/*
 * Measures how late the user presses a key after a click and offers the result in a spin box.
 * StartMeasurement plays the click track and lets ClickFlash follow the player; key presses are
 * stored as positions on that same track. The end of the stream calls FinishMeasurement, which
 * pairs presses with clicks and either fills in the new lag or restores the old one. A repeated
 * run uses the same track and player.
 */
#include "app/calibration/calibration_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#include "app/calibration/click_flash.h"
#include "app/commands/command_guard.h"
#include "playback/media_player.h"

namespace app {

CalibrationDialog::CalibrationDialog(QWidget* parent, Prompts& prompts, std::string audio_sink,
                                     std::int64_t current_lag_ms, ClickTrack track)
    : QDialog(parent),
      prompts_(prompts),
      audio_sink_(std::move(audio_sink)),
      old_lag_ms_(current_lag_ms),
      track_(std::move(track)),
      start_(new QPushButton(tr("开始"), this)),
      flash_(new ClickFlash(this)),
      no_sound_(new QLabel(tr("没有可用的音频输出，听不到咔嗒声：请在标记闪亮时按键，或先选择声音输出设备。"), this)),
      result_(new QLabel(this)),
      lag_(new QSpinBox(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName("CalibrationDialog");
  setWindowTitle(tr("校准按键延迟"));
  auto* instructions = new QLabel(
      tr("按“开始”后会响起 %1 下咔嗒声，间隔长短不一。\n每听到一声，就立刻按一下 F2 或空格键。")
          .arg(track_.click_ms.size()),
      this);
  no_sound_->setObjectName("NoSoundNote");
  no_sound_->setWordWrap(true);
  no_sound_->hide();
  result_->setObjectName("CalibrationResult");
  result_->setWordWrap(true);
  lag_->setObjectName("LagSpinBox");
  // The range must be set before the value: a spin box cuts values to its range, which is 0 to 99
  // by default, so a lag of 180 set first would become 99.
  lag_->setRange(0, static_cast<int>(lyrics::kMaxLagMs));
  lag_->setSuffix(QStringLiteral(" ms"));
  lag_->setValue(static_cast<int>(current_lag_ms));
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("使用"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  // Space on a focused button would press it instead of counting.
  buttons_->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::StrongFocus);

  auto* form = new QFormLayout;
  form->addRow(tr("延迟补偿:"), lag_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instructions);
  layout->addWidget(start_);
  layout->addWidget(flash_, 0, Qt::AlignHCenter);
  layout->addWidget(no_sound_);
  layout->addWidget(result_);
  layout->addLayout(form);
  layout->addWidget(buttons_);
  // A window does not grow by itself for a wrapped label's second line: the
  // result, in any language, would squeeze the rows above it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(start_, &QPushButton::clicked, this,
          [this] { RunGuarded(prompts_, [this] { StartMeasurement(); }); });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CalibrationDialog::~CalibrationDialog() = default;

std::int64_t CalibrationDialog::LagMs() const { return lag_->value(); }

void CalibrationDialog::StartMeasurement() {
  // The WAV and the player are made on the first run and kept, so later runs only seek back to the
  // start.
  if (!player_) {
    const std::filesystem::path wav =
        std::filesystem::path(track_dir_.path().toStdString()) / "clicks.wav";
    WriteClickTrackWav(track_, wav);
    player_ = std::make_unique<playback::MediaPlayer>(audio_sink_);
    player_->SetEndOfStreamHandler([this] { FinishMeasurement(); });
    player_->Open(wav.string());
    no_sound_->setVisible(player_->AudioOutputMissing());
  }
  presses_ms_.clear();
  // The seek comes before Follow because the flash takes each click at or before the current
  // position as passed. Followed from the end of the previous run, it would go through the whole
  // list at once.
  player_->SeekMs(0);
  player_->Play();
  flash_->Follow(track_.click_ms, [this] { return player_->PositionMs(); });
  SetMeasuring(true);
  result_->setText(tr("请在每一声咔嗒时按 F2 或空格键…"));
}

void CalibrationDialog::RecordPress(std::int64_t position_ms) {
  // Presses outside a run are dropped, so the list holds positions from one run only.
  if (measuring_) presses_ms_.push_back(position_ms);
}

void CalibrationDialog::FinishMeasurement() {
  // Needed when this is called before the track has ended; the clicks would otherwise play on
  // after the run.
  if (player_ && player_->IsPlaying()) player_->Pause();
  flash_->Stop();
  SetMeasuring(false);
  const lyrics::LagEstimate estimate =
      lyrics::EstimateLag(lyrics::PairPressesWithClicks(track_.click_ms, presses_ms_));
  if (lyrics::JudgeLag(estimate) != lyrics::LagVerdict::kUsable) {
    // The value restored is the one the dialog was opened with, not the result of an earlier run.
    lag_->setValue(static_cast<int>(old_lag_ms_));
    result_->setText(RefusalText(estimate));
    return;
  }
  // Reading lag_ms without a test relies on kUsable being given only to estimates that hold a lag.
  // The clamp affects the spin box alone; the text below reports the number as measured.
  lag_->setValue(static_cast<int>(std::clamp<std::int64_t>(*estimate.lag_ms, 0, lyrics::kMaxLagMs)));
  spread_ms_ = estimate.spread_ms;
  result_->setText(tr("测得延迟 %1 ms，波动 ±%2 ms，%3 次按键有效。按“使用”采用此数值。")
                       .arg(*estimate.lag_ms)
                       .arg(estimate.spread_ms)
                       .arg(estimate.usable_presses));
}

QString CalibrationDialog::RefusalText(const lyrics::LagEstimate& estimate) const {
  switch (lyrics::JudgeLag(estimate)) {
    case lyrics::LagVerdict::kTooFewPresses:
      return tr("只有 %1 次按键有效，至少需要 %2 次：原来的数值不变。可以再试一次。")
          .arg(estimate.usable_presses)
          .arg(lyrics::kLeastUsablePresses);
    case lyrics::LagVerdict::kEarly:
      // The lag is negative in this case, so -40 is shown as 40 ms early.
      return tr("按键比咔嗒声早 %1 ms：这不是对咔嗒声的反应，原来的数值不变。请听到（或看到）每一声后再按，可以再试一次。")
          .arg(-*estimate.lag_ms);
    case lyrics::LagVerdict::kScattered:
      return tr("按键时间波动 ±%1 ms，超过 %2 ms：这些按键没有跟上咔嗒声，原来的数值不变。可以再试一次。")
          .arg(estimate.spread_ms)
          .arg(lyrics::kMaxSpreadMs);
    case lyrics::LagVerdict::kUsable:
      break;
  }
  return {};
}

void CalibrationDialog::keyPressEvent(QKeyEvent* event) {
  const bool press_key = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space;
  // Other keys keep their usual dialog meaning during a run, so Escape still cancels it.
  if (!measuring_ || !press_key) return QDialog::keyPressEvent(event);
  // A held key counts once, and its repeats are swallowed here. The player exists by now, since
  // StartMeasurement creates it before it sets measuring_.
  if (!event->isAutoRepeat()) RecordPress(player_->PositionMs());
}

// While the clicks play, the dialog itself holds the focus, so F2 and Space
// reach it and nothing else.
void CalibrationDialog::SetMeasuring(bool measuring) {
  measuring_ = measuring;
  start_->setEnabled(!measuring);
  lag_->setEnabled(!measuring);
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(!measuring);
  if (measuring) {
    setFocus();
  } else {
    start_->setText(tr("再测一次"));
  }
}

}  // namespace app
