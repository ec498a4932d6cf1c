#include <QApplication>

#include "app/Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
