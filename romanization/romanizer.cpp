/*
 * Romanizes a line base by base: Line cuts it into ruby bases, KindOf sorts each by its first
 * telling character, and Syllable runs the transliterator for that kind. ReadingOf judges a whole
 * sheet beforehand, and its result is passed to Line to decide whether Han becomes pinyin or stays
 * as written. Results are kept in a map that Line fills without a lock, so one Romanizer must not
 * be used from two threads at once.
 */
#include "romanization/romanizer.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <unordered_map>
#include <vector>

#include "lyrics/code_points.h"
#include "lyrics/ruby_bases.h"
#include "romanization/romanization_error.h"

namespace romanization {
namespace {

using TransliteratorPtr = std::unique_ptr<icu::Transliterator>;

// CJK punctuation as ASCII: the full-width forms by ICU's own rules, the
// ideographic ones by ours.
constexpr char16_t kPunctuationRules[] =
    u"::Fullwidth-Halfwidth;"
    u"'｡' > '.'; '､' > ','; [｢｣『』《》〈〉“”] > '\"'; [‘’] > \\'; '〜' > '~';";

// NFD parts each letter from its marks, the four tone marks are dropped, and NFC joins what is
// left. The diaeresis is not in the set, so lǜ becomes lü and not lu.
constexpr char16_t kToneMarksOffRules[] = u"::NFD; [\\u0300\\u0301\\u0304\\u030C] > ; ::NFC;";

void ThrowOnFailure(UErrorCode status, const char* id) {
  // ICU's warnings are not failures: a transliterator made with one is still used.
  if (U_FAILURE(status)) {
    throw Error(Error::Code::kTransliteratorMissing, id, u_errorName(status));
  }
}

TransliteratorPtr Make(const char* id) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU hands ownership to the caller, so the pointer is wrapped before the status check can
  // throw.
  TransliteratorPtr made(icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
  ThrowOnFailure(status, id);
  return made;
}

TransliteratorPtr MakeFromRules(const char* id, const char16_t* rules) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parse_error;
  TransliteratorPtr made(icu::Transliterator::createFromRules(id, icu::UnicodeString(rules), UTRANS_FORWARD,
                                                             parse_error, status));
  ThrowOnFailure(status, id);
  return made;
}

std::string Transliterated(icu::Transliterator& transliterator, std::string_view text) {
  // The length is passed because a string_view need not end in a null. ICU turns malformed UTF-8
  // into U+FFFD instead of failing.
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  transliterator.transliterate(unicode);
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

// The letters are the first byte of the keys in the syllable cache, so they must stay distinct.
enum class BaseKind : char { kHan = 'h', kKanji = 'k', kKana = 'j', kHangul = 'g', kOther = 'o' };

// Order matters: whatever IsCjkScript accepts after Han and kana have been taken out is treated as
// Hangul. The range 0xFF66 to 0xFF9F adds the half-width katakana.
BaseKind KindOf(char32_t c, bool keeps_kanji) {
  if (lyrics::IsHan(c)) return keeps_kanji ? BaseKind::kKanji : BaseKind::kHan;
  if (lyrics::IsKana(c) || (c >= 0xFF66 && c <= 0xFF9F)) return BaseKind::kKana;
  if (lyrics::IsCjkScript(c)) return BaseKind::kHangul;
  return BaseKind::kOther;
}

// The first character of a base that is not punctuation or space.
char32_t BaseCharacter(std::string_view base) {
  for (std::size_t pos = 0; pos < base.size();) {
    const lyrics::CodePointAt c = lyrics::DecodeAt(base, pos);
    if (lyrics::IsCjkCharacter(c.code) || lyrics::IsLatinLetter(c.code)) return c.code;
    pos += c.length;
  }
  // With no such character the result is 0, which KindOf files under kOther, so the base gets the
  // punctuation rules alone.
  return 0;
}

bool HasKana(std::string_view words) {
  bool found = false;
  lyrics::ForEachCodePoint(words, [&](char32_t c, std::size_t) { found = found || lyrics::IsKana(c); });
  return found;
}

// ICU writes a small kana standing alone with a "~" (ょ is ~yo), and a small
// tsu with nothing after it as ~tsu: a syllable shows neither.
std::string WithoutSmallKanaMarks(std::string syllable) {
  constexpr std::string_view kLoneTsu = "~tsu";
  // The strict comparison spares a small tsu that is the whole syllable: "a~tsu" becomes "a",
  // while "~tsu" alone stays and loses just its "~" below.
  if (syllable.size() > kLoneTsu.size() && syllable.ends_with(kLoneTsu)) {
    syllable.resize(syllable.size() - kLoneTsu.size());
  }
  std::erase(syllable, '~');
  return syllable;
}

// A syllable is one word: spaces inside a base (a full-width space, ICU's
// spacing) go.
std::string WithoutSpaces(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
  return text;
}

}  // namespace

struct Romanizer::Transliterators {
  TransliteratorPtr han = Make("Han-Latin");
  TransliteratorPtr kana = Make("Any-Latin");
  TransliteratorPtr hangul = Make("Hangul-Latin");
  TransliteratorPtr punctuation = MakeFromRules("Tarvelo-Punctuation", kPunctuationRules);
  TransliteratorPtr tones;  // null for tone marks
  std::unordered_map<std::string, std::string> syllables;  // by kind and base

  // The kind is part of the key because one base can have two results: 行 is pinyin under kHan but
  // stays 行 under kKanji. A Japanese and a Chinese line can thus share the cache.
  std::string Syllable(BaseKind kind, std::string_view base) {
    std::string key(1, static_cast<char>(kind));
    key.append(base);
    const auto known = syllables.find(key);
    if (known != syllables.end()) return known->second;
    // Runs for every kind, so kanji and other bases get ASCII punctuation too, and ahead of the
    // script's own transliterator.
    std::string syllable = WithoutSpaces(Transliterated(*punctuation, base));
    switch (kind) {
      case BaseKind::kHan:
        syllable = Transliterated(*han, syllable);
        // Tone styles touch pinyin alone; accents in Latin words or in other romanizations are
        // left as they are.
        if (tones) syllable = Transliterated(*tones, syllable);
        break;
      case BaseKind::kKana: syllable = WithoutSmallKanaMarks(Transliterated(*kana, syllable)); break;
      case BaseKind::kHangul: syllable = Transliterated(*hangul, syllable); break;
      case BaseKind::kKanji:
      case BaseKind::kOther: break;
    }
    syllable = WithoutSpaces(std::move(syllable));
    // A conversion that leaves nothing falls back to the base as written, so its text is not lost
    // from the line.
    if (syllable.empty()) syllable = WithoutSpaces(std::string(base));
    return syllables.emplace(std::move(key), std::move(syllable)).first->second;
  }
};

Reading ReadingOf(const lyrics::SheetLines& lines) {
  std::size_t han_or_kana = 0;
  std::size_t kana = 0;
  for (const std::string& line : lines) {
    bool has_han = false;
    bool has_kana = false;
    lyrics::ForEachCodePoint(line, [&](char32_t c, std::size_t) {
      has_han = has_han || lyrics::IsHan(c);
      has_kana = has_kana || lyrics::IsKana(c);
    });
    // A line with both scripts adds one to each count, and a line with neither adds to none, so
    // English lines do not weigh on the share.
    han_or_kana += has_han || has_kana;
    kana += has_kana;
  }
  // Multiplying avoids rounding: of 40 such lines, 10 with kana give 40 >= 40 and Japanese, 9 give
  // 36 and Chinese. A sheet with no Han or kana reads as Chinese.
  return han_or_kana > 0 && kana * 4 >= han_or_kana ? Reading::kJapanese : Reading::kChinese;
}

Romanizer::Romanizer(ToneStyle tones) : icu_(std::make_unique<Transliterators>()) {
  // Han-Latin already writes tone marks, so kMarks leaves tones null and Syllable skips that step.
  if (tones == ToneStyle::kNumbers) icu_->tones = Make("Latin-NumericPinyin");
  if (tones == ToneStyle::kNone) icu_->tones = MakeFromRules("Tarvelo-ToneMarksOff", kToneMarksOffRules);
}

Romanizer::~Romanizer() = default;

std::string Romanizer::Line(std::string_view words, Reading reading) {
  // Decided for the whole line before it is split, so a base of kanji alone keeps its kanji when
  // kana stands elsewhere in the line.
  const bool keeps_kanji = reading == Reading::kJapanese || HasKana(words);
  std::string line;
  for (const lyrics::WordUnit& base : lyrics::RubyBases(words)) {
    const std::string_view text = words.substr(base.begin, base.end - base.begin);
    if (!line.empty()) line += ' ';
    line += icu_->Syllable(KindOf(BaseCharacter(text), keeps_kanji), text);
  }
  return line;
}

}  // namespace romanization
