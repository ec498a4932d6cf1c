/*
 * Runs the commands that add or remove translation and romanization lines. Each takes a snapshot
 * of the sheet's lines and marks, has the lyrics functions build a complete new sheet from it, and
 * only then writes through ShowSheet, so a cancelled dialog, a mismatch or an empty result leaves
 * the text and its undo history alone. Romanizers are built on first use and kept per tone style.
 * Results go to the status bar, while a failed paste is shown as an error.
 */
#include "app/translation/translation_commands.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <variant>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/sheet_writer.h"
#include "app/translation/companion_marks.h"
#include "app/translation/translation_dialogs.h"
#include "lyrics/code_points.h"
#include "lyrics/romanization_lines.h"
#include "lyrics/translation_lines.h"

namespace app {
namespace {

constexpr int kStatusShowMs = 6000;

// The sheet as the command left it, one undo step, marks written again.
void ShowSheet(QPlainTextEdit& sheet, const lyrics::MarkedSheet& marked) {
  // The writer is given the old lines along with the new ones, and the marks follow in the same
  // undo step.
  const lyrics::SheetLines before = SheetLinesOf(sheet);
  ChangeMarked(*sheet.document(), [&] { SheetWriter(sheet).Write(0, before, marked.lines); }, marked.marks);
}

// 1-based, as the user counts lines; "—" for the side that ran out.
QString LineNumber(const std::optional<std::size_t>& line) {
  return line ? QString::number(*line + 1) : QStringLiteral("—");
}

QString MismatchText(const lyrics::PasteMismatch& mismatch) {
  switch (mismatch.problem) {
    case lyrics::PasteProblem::kNothingPasted: return TranslationCommands::tr("粘贴的内容里没有翻译行。");
    case lyrics::PasteProblem::kNoLyricLines: return TranslationCommands::tr("歌词里没有可以配对的歌词行。");
    // The one case with numbers to fill in, so it leaves the switch for the longer text below.
    case lyrics::PasteProblem::kCountsDiffer: break;
  }
  // Each arg call fills the lowest place left: the two counts take %1 and %2, then the line
  // numbers %3 and %4. A sheet_line of 4 is shown as 5.
  return TranslationCommands::tr("歌词有 %1 行，翻译有 %2 行，行数不同，歌词未改动。\n"
                                 "两边从这里开始对不上：歌词第 %3 行，翻译第 %4 行。")
      .arg(mismatch.lyric_lines)
      .arg(mismatch.pasted_lines)
      .arg(LineNumber(mismatch.sheet_line), LineNumber(mismatch.pasted_line));
}

// Romanization lines that still hold characters ICU could not spell (kanji).
std::size_t LinesLeftToSpell(const lyrics::MarkedSheet& sheet) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
    // The condition adds 1 or 0. It reads marks by line index, so the sheet needs a mark for every
    // line.
    count += sheet.marks[i] == lyrics::LineRole::kRomanization && lyrics::HasCjkScript(sheet.lines[i]);
  }
  return count;
}

}  // namespace

TranslationCommands::TranslationCommands(QPlainTextEdit& sheet, Prompts& prompts, QStatusBar& status_bar,
                                         QWidget* parent)
    : QObject(parent), sheet_(sheet), prompts_(prompts), status_bar_(status_bar), parent_(parent) {}

TranslationCommands::~TranslationCommands() = default;

void TranslationCommands::PasteTranslation() {
  PasteTranslationDialog dialog(parent_);
  if (!prompts_.Run(dialog)) return;
  const auto result =
      lyrics::WithPastedTranslation(SheetLinesOf(sheet_), MarksOf(*sheet_.document()), FromQt(dialog.Text()));
  if (const auto* mismatch = std::get_if<lyrics::PasteMismatch>(&result)) {
    prompts_.ShowError(MismatchText(*mismatch));
    return;
  }
  ShowSheet(sheet_, std::get<lyrics::MarkedSheet>(result));
}

void TranslationCommands::RemoveTranslation() {
  const lyrics::RemovedTranslations removed =
      lyrics::WithoutTranslations(SheetLinesOf(sheet_), MarksOf(*sheet_.document()));
  // Stops before ShowSheet, which would otherwise leave an undo step that changes nothing.
  if (removed.removed == 0) {
    ShowStatus(tr("没有翻译行"));
    return;
  }
  ShowSheet(sheet_, removed.sheet);
  ShowStatus(tr("删除了 %n 行翻译", nullptr, static_cast<int>(removed.removed)));
}

void TranslationCommands::AddRomanization() {
  RomanizationDialog dialog(parent_);
  if (!prompts_.Run(dialog)) return;
  const lyrics::SheetLines lines = SheetLinesOf(sheet_);
  // May throw when the romanizer cannot be built; nothing has been written by then.
  romanization::Romanizer& romanizer = RomanizerFor(dialog.Tones());
  // One reading is taken from the whole sheet and used for every line, so a single line is not
  // judged by its own characters alone.
  const romanization::Reading reading = romanization::ReadingOf(lines);
  const lyrics::AddedRomanization added = lyrics::WithRomanization(
      lines, MarksOf(*sheet_.document()), [&](std::string_view words) { return romanizer.Line(words, reading); },
      dialog.ReplaceExisting());
  // Replaced lines count as work done. With none added or replaced, kept tells a sheet that
  // already has its romanization from one with nothing to romanize.
  if (added.added + added.replaced == 0) {
    ShowStatus(added.kept > 0 ? tr("每行都已有拼音；要重新生成，请勾选“重新生成已有的拼音行”")
                              : tr("没有需要拼音的歌词行"));
    return;
  }
  ShowSheet(sheet_, added.sheet);
  QString status = tr("生成了 %n 行拼音", nullptr, static_cast<int>(added.added + added.replaced));
  if (added.kept > 0) status += tr("，保留了 %n 行已有的拼音", nullptr, static_cast<int>(added.kept));
  // Counted over the whole new sheet, so kept romanization lines with characters left to spell are
  // included.
  if (const std::size_t left = LinesLeftToSpell(added.sheet)) {
    status += tr("；%n 行里的汉字读音需要手动填写", nullptr, static_cast<int>(left));
  }
  ShowStatus(status);
}

// The first Han-Latin of a process takes ICU a few hundred ms to build.
romanization::Romanizer& TranslationCommands::RomanizerFor(romanization::ToneStyle tones) {
  // A reference to the stored slot, so filling it below keeps the romanizer for the next call. If
  // building throws, the slot stays empty and the next call tries again.
  std::unique_ptr<romanization::Romanizer>& romanizer = romanizers_[tones];
  if (!romanizer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      romanizer = std::make_unique<romanization::Romanizer>(tones);
    } catch (...) {
      // Override cursors stack, so the one set above has to be taken off on this path too, or the
      // wait cursor would stay.
      QApplication::restoreOverrideCursor();
      throw;
    }
    QApplication::restoreOverrideCursor();
  }
  return *romanizer;
}

void TranslationCommands::ShowStatus(const QString& text) { status_bar_.showMessage(text, kStatusShowMs); }

QString RomanizationErrorText(const romanization::Error& error) {
  // Both texts go in with one arg call, so a % sequence inside the first is not taken as the place
  // for the second.
  return TranslationCommands::tr("ICU 缺少音译规则“%1”（%2），无法生成拼音。")
      .arg(ToQt(error.transliterator()), ToQt(error.icu_error()));
}

}  // namespace app
