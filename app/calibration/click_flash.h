#pragma once

#include <QLabel>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;

namespace app {

// A mark that lights up on each click of the calibration, so a user who
// cannot hear the clicks (no sound, muted, hard of hearing) still has
// something to press on. It follows the click player's position.
class ClickFlash : public QLabel {
  Q_OBJECT

 public:
  explicit ClickFlash(QWidget* parent);

  // Starts following position_ms() through the clicks; Stop() ends it.
  void Follow(std::vector<std::int64_t> click_ms, std::function<std::int64_t()> position_ms);
  void Stop();
  // How many clicks have flashed since Follow.
  int Flashes() const { return flashes_; }

 private:
  void Poll();
  void Light(bool on);

  QTimer* poll_;
  QTimer* dim_;
  std::vector<std::int64_t> click_ms_;
  std::function<std::int64_t()> position_ms_;
  std::size_t next_click_ = 0;
  int flashes_ = 0;
};

}  // namespace app
