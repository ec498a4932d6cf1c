#pragma once

#include <functional>

#include "lyrics/line_pairs.h"

class QTextDocument;

namespace app {

// The companion marks of lyrics/line_pairs.h live on the document's blocks
// (as their user state), so a mark stays with its line while lines are
// typed, inserted or deleted around it. A command that rewrites the whole
// text writes the marks again.

// Every line's mark, one per line.
lyrics::CompanionMarks MarksOf(const QTextDocument& document);

// Marks the lines, one mark per line from the first; lines past the marks
// are unmarked.
void SetMarks(QTextDocument& document, const lyrics::CompanionMarks& marks);

// A command's change of the text and the marks as one undo step: change
// rewrites the text (in steps of its own, which join this one), then the
// lines are marked with marks_after. Undo gives the old text its old marks
// back (Qt's own undo may leave a block's mark on another line), Redo the new.
void ChangeMarked(QTextDocument& document, const std::function<void()>& change,
                  const lyrics::CompanionMarks& marks_after);

// A change of the text that keeps every line's role, made as ChangeMarked
// makes it: companions stay companions once their tags go (Clear all tags).
void ChangeKeepingRoles(QTextDocument& document, const std::function<void()>& change);

// Marks the group's lines as the roles they have now.
void MarkGroup(QTextDocument& document, const lyrics::LineGroup& group);

// A line and its mark, for GroupAt.
lyrics::MarkedLineReader LineReader(const QTextDocument& document);

// The group holding the line.
lyrics::LineGroup GroupOfLine(const QTextDocument& document, int line);

}  // namespace app
