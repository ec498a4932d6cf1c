/*
 * Keeps short playback notes in the status bar, each in a label of its own. AddNote creates the
 * labels hidden, and each Show method sets a text and then decides whether its label is seen.
 */
#include "app/playback_status.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

namespace app {
namespace {

QLabel* AddNote(QStatusBar& bar, const char* name) {
  auto* label = new QLabel(&bar);
  label->setObjectName(QString::fromLatin1(name));
  // Hidden before it joins the bar, so no empty note appears before the first Show call.
  label->hide();
  bar.addPermanentWidget(label);
  return label;
}

}  // namespace

PlaybackStatus::PlaybackStatus(QStatusBar& bar)
    : lag_(AddNote(bar, "LagNote")),
      speed_(AddNote(bar, "SpeedNote")), warning_(AddNote(bar, "PlaybackWarning")) {}

void PlaybackStatus::ShowSpeed(double speed) {
  // Three significant digits: 0.25, 0.5, 1.1, 2.
  speed_->setText(
      QCoreApplication::translate("PlaybackStatus", "速度 %1×").arg(QString::number(speed, 'g', 3)));
  // The text is set even at normal speed, but the label is then hidden.
  speed_->setVisible(speed != 1.0);
}

void PlaybackStatus::ShowLag(std::int64_t lag_ms) {
  lag_->setText(QCoreApplication::translate("PlaybackStatus", "延迟补偿 %1 ms").arg(lag_ms));
  lag_->setVisible(lag_ms != 0);
}

void PlaybackStatus::ShowWarning(const QString& text) {
  warning_->setText(text);
  warning_->setVisible(!text.isEmpty());
}

}  // namespace app
