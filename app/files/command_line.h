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
    kFailAndExit,    // an unknown option, a batch command's wrong files: print output to stderr, exit 1
    kEmbedLyrics,    // --embed LYRICS SONG: lyrics into the song's tags, no window
    kExtractLyrics,  // --extract SONG [OUT.lrc]: the song's lyrics out, to standard output without OUT
    kConvertLyrics,  // --convert IN OUT: one lyric format into another, no window
    kCheckLyrics,    // --check FILE: the problems of a lyric file's times, no window
  };
  Action action = Action::kOpenWindow;
  QString output;
  // Absolute paths. A missing file stays: loading it gives the usual error
  // box, and the window opens all the same.
  FilesToOpen files;
  // The files of a batch command (--embed, --extract, --convert, --check), as given.
  QStringList batch_files;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace app
