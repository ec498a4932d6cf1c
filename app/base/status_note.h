#pragma once

namespace app {

// How long a note in the status bar covers its panels.
inline constexpr int kNoteMs = 15'000;

}  // namespace app
