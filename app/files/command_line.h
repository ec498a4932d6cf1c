#pragma once

#include <QString>
#include <QStringList>

#include "app/files/file_kinds.h"

namespace app {

// What `tarvelo [OPTION…] [FILE…]` asks for.
struct CommandLine {
  enum class Action {
    kOpenWindow,     // load files, then run
    kPrintAndExit,   // --help, --version: print output to stdout, exit 0
    kFailAndExit,    // an unknown option: print output to stderr, exit 1
    kEmbedLyrics,    // --embed LYRICS SONG: lyrics into the song's tags, no window
    kExtractLyrics,  // --extract SONG [OUT.lrc]: the song's lyrics out, no window
  };
  Action action = Action::kOpenWindow;
  QString output;
  // For --embed and --extract, as given; out_path empty for standard output.
  QString lyrics_path;
  QString song_path;
  QString out_path;
  // Absolute paths. A missing file stays: loading it gives the usual error
  // box, and the window opens all the same.
  FilesToOpen files;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace app
