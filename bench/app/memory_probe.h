#pragma once

#include <optional>
#include <string_view>

namespace app_bench {

// app_bench started as "app_bench --memory-probe=idle" or "--memory-probe=playing
// SONG" is a probe child: it shows the window, prints "shown", then (for
// "playing") plays the song for two seconds, and prints "VmRSS VmHWM" in kB.
// Returns the exit code.
enum class ProbeStage { kIdle, kPlaying };

std::optional<ProbeStage> ProbeStageOf(std::string_view argument);
int RunMemoryProbe(ProbeStage stage, const char* song);

// The argument that starts a probe child.
const char* ProbeArgument(ProbeStage stage);

}  // namespace app_bench
