/*
 * Decides whether a named condition holds for a snapshot of the window's state. Holds answers for
 * enabling, for checking and for what a command needs; IsAboutTheSong tells which conditions can
 * be explained as a missing song.
 */
#include "app/commands/command_state.h"

namespace app {

bool Holds(Condition condition, const CommandState& state) {
  switch (condition) {
    case Condition::kAlways: return true;
    case Condition::kSongLoaded: return state.song_loaded;
    case Condition::kSongLoadedOrWordMode: return state.song_loaded || state.word_mode_on;
    case Condition::kSongLoadedOrPreviewOn: return state.song_loaded || state.preview_on;
    case Condition::kPreviewOn: return state.preview_on;
    case Condition::kWordModeOn: return state.word_mode_on;
    case Condition::kSnappingOn: return state.snapping_on;
    case Condition::kWaveformShown: return state.waveform_shown;
    case Condition::kSpectrogramShown: return state.spectrogram_shown;
    case Condition::kCompanionsShown: return state.companions_shown;
    case Condition::kLineNumbersShown: return state.line_numbers_shown;
    case Condition::kSimplifiedChinese: return state.language == Language::kSimplifiedChinese;
    case Condition::kTraditionalChinese: return state.language == Language::kTraditionalChinese;
    case Condition::kEnglish: return state.language == Language::kEnglish;
  }
  // Reached only by a value outside the enumeration; a new condition needs its own case above, or
  // it counts as not holding.
  return false;
}

// A new condition that a command may name in `needs` has to be listed here too, or AddCommand
// rejects the row.
bool IsAboutTheSong(Condition condition) {
  return condition == Condition::kSongLoaded || condition == Condition::kSongLoadedOrWordMode ||
         condition == Condition::kSongLoadedOrPreviewOn;
}

}  // namespace app
