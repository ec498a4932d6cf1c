#include "app/sheet/caret_line_highlight.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace app {
namespace {

// A tint of the selection colour, light enough for a selection to show over it.
constexpr int kShadeAlpha = 56;

}  // namespace

CaretLineHighlight::CaretLineHighlight(QPlainTextEdit& editor) : QObject(&editor), editor_(editor) {
  connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &CaretLineHighlight::Refresh);
  Refresh();
}

void CaretLineHighlight::Refresh() {
  QTextEdit::ExtraSelection line;
  QColor shade = editor_.palette().color(QPalette::Highlight);
  shade.setAlpha(kShadeAlpha);
  line.format.setBackground(shade);
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  line.cursor = editor_.textCursor();
  line.cursor.clearSelection();
  editor_.setExtraSelections({line});
}

}  // namespace app
