#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/word_units.h"

namespace lyrics {

// A romanization line holds one syllable per base of its original's words,
// separated by spaces, so the karaoke view can show each syllable over its
// characters. The bases are the word units (word_units.h), except that a
// small kana (ゃ, ょ, ァ…) or the prolonged sound mark ー joins the kana unit
// before it, and a small tsu (っ, ッ) the kana unit after it, or before it at
// the end: きょう is two syllables, kyo and u, and きって is ki and tte.
std::vector<WordUnit> RubyBases(std::string_view words);

struct Ruby {
  WordUnit base;     // bytes of the original's words
  std::string text;  // its syllable
};

// The romanization's syllables over the original's bases, in order; nullopt
// when their counts differ (a line the user rewrote freely), or when neither
// has any.
std::optional<std::vector<Ruby>> RubyOver(std::string_view original_words,
                                          std::string_view romanization_words);

}  // namespace lyrics
