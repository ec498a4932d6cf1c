/*
 * Drives the real window through its own menu actions. Each command queues the answers its dialogs
 * will ask for, triggers the action, then turns an error the prompts recorded into an exception.
 * The scratch folder, the song and the sample sheets are made on first use and shared by later
 * callers in the process.
 */
#include "bench/app/bench_window.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <stdexcept>

#include "bench/lyrics/sample_sheet.h"
#include "tests/playback/audio_fixtures.h"

namespace app_bench {
namespace {

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Throws the latest recorded error only; the list is left as it is.
void ThrowOnError(const app_test::ScriptedPrompts& prompts) {
  if (!prompts.errors.empty()) throw std::runtime_error(prompts.errors.back().toStdString());
}

}  // namespace

BenchWindow::BenchWindow() {
  auto scripted = std::make_unique<app_test::ScriptedPrompts>();
  // The raw pointer is taken before the move hands the prompts to the form, and is valid only
  // while the form lives.
  prompts = scripted.get();
  form = std::make_unique<TForm1>("fakesink sync=true", std::move(scripted),
                                  app::DraftKeeping{std::filesystem::path(ScratchDir().path().toStdString()) / "recovery"});
  form->show();
  QApplication::setActiveWindow(form.get());
  if (!QTest::qWaitForWindowExposed(form.get())) throw std::runtime_error("window not shown");
}

BenchWindow::~BenchWindow() = default;

// What the last run changed is dropped unsaved, so every run loads the file
// (kept, the window's question was answered Cancel and the old sheet stayed).
void BenchWindow::LoadLyrics(const std::filesystem::path& file) {
  prompts->open_answers.push_back(Name(file));
  prompts->ask_answers.push_back(app::Answer::kNo);
  form->findChild<QAction*>("LRC1")->trigger();
  // The question comes only when there are unsaved changes. An unused No is dropped here so that
  // it cannot answer a later question.
  prompts->ask_answers.clear();
  // An answer still queued means the file dialog never opened, so the sheet is not the one asked
  // for.
  if (!prompts->open_answers.empty()) throw std::runtime_error("the lyrics were not loaded");
  ThrowOnError(*prompts);
}

void BenchWindow::LoadSong(const std::filesystem::path& song) {
  prompts->open_answers.push_back(Name(song));
  form->findChild<QAction*>("MP31")->trigger();
  ThrowOnError(*prompts);
}

void BenchWindow::Save(const std::filesystem::path& target) {
  prompts->save_answers.push_back(Name(target));
  prompts->ask_answers.push_back(app::Answer::kYes);  // replace the last run's file
  form->findChild<QAction*>("N4")->trigger();
  ThrowOnError(*prompts);
  prompts->ask_answers.clear();
}

const QTemporaryDir& ScratchDir() {
  // Lives until the process exits, when QTemporaryDir removes the folder and what was made in it.
  static const QTemporaryDir dir;
  return dir;
}

const std::filesystem::path& BenchSong() {
  static const std::filesystem::path song = playback::fixtures::MakeToneFile(
      ScratchDir().path().toStdString(), playback::fixtures::AudioFormat::kMp3, 30'000);
  return song;
}

std::filesystem::path SampleLyricsFile(int line_count) {
  std::filesystem::path file = std::filesystem::path(ScratchDir().path().toStdString()) /
                                     ("sample_" + std::to_string(line_count) + ".lrc");
  // The line count is in the file name, so each size is written once and later calls reuse it.
  if (!std::filesystem::exists(file)) {
    lyrics::SaveLrcFile(file, lyrics::kSampleHeader, lyrics::SampleSheet(line_count),
                        lyrics::TextEncoding::kUtf8, lyrics::SaveVariant::kPlain);
  }
  return file;
}

}  // namespace app_bench
