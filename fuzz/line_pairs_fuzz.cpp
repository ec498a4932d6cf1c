// Pair reading on arbitrary sheets: GroupAt agrees with LineRoles, pasting a
// translation keeps every other line in order and pairs each pasted line,
// removing translations leaves none, adding romanization twice adds nothing
// the second time, and ruby puts one syllable on each base.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "lyrics/line_pairs.h"
#include "lyrics/romanization_lines.h"
#include "lyrics/ruby_bases.h"
#include "lyrics/translation_lines.h"

namespace lyrics {
namespace {

// GroupsOf cuts up the roles of the whole sheet, while GroupAt starts from a single line; the two
// must come to the same groups.
void CheckGroups(const SheetLines& lines, const CompanionMarks& marks) {
  const std::vector<LineRole> roles = LineRoles(lines, marks);
  for (const LineGroup& group : GroupsOf(roles)) {
    // Both ends are probed because GroupAt must find the group from its last line as well as from
    // its first. end is one past the last line, hence end - 1.
    Check(GroupAt(lines, marks, group.first) == group && GroupAt(lines, marks, group.end - 1) == group,
          "GroupAt reads the group LineRoles reads");
  }
}

// The lines that are not translations, in order.
SheetLines Kept(const SheetLines& lines, const CompanionMarks& marks) {
  const std::vector<LineRole> roles = LineRoles(lines, marks);
  SheetLines kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (roles[i] != LineRole::kTranslation) kept.push_back(lines[i]);
  }
  return kept;
}

void CheckPaste(const SheetLines& lines, const CompanionMarks& marks, std::string_view pasted) {
  const auto result = WithPastedTranslation(lines, marks, pasted);
  if (const auto* mismatch = std::get_if<PasteMismatch>(&result)) {
    // An absent sheet_line passes; only one that is present has to index the sheet.
    Check(!mismatch->sheet_line || *mismatch->sheet_line < lines.size(), "a parting sheet line is a line");
    // Only kCountsDiffer has to name a line, on either side; other problems may leave both empty.
    Check(mismatch->sheet_line || mismatch->pasted_line || mismatch->problem != PasteProblem::kCountsDiffer,
          "a count mismatch names where");
    return;
  }
  const MarkedSheet& sheet = std::get<MarkedSheet>(result);
  Check(sheet.marks.size() == sheet.lines.size(), "every line has its mark");
  // The input is stripped of its translations as well, because it may have held some before the
  // paste. If a translates A in the sheet A, a, B, both sides must come to A, B.
  const RemovedTranslations removed = WithoutTranslations(sheet.lines, sheet.marks);
  Check(removed.sheet.lines == WithoutTranslations(lines, marks).sheet.lines,
        "a paste adds translations and changes no other line");
  CheckGroups(sheet.lines, sheet.marks);
}

void CheckRemoval(const SheetLines& lines, const CompanionMarks& marks) {
  const RemovedTranslations removed = WithoutTranslations(lines, marks);
  Check(removed.sheet.lines == Kept(lines, marks), "removal keeps the other lines in order");
  // Roles are read afresh from what is left, so a line that turned into a translation once its
  // neighbours were gone would be caught too.
  for (const LineRole role : LineRoles(removed.sheet.lines, removed.sheet.marks)) {
    Check(role != LineRole::kTranslation, "no translation is left");
  }
}

void CheckRomanization(const SheetLines& lines, const CompanionMarks& marks) {
  // Stands in for a real romanizer with one "ro" per base, so three bases give "ro ro ro" and
  // words without a base give an empty string.
  const Romanize romanize = [](std::string_view words) {
    std::string syllables;
    for (std::size_t i = 0; i < RubyBases(words).size(); ++i) syllables += i ? " ro" : "ro";
    return syllables;
  };
  const AddedRomanization once = WithRomanization(lines, marks, romanize, false);
  // The second run takes the lines and marks of the first, since the marks are part of how a line
  // is known as a romanization.
  const AddedRomanization twice = WithRomanization(once.sheet.lines, once.sheet.marks, romanize, false);
  Check(twice.added == 0 && twice.sheet.lines == once.sheet.lines, "a second run adds nothing");
  const std::vector<LineRole> roles = LineRoles(once.sheet.lines, once.sheet.marks);
  for (const LineGroup& group : GroupsOf(roles)) {
    if (roles[group.end - 1] != LineRole::kRomanization) continue;
    const std::string words = WordsOf(once.sheet.lines[group.first]);
    const auto ruby = RubyOver(words, WordsOf(once.sheet.lines[group.end - 1]));
    // No ruby at all passes, as the input may hold romanizations of its own whose syllables do not
    // fit the words; ruby that is given must cover each base once.
    Check(!ruby || ruby->size() == RubyBases(words).size(), "one syllable per base");
  }
}

}  // namespace
}  // namespace lyrics

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lyrics;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first line marks the lines: '1' a translation, '2' a romanization; a
  // line "---" starts the paste.
  const std::size_t split = text.find("\n---\n");
  // "012\nb\nc\n---\nd" splits at 7: the sheet is "012", "b", "c" and the paste, from 7 + 5, is
  // "d". Without a separator split is npos, so the sheet is the whole text and the paste is empty.
  const std::string_view sheet_text = text.substr(0, split);
  const std::string_view pasted = split == std::string_view::npos ? "" : text.substr(split + 5);
  SheetLines lines = SplitLines(sheet_text);
  CompanionMarks marks;
  // One mark comes from each byte of the first line, which stays in the sheet as a line itself.
  // The marks can therefore be fewer or more than the lines, and the checks below must hold for
  // that too. front() relies on SplitLines giving a line even for empty text.
  for (const char c : lines.front()) {
    marks.push_back(c == '1' ? LineRole::kTranslation : c == '2' ? LineRole::kRomanization : LineRole::kAlone);
  }
  CheckGroups(lines, marks);
  CheckPaste(lines, marks, pasted);
  CheckRemoval(lines, marks);
  CheckRomanization(lines, marks);
  return 0;
}
