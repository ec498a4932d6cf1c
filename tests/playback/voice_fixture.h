#pragma once

#include <filesystem>

namespace playback::fixtures {

// Writes path as stereo PCM WAV, length_ms long: espeak-ng's Mandarin 妈 in
// the middle of the stereo image, its first sound (above -34 dBFS) at
// voice_ms, and a loud kick with a click hard right at kick_ms, where an onset
// detector that hears the mono mix finds its strongest onset. Needs espeak-ng
// and sox; throws std::runtime_error when they fail.
void WriteVoiceAndKickWav(const std::filesystem::path& path, int voice_ms, int kick_ms, int length_ms);

}  // namespace playback::fixtures
