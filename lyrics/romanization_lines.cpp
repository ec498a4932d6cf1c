/*
 * Builds a new sheet and its marks from a given one, adding, replacing or keeping one romanization
 * per group, and counts which it did. Roles are worked out once, then the groups are walked in
 * order; lines and marks are pushed in pairs, so both stay the same length.
 */
#include "lyrics/romanization_lines.h"

#include <optional>
#include <vector>

#include "lyrics/code_points.h"
#include "lyrics/lrc_file.h"

namespace lyrics {
namespace {

std::optional<std::size_t> FirstRomanization(const std::vector<LineRole>& roles, const LineGroup& group) {
  for (std::size_t i = group.first + 1; i < group.end; ++i) {
    if (roles[i] == LineRole::kRomanization) return i;
  }
  return std::nullopt;
}

}  // namespace

AddedRomanization WithRomanization(const SheetLines& lines, const CompanionMarks& marks,
                                   const Romanize& romanize, bool replace) {
  const std::vector<LineRole> roles = LineRoles(lines, marks);
  AddedRomanization result;
  MarkedSheet& sheet = result.sheet;
  // Each group gains at most one line, so twice the input is enough.
  sheet.lines.reserve(lines.size() * 2);
  sheet.marks.reserve(lines.size() * 2);
  for (const LineGroup& group : GroupsOf(roles)) {
    const std::string& original = lines[group.first];
    const std::string words = WordsOf(original);
    const bool wanted = HasCjkScript(words) && !IsIdTagLine(original);
    const std::optional<std::size_t> existing = FirstRomanization(roles, group);
    // Tagged as the group's last line, which it joins: the original's tags,
    // or none where the companions are marked and still untimed.
    const auto romanization = [&] { return std::string(LeadingTagsOf(lines[group.end - 1])) + romanize(words); };
    for (std::size_t i = group.first; i < group.end; ++i) {
      // Only the first romanization is replaced; further ones are copied. An empty existing never
      // equals i.
      sheet.lines.push_back(wanted && replace && existing == i ? romanization() : lines[i]);
      sheet.marks.push_back(roles[i]);
    }
    if (!wanted) continue;
    // The new line goes below any translations, so an original and its translation become three
    // lines.
    if (!existing) {
      sheet.lines.push_back(romanization());
      sheet.marks.push_back(LineRole::kRomanization);
      ++result.added;
    } else {
      ++(replace ? result.replaced : result.kept);
    }
  }
  return result;
}

}  // namespace lyrics
