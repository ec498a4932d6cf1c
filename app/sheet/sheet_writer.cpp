#include "app/sheet/sheet_writer.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/base/qt_compat.h"
#include "lyrics/lyric_lines.h"

namespace app {
namespace {

constexpr qint64 kMergeWindowMs = 1000;

// Changed lines up to this many are always edited one by one: few small edits
// are quick and keep every block. Past it, one by one only while at most
// three in four lines of their stretch change (a line edited on its own costs
// about 1.3 times a line of a stretch replaced at once).
constexpr std::size_t kFewLines = 64;

struct LineColumn {
  int line = 0;
  int column = 0;
  friend bool operator<(const LineColumn& a, const LineColumn& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  }
};

// The old characters [from, old_end) become text, which ends at new_end.
struct Replacement {
  LineColumn from;
  LineColumn old_end;
  LineColumn new_end;
  QString text;
};

LineColumn LineColumnAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  return {block.blockNumber(), position - block.position()};
}

// Clamped to the document's lines and the line's end.
int PositionOf(const QTextDocument& document, LineColumn place) {
  const QTextBlock block = document.findBlockByNumber(std::clamp(place.line, 0, document.blockCount() - 1));
  return block.position() + std::clamp(place.column, 0, block.length() - 1);
}

qsizetype CommonPrefix(const QString& a, const QString& b) {
  const qsizetype shorter = std::min(a.size(), b.size());
  qsizetype length = 0;
  while (length < shorter && a[length] == b[length]) ++length;
  return length;
}

qsizetype CommonSuffix(const QString& a, const QString& b, qsizetype limit) {
  qsizetype length = 0;
  while (length < limit && a[a.size() - 1 - length] == b[b.size() - 1 - length]) ++length;
  return length;
}

// Lines [first, first + before.size()) become after (neither empty): only the
// characters between the first and the last that differ are replaced.
Replacement ReplacementOf(const QTextDocument& document, int first, std::span<const std::string> before,
                          std::span<const std::string> after) {
  const int old_last = first + static_cast<int>(before.size()) - 1;
  const int new_last = first + static_cast<int>(after.size()) - 1;
  const QString old_first_text = document.findBlockByNumber(first).text();
  const QString old_last_text =
      before.size() == 1 ? old_first_text : document.findBlockByNumber(old_last).text();
  const QString new_text = ToQt(lyrics::JoinLines(after, "\n"));
  const QString new_last_text = after.size() == 1 ? new_text : ToQt(after.back());

  const qsizetype prefix = CommonPrefix(old_first_text, new_text);
  qsizetype suffix_limit = std::min(old_last_text.size(), new_last_text.size());
  if (before.size() == 1) suffix_limit = std::min(suffix_limit, old_first_text.size() - prefix);
  if (after.size() == 1) suffix_limit = std::min(suffix_limit, new_text.size() - prefix);
  const qsizetype suffix = CommonSuffix(old_last_text, new_last_text, suffix_limit);

  return {{first, static_cast<int>(prefix)},
          {old_last, static_cast<int>(old_last_text.size() - suffix)},
          {new_last, static_cast<int>(new_last_text.size() - suffix)},
          new_text.mid(prefix, new_text.size() - prefix - suffix)};
}

// The line-level plan of a write: the replacements it makes, first to last.
std::vector<Replacement> ReplacementsOf(const QTextDocument& document, int first,
                                        std::span<const std::string> before,
                                        std::span<const std::string> after) {
  std::vector<Replacement> replacements;
  if (before.size() == after.size()) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) changed.push_back(i);
    }
    if (changed.empty()) return replacements;
    const std::size_t stretch = changed.back() - changed.front() + 1;
    if (changed.size() <= kFewLines || changed.size() * 4 <= stretch * 3) {
      for (const std::size_t i : changed) {
        replacements.push_back(
            ReplacementOf(document, first + static_cast<int>(i), before.subspan(i, 1), after.subspan(i, 1)));
      }
    } else {
      replacements.push_back(ReplacementOf(document, first + static_cast<int>(changed.front()),
                                           before.subspan(changed.front(), stretch),
                                           after.subspan(changed.front(), stretch)));
    }
    return replacements;
  }
  // Lines added or removed: the stretch between the lines both sides share at
  // the start and at the end, widened by one shared line where a side would be
  // left with none (the line breaks around it are what changes).
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  if (head + tail == shorter) {
    if (head > 0) {
      --head;
    } else {
      --tail;
    }
  }
  replacements.push_back(ReplacementOf(document, first + static_cast<int>(head),
                                       before.subspan(head, before.size() - head - tail),
                                       after.subspan(head, after.size() - head - tail)));
  return replacements;
}

// Where a place of the old text is after the replacement (see the header).
LineColumn Moved(LineColumn place, const Replacement& replacement) {
  if (place < replacement.old_end) return place;
  if (place.line == replacement.old_end.line) {
    return {replacement.new_end.line, place.column - replacement.old_end.column + replacement.new_end.column};
  }
  return {place.line + replacement.new_end.line - replacement.old_end.line, place.column};
}

LineColumn MovedByAll(LineColumn place, const std::vector<Replacement>& replacements) {
  for (std::size_t i = replacements.size(); i-- > 0;) place = Moved(place, replacements[i]);
  return place;
}

void Apply(QTextDocument& document, const Replacement& replacement) {
  QTextCursor cursor(&document);
  cursor.setPosition(PositionOf(document, replacement.from));
  cursor.setPosition(PositionOf(document, replacement.old_end), QTextCursor::KeepAnchor);
  if (replacement.text.isEmpty()) {
    cursor.removeSelectedText();
  } else {
    cursor.insertText(replacement.text);
  }
}

}  // namespace

SheetWriter::SheetWriter(QPlainTextEdit& editor) : editor_(editor) {}

bool SheetWriter::Write(int first, std::span<const std::string> before, std::span<const std::string> after,
                        std::optional<CaretPlace> caret, Step step) {
  QTextDocument& document = *editor_.document();
  if (before.empty() || first < 0 || first + static_cast<int>(before.size()) > document.blockCount()) {
    throw std::out_of_range("SheetWriter::Write: the lines written are not lines of the sheet");
  }
  static const std::string kEmptyLine;
  if (after.empty()) after = std::span(&kEmptyLine, 1);

  const std::vector<Replacement> replacements = ReplacementsOf(document, first, before, after);
  const QTextCursor old_caret = editor_.textCursor();
  const LineColumn anchor = LineColumnAt(document, old_caret.anchor());
  const LineColumn position = LineColumnAt(document, old_caret.position());

  if (!replacements.empty()) {
    // Where the step begins is where an Undo leaves the caret.
    QTextCursor edit(&document);
    edit.setPosition(old_caret.position());
    if (step == Step::kJoinQuickRepeat && JoinsLastWrite(first, before.size(), after.size())) {
      edit.joinPreviousEditBlock();
    } else {
      edit.beginEditBlock();
    }
    for (const Replacement& replacement : replacements) Apply(document, replacement);
    edit.endEditBlock();

    last_first_ = first;
    last_count_ = before.size() == after.size() ? after.size() : 0;
    last_revision_ = document.revision();
    last_undo_steps_ = document.availableUndoSteps();
    since_last_write_.start();
  }

  if (caret || !replacements.empty()) {
    QTextCursor placed(&document);
    if (caret) {
      placed.setPosition(PositionOf(document, {caret->line, caret->column}));
    } else {
      placed.setPosition(PositionOf(document, MovedByAll(anchor, replacements)));
      placed.setPosition(PositionOf(document, MovedByAll(position, replacements)), QTextCursor::KeepAnchor);
    }
    editor_.setTextCursor(placed);
  }
  return !replacements.empty();
}

// An Undo, a Redo or typing in between changes the undo steps or the revision.
bool SheetWriter::JoinsLastWrite(int first, std::size_t old_count, std::size_t new_count) const {
  const QTextDocument& document = *editor_.document();
  return first == last_first_ && old_count == new_count && new_count == last_count_ &&
         since_last_write_.isValid() && since_last_write_.elapsed() < kMergeWindowMs &&
         document.revision() == last_revision_ && document.availableUndoSteps() == last_undo_steps_;
}

}  // namespace app
