#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "app/Unit1.h"
#include "tests/app/scripted_prompts.h"

namespace app_bench {

// A shown, active window on the offscreen platform, its dialogs answered by
// script, its songs played into a clocked fakesink.
struct BenchWindow {
  BenchWindow();
  ~BenchWindow();

  // Load lyrics, Load music and Save through their commands.
  void LoadLyrics(const std::filesystem::path& file);
  void LoadSong(const std::filesystem::path& song);
  void Save(const std::filesystem::path& target);

  app_test::ScriptedPrompts* prompts;  // owned by form
  std::unique_ptr<TForm1> form;
};

// A scratch folder for the run, with a 30-second mp3 made on first use.
const QTemporaryDir& ScratchDir();
const std::filesystem::path& BenchSong();

// The sample sheet of lyrics_bench written as a UTF-8 file of that many lines.
std::filesystem::path SampleLyricsFile(int line_count);

}  // namespace app_bench
