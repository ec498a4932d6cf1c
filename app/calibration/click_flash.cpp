/*
 * Lights a round mark when a playback position passes the next time in a list of clicks. Follow
 * starts a repeating timer whose Poll compares the two, and a single-shot timer dims the mark
 * again. The list is walked forward only, so its times must ascend, and a position that jumps back
 * needs a new Follow.
 */
#include "app/calibration/click_flash.h"

#include <QTimer>

#include <utility>

namespace app {
namespace {

// The poll is short beside a reaction time, so the mark lights with the click
// as the ear hears it, not a visible beat later.
constexpr int kPollMs = 10;
constexpr int kLitMs = 150;

}  // namespace

ClickFlash::ClickFlash(QWidget* parent)
    : QLabel(parent), poll_(new QTimer(this)), dim_(new QTimer(this)) {
  setObjectName("ClickFlash");
  setAlignment(Qt::AlignCenter);
  setFixedSize(48, 48);
  poll_->setInterval(kPollMs);
  dim_->setSingleShot(true);
  dim_->setInterval(kLitMs);
  connect(poll_, &QTimer::timeout, this, &ClickFlash::Poll);
  connect(dim_, &QTimer::timeout, this, [this] { Light(false); });
  Light(false);
}

void ClickFlash::Follow(std::vector<std::int64_t> click_ms,
                        std::function<std::int64_t()> position_ms) {
  click_ms_ = std::move(click_ms);
  position_ms_ = std::move(position_ms);
  next_click_ = 0;
  flashes_ = 0;
  poll_->start();
}

void ClickFlash::Stop() {
  poll_->stop();
  Light(false);
}

void ClickFlash::Poll() {
  const std::int64_t position = position_ms_();
  bool passed = false;
  // Clicks passed between two polls share one flash: with clicks at 1000 and 1900, a step from 990
  // to 2100 raises flashes_ by one.
  while (next_click_ < click_ms_.size() && click_ms_[next_click_] <= position) {
    ++next_click_;
    passed = true;
  }
  if (!passed) return;
  ++flashes_;
  Light(true);
  dim_->start();
}

void ClickFlash::Light(bool on) {
  setStyleSheet(on ? QStringLiteral("background: palette(highlight); border-radius: 24px;")
                   : QStringLiteral("background: palette(mid); border-radius: 24px;"));
}

}  // namespace app
