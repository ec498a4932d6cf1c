#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lyrics/lyric_lines.h"

namespace romanization {

// Pinyin, romaji and Korean romanization through ICU's transliterators, the
// one place Tarvelo uses ICU.

enum class ToneStyle {
  kMarks,    // nǐ hǎo
  kNumbers,  // ni3 hao3
  kNone,     // ni hao
};

// How Han characters read: as Chinese (pinyin), or in a Japanese song, where
// ICU knows no kanji readings and they stay as written for the user to spell.
enum class Reading { kChinese, kJapanese };

// Japanese when at least a quarter of the lines holding Han or kana hold kana,
// so that a Chinese song with a Japanese phrase still gets its pinyin.
Reading ReadingOf(const lyrics::SheetLines& lines);

class Romanizer {
 public:
  // ICU builds its Han-Latin rules the first time a process asks, which takes
  // a few hundred ms; later Romanizers are quick to make. Throws
  // romanization::Error.
  explicit Romanizer(ToneStyle tones);
  ~Romanizer();
  Romanizer(const Romanizer&) = delete;
  Romanizer& operator=(const Romanizer&) = delete;

  // The words' romanization, one syllable per ruby base (lyrics/ruby_bases.h),
  // separated by single spaces: Han as pinyin (ICU gives one reading per
  // character: 银行 is yín xíng), kana as romaji, Hangul as ICU's Korean
  // romanization, CJK punctuation as ASCII; Latin words and anything else stay
  // as they are. A kana line, and any line of a Japanese reading, keeps its
  // kanji. Syllables are remembered, so a sheet costs about one ICU call per
  // distinct character.
  std::string Line(std::string_view words, Reading reading);

 private:
  struct Transliterators;
  std::unique_ptr<Transliterators> icu_;
};

}  // namespace romanization
