#pragma once

#include <QString>

#include <cstdio>

namespace app {

// `tarvelo --convert IN OUT`: IN read in the format its extension names (.lrc
// .srt .ass .ttml .yrc .qrc .lys; by its content when it names none), written
// to OUT in the format OUT's extension names, as UTF-8. Lines end by the
// default rules: at the next line's start, at most 10 s on. 0 on success; 1
// with one line on errors otherwise.
int ConvertLyricsFile(const QString& in, const QString& out, std::FILE* errors);

// `tarvelo --check FILE`: the problems of the file's times on output, one a
// line. An LRC's lines are counted in the file; another format is checked as
// the LRC it converts to, its lines counted there. 0 when there are none, 1
// when there are; 2 with one line on errors when the file does not read.
int CheckLyricsFile(const QString& file, std::FILE* output, std::FILE* errors);

}  // namespace app
