#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace app {

// Whether the sheet or a header field differs from what was last loaded, saved
// or started anew. Undoing back to that point counts as unchanged.
class UnsavedChanges : public QObject {
  Q_OBJECT

 public:
  UnsavedChanges(QPlainTextEdit& sheet, const std::array<QLineEdit*, 4>& header_fields, QObject* parent);

  bool Any() const;
  // The sheet and the fields as they are now count as saved.
  void MarkSaved();
  // The sheet as it is now counts as changed: it is saved nowhere (a recovered draft).
  void MarkUnsaved();
  // Puts text in one of the header fields on the program's behalf (from a
  // song): a field that was unchanged stays unchanged.
  void FillField(QLineEdit& field, const QString& text);

 signals:
  // Any edit of the sheet or a field.
  void Edited();
  // After MarkSaved.
  void Saved();

 private:
  QStringList FieldTexts() const;

  QPlainTextEdit& sheet_;
  std::array<QLineEdit*, 4> header_fields_;
  QStringList saved_fields_;
};

}  // namespace app
