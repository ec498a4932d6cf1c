#include <QApplication>

#include "app/Unit1.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  app::InstallChineseQtTranslation(application);
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
