/*
 * Turns one command into one edit of the line under the caret. A command reads that line as UTF-8
 * text with a byte offset, lets the lyrics functions work out the new text and caret, and hands
 * both to writer_. Stamp and RemoveLastTag write through ReplaceCaretLine, which also gives the
 * companions the line's leading tags, while Nudge writes its single line itself. Of the commands
 * here only NextUnitInCaretLine asks whether the mode is on, so whoever calls the others has to
 * choose when they apply.
 */
#include "app/timing/word_mode.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>

#include <span>
#include <string>

#include "app/base/qt_compat.h"
#include "app/sheet/sheet_text.h"
#include "app/translation/companion_marks.h"
#include "app/translation/paired_sheet.h"
#include "lyrics/clock_text.h"
#include "lyrics/time_tag.h"
#include "lyrics/word_timing.h"

namespace app {
namespace {

constexpr int kStatusShowMs = 4000;

// The lyrics speak UTF-8 bytes, the editor UTF-16 characters.
std::size_t BytesBefore(const QString& line, int characters) {
  // A common Chinese character is one UTF-16 unit but three UTF-8 bytes, so a caret after two of
  // them gives 6.
  return FromQt(line.left(characters)).size();
}

// The way back: 6 bytes of such characters give 2. The offset has to end on a whole character, or
// the cut one would be miscounted.
int CharactersBefore(const std::string& line, std::size_t bytes) {
  return static_cast<int>(ToQt(std::string_view(line).substr(0, bytes)).size());
}

// A snapshot: text and caret do not follow later edits, so it is read again after the caret moves
// or the line is rewritten.
struct CaretLine {
  QTextBlock block;
  std::string text;
  std::size_t caret;  // bytes into text
};

CaretLine CaretLineOf(const QPlainTextEdit& sheet) {
  const QTextCursor cursor = sheet.textCursor();
  const QTextBlock block = cursor.block();
  const QString text = block.text();
  return {block, FromQt(text), BytesBefore(text, cursor.positionInBlock())};
}

}  // namespace

WordMode::WordMode(QPlainTextEdit& sheet, QStatusBar& status_bar, QObject* parent)
    : QObject(parent), sheet_(sheet), status_bar_(status_bar), writer_(sheet) {}

// The signal goes out even when the value stays the same.
void WordMode::SetOn(bool on) {
  on_ = on;
  emit NextStampChanged();
}

void WordMode::SetFileSyntax(lyrics::InlineSyntax syntax) {
  syntax_ = syntax;
  emit NextStampChanged();
}

void WordMode::Stamp(std::optional<std::int64_t> ms) {
  if (!ms) return;
  // A companion keeps the line time only: its original's units are stamped.
  const lyrics::LineGroup group = GroupOfLine(*sheet_.document(), sheet_.textCursor().blockNumber());
  // The new cursor stands at the start of the original, so stamping goes on from caret 0 there,
  // wherever the caret stood in the companion.
  if (static_cast<int>(group.first) != sheet_.textCursor().blockNumber()) {
    sheet_.setTextCursor(QTextCursor(sheet_.document()->findBlockByNumber(static_cast<int>(group.first))));
  }
  const CaretLine line = CaretLineOf(sheet_);
  // Asked of the unstamped text: the answer decides where the caret goes once the stamp is
  // written.
  const lyrics::WordStep step = lyrics::NextWordStep(line.text, syntax_, line.caret);
  // After the line's last unit it is done: on to the next one, past its companions.
  const Then then = step.kind == lyrics::WordStep::Kind::kStampUnit ? Then::kStay : Then::kNextGroup;
  const std::optional<lyrics::EditedLine> stamped = lyrics::StampWord(line.text, syntax_, line.caret, *ms);
  if (stamped) {
    ReplaceCaretLine(stamped->line, stamped->caret, then);
  } else if (lyrics::ReadWordTags(line.text).inline_tags.empty()) {
    // A line with nothing to time word by word (a gap between verses) still
    // gets its line tag.
    ReplaceCaretLine(lyrics::StampedLine(line.text, lyrics::ClockText(*ms)), line.text.size(), then);
  } else if (then == Then::kNextGroup && static_cast<int>(group.end) < sheet_.document()->blockCount()) {
    // The line has inline tags and nothing left to stamp, so no text changes and no undo step is
    // made. group.end is one past the group and thus the next group's first line; in the last
    // group the caret stays.
    PutCaretOnLine(sheet_, static_cast<int>(group.end));
  }
}

void WordMode::RemoveLastTag() {
  const CaretLine line = CaretLineOf(sheet_);
  const std::optional<lyrics::EditedLine> edited = lyrics::WithoutLastInlineTag(line.text);
  if (!edited) {
    ShowStatus(tr("本行没有逐字标签"));
    return;
  }
  ReplaceCaretLine(edited->line, edited->caret);
}

std::optional<std::int64_t> WordMode::Nudge(std::int64_t delta_ms) {
  const CaretLine line = CaretLineOf(sheet_);
  const std::optional<lyrics::EditedLine> nudged = lyrics::NudgedInlineTag(line.text, line.caret, delta_ms);
  if (!nudged) {
    ShowStatus(tr("光标前没有逐字标签，无法微调"));
    return std::nullopt;
  }
  const int number = line.block.blockNumber();
  // Only this line is written, as companions carry no inline tags to move along. Quick repeats
  // join into one undo step.
  writer_.Write(number, std::span(&line.text, 1), std::span(&nudged->line, 1),
                CaretPlace{number, CharactersBefore(nudged->line, nudged->caret)},
                SheetWriter::Step::kJoinQuickRepeat);
  // The time is read back from the new line instead of adding delta_ms to the old one, so the
  // caller gets what the sheet now holds. value() relies on the new caret still standing behind
  // the moved tag.
  const std::optional<std::size_t> moved = lyrics::InlineTagBefore(nudged->line, nudged->caret);
  return lyrics::ReadWordTags(nudged->line).inline_tags.at(moved.value()).ms;
}

std::optional<std::pair<int, int>> WordMode::NextUnitInCaretLine() const {
  if (!On()) return std::nullopt;
  const CaretLine line = CaretLineOf(sheet_);
  const lyrics::WordStep step = lyrics::NextWordStep(line.text, syntax_, line.caret);
  if (step.kind != lyrics::WordStep::Kind::kStampUnit) return std::nullopt;
  // With plain Chinese text, a unit at byte 3 of length 3 becomes the characters {1, 2}.
  return std::pair{CharactersBefore(line.text, step.offset), CharactersBefore(line.text, step.offset + step.length)};
}

// One undo step, the companions given the line's tags.
void WordMode::ReplaceCaretLine(const std::string& line, std::size_t caret, Then then) {
  QTextDocument& document = *sheet_.document();
  const int number = sheet_.textCursor().blockNumber();
  const lyrics::LineGroup group = GroupOfLine(document, number);
  const bool is_original = static_cast<int>(group.first) == number;
  // Done before the text changes, while the companions still match their original; afterwards the
  // marks keep them together even if the tags differ.
  if (is_original) MarkGroup(document, group);
  const int end = is_original ? static_cast<int>(group.end) : number + 1;
  lyrics::SheetLines before;
  lyrics::SheetLines after{line};
  for (QTextBlock block = document.findBlockByNumber(number); block.isValid() && block.blockNumber() < end;
       block = block.next()) {
    before.push_back(FromQt(block.text()));
    if (block.blockNumber() > number) after.push_back(WithTagsOf(line, before.back()));
  }
  CaretPlace place{number, CharactersBefore(line, caret)};
  if (then == Then::kNextGroup && static_cast<int>(group.end) < document.blockCount()) {
    // Lines are replaced one for one, so the next group keeps its number after the write.
    place = {static_cast<int>(group.end), 0};
  }
  writer_.Write(number, before, after, place);
}

void WordMode::ShowStatus(const QString& text) { status_bar_.showMessage(text, kStatusShowMs); }

}  // namespace app
