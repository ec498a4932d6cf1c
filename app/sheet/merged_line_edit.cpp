/*
 * Writes lines into the document as small character edits inside one undo step. Replace first asks
 * JoinsLastEdit whether to extend the previous step, then records the line, revision, undo count
 * and time that the next call will be compared with.
 */
#include "app/sheet/merged_line_edit.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace app {
namespace {

constexpr qint64 kMergeWindowMs = 1000;

// Replaces only the characters of the block that differ from text.
void ReplaceDifference(const QTextBlock& block, const QString& text) {
  const QString old_text = block.text();
  const qsizetype shorter = std::min(old_text.size(), text.size());
  qsizetype prefix = 0;
  while (prefix < shorter && old_text[prefix] == text[prefix]) ++prefix;
  qsizetype suffix = 0;
  // The suffix may not reach into the prefix, or characters would be counted twice: from "aa" to
  // "aaa" the prefix is 2, the suffix stays 0 and one "a" is inserted. From "[00:12.30]" to
  // "[00:12.40]" only the "3" is replaced.
  while (suffix < shorter - prefix &&
         old_text[old_text.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
    ++suffix;
  }
  if (prefix == shorter && old_text.size() == text.size()) return;
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + static_cast<int>(prefix));
  cursor.setPosition(block.position() + static_cast<int>(old_text.size() - suffix), QTextCursor::KeepAnchor);
  cursor.insertText(text.mid(prefix, text.size() - prefix - suffix));
}

}  // namespace

MergedLineEdit::MergedLineEdit(QPlainTextEdit& editor) : editor_(editor) {}

void MergedLineEdit::Replace(int line, const QString& text) { Replace(line, QStringList{text}); }

void MergedLineEdit::Replace(int line, const QStringList& texts) {
  QTextDocument& document = *editor_.document();
  QTextCursor step(&document);
  if (JoinsLastEdit(line)) {
    step.joinPreviousEditBlock();
  } else {
    step.beginEditBlock();
  }
  QTextBlock block = document.findBlockByNumber(line);
  for (const QString& text : texts) {
    ReplaceDifference(block, text);
    block = block.next();
  }
  step.endEditBlock();

  // Recorded after endEditBlock, so that the revision and undo count include this edit. The timer
  // restarts each time, so edits at 0, 800 and 1600 ms all join into one step.
  last_line_ = line;
  last_revision_ = document.revision();
  last_undo_steps_ = document.availableUndoSteps();
  since_last_edit_.start();
}

// An Undo, a Redo or typing in between changes the undo steps or the revision.
bool MergedLineEdit::JoinsLastEdit(int line) const {
  const QTextDocument& document = *editor_.document();
  return line == last_line_ && since_last_edit_.isValid() && since_last_edit_.elapsed() < kMergeWindowMs &&
         document.revision() == last_revision_ && document.availableUndoSteps() == last_undo_steps_;
}

}  // namespace app
