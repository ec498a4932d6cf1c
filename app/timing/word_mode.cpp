#include "app/timing/word_mode.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>

#include <string>

#include "app/base/qt_compat.h"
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
  return FromQt(line.left(characters)).size();
}

int CharactersBefore(const std::string& line, std::size_t bytes) {
  return static_cast<int>(ToQt(std::string_view(line).substr(0, bytes)).size());
}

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
    : QObject(parent), sheet_(sheet), status_bar_(status_bar), nudges_(sheet) {}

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
  if (static_cast<int>(group.first) != sheet_.textCursor().blockNumber()) {
    sheet_.setTextCursor(QTextCursor(sheet_.document()->findBlockByNumber(static_cast<int>(group.first))));
  }
  const CaretLine line = CaretLineOf(sheet_);
  const lyrics::WordStep step = lyrics::NextWordStep(line.text, syntax_, line.caret);
  const std::optional<lyrics::EditedLine> stamped = lyrics::StampWord(line.text, syntax_, line.caret, *ms);
  if (stamped) {
    ReplaceCaretLine(stamped->line, stamped->caret);
  } else if (lyrics::ReadWordTags(line.text).inline_tags.empty()) {
    // A line with nothing to time word by word (a gap between verses) still
    // gets its line tag.
    ReplaceCaretLine(lyrics::StampedLine(line.text, lyrics::ClockText(*ms)), line.text.size());
  }
  if (step.kind == lyrics::WordStep::Kind::kStampUnit) return;
  // The line is done: on to the next one, past its companions.
  QTextCursor caret = sheet_.textCursor();
  const QTextBlock next = sheet_.document()->findBlockByNumber(static_cast<int>(group.end));
  if (next.isValid()) caret.setPosition(next.position());
  sheet_.setTextCursor(caret);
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
  nudges_.Replace(line.block.blockNumber(), ToQt(nudged->line));
  QTextCursor caret(line.block);
  caret.setPosition(line.block.position() + CharactersBefore(nudged->line, nudged->caret));
  sheet_.setTextCursor(caret);
  const std::optional<std::size_t> moved = lyrics::InlineTagBefore(nudged->line, nudged->caret);
  return lyrics::ReadWordTags(nudged->line).inline_tags.at(moved.value()).ms;
}

std::optional<std::pair<int, int>> WordMode::NextUnitInCaretLine() const {
  if (!On()) return std::nullopt;
  const CaretLine line = CaretLineOf(sheet_);
  const lyrics::WordStep step = lyrics::NextWordStep(line.text, syntax_, line.caret);
  if (step.kind != lyrics::WordStep::Kind::kStampUnit) return std::nullopt;
  return std::pair{CharactersBefore(line.text, step.offset), CharactersBefore(line.text, step.offset + step.length)};
}

// One undo step, the companions given the line's tags; the caret is placed by
// bytes into the new line.
void WordMode::ReplaceCaretLine(const std::string& line, std::size_t caret) {
  const QTextBlock block = sheet_.textCursor().block();
  const lyrics::LineGroup group = GroupOfLine(*sheet_.document(), block.blockNumber());
  const bool is_original = static_cast<int>(group.first) == block.blockNumber();
  if (is_original) MarkGroup(*sheet_.document(), group);
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.beginEditBlock();
  cursor.insertText(ToQt(line));
  for (QTextBlock companion = block.next();
       is_original && companion.isValid() && companion.blockNumber() < static_cast<int>(group.end);
       companion = companion.next()) {
    QTextCursor rewrite(companion);
    rewrite.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    rewrite.insertText(ToQt(WithTagsOf(line, FromQt(companion.text()))));
  }
  cursor.endEditBlock();
  cursor.setPosition(block.position() + CharactersBefore(line, caret));
  sheet_.setTextCursor(cursor);
}

void WordMode::ShowStatus(const QString& text) { status_bar_.showMessage(text, kStatusShowMs); }

}  // namespace app
