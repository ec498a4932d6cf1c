#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace playback::fixtures {

// For as long as it lives, no audio output opens, on any machine: no
// PulseAudio server, no ALSA device, no JACK server started. autoaudiosink
// then falls back to playing into nothing, as on a machine without sound.
class NoSoundOutput {
 public:
  NoSoundOutput() {
    Set("PULSE_SERVER", "unix:/nonexistent/tarvelo-test");
    Set("ALSA_CONFIG_PATH", "/dev/null");
    Set("JACK_NO_START_SERVER", "1");
  }
  ~NoSoundOutput() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        ::setenv(name.c_str(), old->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  NoSoundOutput(const NoSoundOutput&) = delete;
  NoSoundOutput& operator=(const NoSoundOutput&) = delete;

 private:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value, 1);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace playback::fixtures
