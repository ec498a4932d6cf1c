/*
 * Checks how a pasted translation is woven into a lyric sheet and taken out again. Pasting yields
 * either a sheet with role marks or a mismatch report, so some cases unwrap the sheet and others
 * inspect the report. Lines and marks travel together, since LineRoles needs both to tell
 * originals, translations and romanizations apart.
 */
#include "lyrics/translation_lines.h"

#include <gtest/gtest.h>

namespace lyrics {
namespace {

// ADD_FAILURE is not fatal, so after a mismatch the caller goes on with an empty sheet and its own
// comparisons fail too.
MarkedSheet Sheet(std::variant<MarkedSheet, PasteMismatch> pasted) {
  if (const auto* mismatch = std::get_if<PasteMismatch>(&pasted)) {
    ADD_FAILURE() << "mismatch: " << mismatch->lyric_lines << " lyric lines, " << mismatch->pasted_lines
                  << " pasted";
    return {};
  }
  return std::get<MarkedSheet>(std::move(pasted));
}

TEST(PasteTranslation, PairsInOrderTakingTheLineTagsOrAMark) {
  const SheetLines lines = {"[ti:Song]",        "[00:01.00]君が好き", "[00:01.00]kimi ga suki", "",
                            "[00:05.00]",       "[00:06.00]さよなら", "まだ"};
  // Blank pasted lines, CR line ends, the pasted tag 00:09.99 and the spaces round 再见 are dropped,
  // leaving three texts for three originals. まだ has no time tag to lend its translation, so a mark
  // holds that pair together.
  const MarkedSheet sheet =
      Sheet(WithPastedTranslation(lines, {}, "我喜欢你\r\n\r\n[00:09.99] 再见 \n  \n还没"));
  EXPECT_EQ(sheet.lines, (SheetLines{"[ti:Song]", "[00:01.00]君が好き", "[00:01.00]我喜欢你",
                                     "[00:01.00]kimi ga suki", "", "[00:05.00]", "[00:06.00]さよなら",
                                     "[00:06.00]再见", "まだ", "还没"}));
  using enum LineRole;
  const std::vector<LineRole> roles = {kAlone, kOriginal, kTranslation, kRomanization, kAlone,
                                       kAlone, kOriginal, kTranslation, kOriginal,     kTranslation};
  EXPECT_EQ(LineRoles(sheet.lines, sheet.marks), roles);
}

TEST(PasteTranslation, ANewTranslationTakesTheOldOnesPlace) {
  const SheetLines lines = {"[00:01.00]君", "[00:01.00]你", "[00:01.00]kimi", "[00:02.00]好き"};
  const MarkedSheet sheet = Sheet(WithPastedTranslation(lines, {}, "您\n喜欢"));
  EXPECT_EQ(sheet.lines, (SheetLines{"[00:01.00]君", "[00:01.00]您", "[00:01.00]kimi", "[00:02.00]好き",
                                     "[00:02.00]喜欢"}));
}

TEST(PasteTranslation, AMismatchNamesWhereTheyPart) {
  const SheetLines lines = {"a1", "a2", "", "b1", "b2", "b3", "", "c1"};
  const struct {
    const char* name;
    const char* pasted;
    PasteMismatch mismatch;
  } cases[] = {
      {"a stanza one short", "A1\nA2\n\nB1\nB2\n\nC1", {PasteProblem::kCountsDiffer, 6, 5, 5, 6}},
      {"a stanza one long", "A1\nA2\nA3\n\nB1\nB2\nB3\n\nC1", {PasteProblem::kCountsDiffer, 6, 7, 3, 2}},
      {"no stanzas: at the end of the shorter", "A1\nA2\nB1\nB2\nB3", {PasteProblem::kCountsDiffer, 6, 5, 7, std::nullopt}},
      {"a stanza more", "A1\nA2\n\nB1\nB2\nB3\n\nC1\n\nD1", {PasteProblem::kCountsDiffer, 6, 7, std::nullopt, 9}},
      {"nothing pasted", " \n[00:01.00]\n", {PasteProblem::kNothingPasted, 6, 0, 0, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pasted = WithPastedTranslation(lines, {}, c.pasted);
    ASSERT_TRUE(std::holds_alternative<PasteMismatch>(pasted));
    EXPECT_EQ(std::get<PasteMismatch>(pasted), c.mismatch);
  }
  const auto on_empty = WithPastedTranslation({"", "[00:01.00]", "[ar:x]"}, {}, "A");
  EXPECT_EQ(std::get<PasteMismatch>(on_empty).problem, PasteProblem::kNoLyricLines);
}

TEST(RemoveTranslations, TakesOutTranslationsAndKeepsRomanizationsMarked) {
  const SheetLines lines = {"君が", "你", "kimi ga", "[00:02.00]好き", "[00:02.00]喜欢", "end"};
  // The marks cover just the first three lines; 喜欢 counts as a translation because it shares the
  // tag 00:02.00 with the line above.
  const RemovedTranslations removed = WithoutTranslations(lines, {LineRole::kAlone, LineRole::kTranslation, LineRole::kRomanization});
  EXPECT_EQ(removed.removed, 2u);
  EXPECT_EQ(removed.sheet.lines, (SheetLines{"君が", "kimi ga", "[00:02.00]好き", "end"}));
  EXPECT_EQ(LineRoles(removed.sheet.lines, removed.sheet.marks),
            (std::vector<LineRole>{LineRole::kOriginal, LineRole::kRomanization, LineRole::kAlone,
                                   LineRole::kAlone}));
}

}  // namespace
}  // namespace lyrics
