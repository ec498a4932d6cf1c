#include "tests/playback/main_context_wait.h"

#include <glib.h>

#include <thread>

namespace playback::fixtures {

bool IterateMainContextUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds ceiling) {
  const auto deadline = std::chrono::steady_clock::now() + ceiling;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Non-blocking, so a condition that no event announces (a position
    // passing a mark) is still seen promptly.
    if (!g_main_context_iteration(nullptr, FALSE)) {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
  }
  return true;
}

void IterateMainContextFor(std::chrono::milliseconds duration) {
  IterateMainContextUntil([] { return false; }, duration);
}

}  // namespace playback::fixtures
