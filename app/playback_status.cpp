#include "app/playback_status.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

namespace app {
namespace {

QLabel* AddNote(QStatusBar& bar, const char* name) {
  auto* label = new QLabel(&bar);
  label->setObjectName(QString::fromLatin1(name));
  label->hide();
  bar.addPermanentWidget(label);
  return label;
}

}  // namespace

PlaybackStatus::PlaybackStatus(QStatusBar& bar)
    : speed_(AddNote(bar, "SpeedNote")), warning_(AddNote(bar, "PlaybackWarning")) {}

void PlaybackStatus::ShowSpeed(double speed) {
  // Three significant digits: 0.25, 0.5, 1.1, 2.
  speed_->setText(
      QCoreApplication::translate("PlaybackStatus", "速度 %1×").arg(QString::number(speed, 'g', 3)));
  speed_->setVisible(speed != 1.0);
}

void PlaybackStatus::ShowWarning(const QString& text) {
  warning_->setText(text);
  warning_->setVisible(!text.isEmpty());
}

}  // namespace app
