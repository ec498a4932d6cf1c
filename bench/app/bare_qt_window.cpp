// The yardstick for Tarvelo's start-up: a process that only shows an empty Qt
// main window, then prints "shown" and its "VmRSS VmHWM" in kB, as the memory
// probe does.
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <fstream>
#include <iostream>
#include <string>

namespace {

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(1000, 700);
  window.show();
  static_cast<void>(QTest::qWaitForWindowExposed(&window));
  std::cout << "shown" << std::endl;
  std::cout << StatusKilobytes("VmRSS") << ' ' << StatusKilobytes("VmHWM") << std::endl;
  return 0;
}
