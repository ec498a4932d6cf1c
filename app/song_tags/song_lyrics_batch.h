#pragma once

#include <QString>

#include <cstdio>

namespace app {

// `tarvelo --embed LYRICS SONG`: the lyric file as 保存 writes it, into the
// song's tags; the song's empty title, artist and album fields take the
// file's. Nothing is asked: lyrics already in the song are replaced, a title
// the song has is kept. 0 on success; 1 with one line on errors otherwise.
int EmbedLyricsFile(const QString& lyrics_path, const QString& song_path, std::FILE* errors);

// `tarvelo --extract SONG [OUT.lrc]`: the lyrics in the song's tags, decoded
// as a lyric file is, written as UTF-8 to out_path, or to output when out_path
// is empty. 0 on success; 1 with one line on errors otherwise (among them a
// song without lyrics).
int ExtractLyrics(const QString& song_path, const QString& out_path, std::FILE* output, std::FILE* errors);

}  // namespace app
