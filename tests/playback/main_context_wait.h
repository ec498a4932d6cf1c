#pragma once

#include <chrono>
#include <functional>

namespace playback::fixtures {

// Hang protection for tests, not a speed goal.
inline constexpr std::chrono::milliseconds kGenerousCeiling{10'000};

// Iterates the default GLib main context, which delivers the player's bus
// messages, until done() holds or the ceiling passes. Returns done().
bool IterateMainContextUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds ceiling = kGenerousCeiling);

// Iterates the default main context for the given time: lets a song play on.
void IterateMainContextFor(std::chrono::milliseconds duration);

}  // namespace playback::fixtures
