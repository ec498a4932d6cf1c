#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace app {

// Marker labels laid out once and drawn from that layout. Laying out a label
// (shaping its characters, finding a font for each) costs far more than
// drawing it, and the detail row is drawn again at every edit of the sheet.
class LabelTexts {
 public:
  // The label laid out in font. Layouts are kept until the font changes or a
  // few thousand have gathered.
  const QStaticText& Of(const QString& label, const QFont& font);

 private:
  QFont font_;
  QHash<QString, QStaticText> texts_;
};

}  // namespace app
