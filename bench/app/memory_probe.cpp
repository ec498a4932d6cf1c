/*
 * Runs one memory measurement in a process of its own and reports it on standard output. The
 * argument picks the stage, the window is shown, a song plays if the stage asks for it, and the
 * kernel's figures for this process are printed last.
 */
#include "bench/app/memory_probe.h"

#include <QTest>

#include <fstream>
#include <iostream>
#include <string>

#include "bench/app/bench_window.h"

namespace app_bench {
namespace {

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon makes the whole field name match. stol skips the blanks before the number and
    // stops at the unit; a missing field gives -1.
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

}  // namespace

const char* ProbeArgument(ProbeStage stage) {
  return stage == ProbeStage::kIdle ? "--memory-probe=idle" : "--memory-probe=playing";
}

std::optional<ProbeStage> ProbeStageOf(std::string_view argument) {
  for (const ProbeStage stage : {ProbeStage::kIdle, ProbeStage::kPlaying}) {
    // Compares with the text ProbeArgument gives, so starting a child and recognising it cannot
    // drift apart.
    if (argument == ProbeArgument(stage)) return stage;
  }
  return std::nullopt;
}

int RunMemoryProbe(ProbeStage stage, const char* song) {
  BenchWindow window;
  std::cout << "shown" << std::endl;
  if (stage == ProbeStage::kPlaying && song != nullptr) {
    window.LoadSong(song);
    // qWait keeps the event loop running, so the window goes on working while the song plays.
    QTest::qWait(2000);
  }
  std::cout << StatusKilobytes("VmRSS") << ' ' << StatusKilobytes("VmHWM") << std::endl;
  return 0;
}

}  // namespace app_bench
