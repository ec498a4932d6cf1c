#pragma once

#include "app/language/language_manager.h"

namespace app {

// What the window is doing, as far as its commands care.
struct CommandState {
  bool song_loaded = false;
  bool preview_on = false;
  bool word_mode_on = false;
  bool snapping_on = false;
  bool waveform_shown = true;
  bool spectrogram_shown = false;
  bool companions_shown = true;
  bool line_numbers_shown = false;
  Language language = Language::kSimplifiedChinese;
};

// When a command may run, or when a switch shows checked.
enum class Condition {
  kAlways,
  kSongLoaded,
  // Word mode times without a song only what is already there.
  kSongLoadedOrWordMode,
  // The preview can always be left, even after its song failed to reload.
  kSongLoadedOrPreviewOn,
  kPreviewOn,
  kWordModeOn,
  kSnappingOn,
  kWaveformShown,
  kSpectrogramShown,
  kCompanionsShown,
  kLineNumbersShown,
  kSimplifiedChinese,
  kTraditionalChinese,
  kEnglish,
};

// The one place the conditions are decided.
bool Holds(Condition condition, const CommandState& state);
// The condition fails only while no song is loaded.
bool IsAboutTheSong(Condition condition);

}  // namespace app
