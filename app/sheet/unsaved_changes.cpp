/*
 * Tells whether the sheet or its header fields have changed. The document's own modified flag
 * answers for the sheet, while the fields are compared with a stored copy of their texts. Saving
 * resets both, and an edit of either goes out as the same signal.
 */
#include "app/sheet/unsaved_changes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace app {

UnsavedChanges::UnsavedChanges(QPlainTextEdit& sheet, const std::array<QLineEdit*, 4>& header_fields,
                               QObject* parent)
    : QObject(parent), sheet_(sheet), header_fields_(header_fields), saved_fields_(FieldTexts()) {
  connect(sheet_.document(), &QTextDocument::contentsChanged, this, &UnsavedChanges::Edited);
  for (QLineEdit* field : header_fields_) connect(field, &QLineEdit::textChanged, this, &UnsavedChanges::Edited);
}

bool UnsavedChanges::Any() const { return sheet_.document()->isModified() || FieldTexts() != saved_fields_; }

void UnsavedChanges::MarkSaved() {
  sheet_.document()->setModified(false);
  saved_fields_ = FieldTexts();
  emit Saved();
}

void UnsavedChanges::MarkUnsaved() {
  // setModified() does not emit contentsChanged, so the signal has to be sent by hand.
  sheet_.document()->setModified(true);
  emit Edited();
}

// The saved text moves first, so whoever hears of the edit finds nothing unsaved.
void UnsavedChanges::FillField(QLineEdit& field, const QString& text) {
  // The field must be one of the header fields; for another the index would be one past the end.
  const auto index = std::find(header_fields_.begin(), header_fields_.end(), &field) - header_fields_.begin();
  if (field.text() == saved_fields_.at(index)) saved_fields_[index] = text;
  field.setText(text);
}

QStringList UnsavedChanges::FieldTexts() const {
  QStringList texts;
  for (const QLineEdit* field : header_fields_) texts << field->text();
  return texts;
}

}  // namespace app
