#include "app/player/seek_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>

#include <algorithm>
#include <limits>

#include "app/commands/command_guard.h"
#include "app/base/qt_compat.h"
#include "app/base/window_fonts.h"
#include "app/language/retranslation.h"
#include "app/player/playback_clock.h"
#include "lyrics/clock_text.h"
#include "playback/transport.h"

namespace app {
namespace {

constexpr int kClockFontPixels = 15;

// A click on the groove puts the handle under the mouse, as people expect of
// a seek bar, instead of paging towards it.
class JumpToClickStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

int ToSliderValue(std::int64_t ms) {
  return static_cast<int>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

}  // namespace

SeekBar::SeekBar(playback::Transport& transport, const PlaybackClock& clock, Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      transport_(transport),
      prompts_(prompts),
      slider_(new QSlider(Qt::Horizontal, this)),
      clock_(new QLabel(this)) {
  setObjectName("SeekBar");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 2);
  auto* style = new JumpToClickStyle;
  style->setParent(slider_);
  slider_->setStyle(style);
  slider_->setObjectName("SeekSlider");
  slider_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the sheet
  Translate(slider_, "toolTip", "app::SeekBar", QT_TR_NOOP("单击或拖动以跳到歌曲的某处"));
  clock_->setObjectName("SeekClock");
  clock_->setFont(WindowFont(kClockFontPixels));
  row->addWidget(slider_, 1);
  row->addWidget(clock_);

  connect(&clock, &PlaybackClock::Reported, this, &SeekBar::Follow);
  connect(slider_, &QSlider::sliderPressed, this, [this] { dragged_ = false; });
  connect(slider_, &QSlider::sliderMoved, this, [this](int position_ms) {
    dragged_ = true;
    ShowClock(position_ms, slider_->maximum());
  });
  connect(slider_, &QSlider::sliderReleased, this, [this] {
    if (dragged_) SeekTo(slider_->sliderPosition());
  });
  connect(slider_, &QSlider::actionTriggered, this, &SeekBar::SeekAfterAction);
  Follow(clock.Last());
}

void SeekBar::Follow(const playback::PlaybackState& state) {
  rate_ = state.rate;
  if (slider_->isSliderDown()) return;
  slider_->setEnabled(state.mode != playback::PlayMode::kNoSong);
  slider_->setRange(0, ToSliderValue(state.length_ms));
  slider_->setValue(ToSliderValue(state.position_ms));
  ShowClock(state.position_ms, state.length_ms);
}

void SeekBar::ShowClock(std::int64_t position_ms, std::int64_t length_ms) {
  clock_->setText(QStringLiteral("%1 / %2  %3×")
                      .arg(ToQt(lyrics::ClockText(position_ms)), ToQt(lyrics::ClockText(length_ms)),
                           QString::number(rate_, 'g', 3)));
}

// A seek that lands is reported by the clock; one that fails puts the handle
// back where the song is.
void SeekBar::SeekTo(int position_ms) {
  if (!RunGuarded(prompts_, [this, position_ms] { transport_.SeekMs(position_ms); })) Follow(transport_.State());
}

// A press on the groove moves the handle before the slider counts as held, so
// a click seeks at once; its release seeks again only if the handle was
// dragged on. The wheel seeks here too.
void SeekBar::SeekAfterAction(int action) {
  if (action == QAbstractSlider::SliderNoAction || slider_->isSliderDown()) return;
  SeekTo(slider_->sliderPosition());
}

}  // namespace app
