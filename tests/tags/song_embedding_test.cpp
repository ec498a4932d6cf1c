// Lyrics and fields written into every kind of song, read back by TagLib, by
// mutagen and by ffprobe, with the decoded audio unchanged.
#include <gtest/gtest.h>

#include "tags/song_error.h"
#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"
#include "tests/tags/song_test_folder.h"

namespace tags {
namespace {

namespace fs = std::filesystem;
using fixtures::SongKind;

const std::string kLrc =
    "[ti:月亮代表我的心]\r\n[ar:邓丽君]\r\n[al:]\r\n[by:]\r\n"
    "[00:01.20]你问我爱你有多深\r\n"
    "[00:03.45][00:05.00]我爱你有几分\r\n"
    "[00:06.10]<00:06.10>我的<00:06.80>情也真\r\n";
const char kSyltEntries[] =
    "1200\t你问我爱你有多深\n3450\t我爱你有几分\n5000\t我爱你有几分\n6100\t我的情也真\n";

bool IsId3Kind(const SongKind& kind) {
  const std::string extension = kind.extension;
  return extension == "mp3" || extension == "wav" || extension == "aiff" || extension == "aac";
}

class EmbeddingInto : public SongFolder, public testing::WithParamInterface<SongKind> {
 protected:
  // Has mutagen read the song; Mutagen() then gives what it found.
  void ReadWithMutagen(const fs::path& song) {
    fs::remove_all(mutagen_folder());
    fixtures::Output("/usr/bin/python3 " + fixtures::Quoted(TARVELO_SOURCE_DIR "/tests/tags/mutagen_lyrics.py") +
                     " " + fixtures::Quoted(song) + " " + fixtures::Quoted(mutagen_folder()));
  }
  // By name: text, sylt, language, title, ….
  std::string Mutagen(const std::string& what) const { return ReadIfThere(mutagen_folder() / what); }

 private:
  fs::path mutagen_folder() const { return dir_ / "mutagen"; }
};

TEST_P(EmbeddingInto, LyricsAndFieldsReadBackEverywhereAndTheAudioIsUntouched) {
  // No title: ffmpeg would put it in a WAV's INFO chunk and then prefer that over ID3.
  const fs::path song = fixtures::MakeSong(dir_, GetParam(), 2.0);
  const std::string audio_before = fixtures::AudioMd5(song);

  EmbedLyrics(song, {kLrc, {"新标题", "邓丽君", "精选"}}, {});
  EXPECT_EQ(Listing(), std::set<fs::path>{song.filename()});

  const SongTags read = ReadSongTags(song);
  ASSERT_TRUE(read.lyrics);
  EXPECT_EQ(read.lyrics->bytes, kLrc);
  EXPECT_EQ(read.fields, (SongFields{"新标题", "邓丽君", "精选"}));

  ReadWithMutagen(song);
  EXPECT_EQ(Mutagen("text"), kLrc);
  EXPECT_EQ(Mutagen("title"), "新标题");
  EXPECT_EQ(Mutagen("artist"), "邓丽君");
  EXPECT_EQ(Mutagen("album"), "精选");
  if (IsId3Kind(GetParam())) {
    EXPECT_EQ(Mutagen("sylt"), kSyltEntries);
    EXPECT_EQ(Mutagen("sylt_format"), "2 1");  // milliseconds, lyrics
    EXPECT_EQ(Mutagen("language"), "zho");
    EXPECT_EQ(Mutagen("id3_version"), "2.4");
  }

  // Each format names it in its own letter case: lyrics-zho, LYRICS, WM/Lyrics.
  const std::string probed = fixtures::Output(
      "ffprobe -v error -show_entries format_tags:stream_tags -of default=nw=1 " + fixtures::Quoted(song) +
      " | grep -i '^TAG:[^=]*lyrics' || true");
  EXPECT_FALSE(probed.empty());
  EXPECT_EQ(fixtures::AudioMd5(song), audio_before);
}

TEST_P(EmbeddingInto, NewLyricsReplaceTheOldAndEmptyFieldsLeaveTheSongs) {
  const fs::path song = fixtures::MakeSong(dir_, GetParam(), 1.0);
  EmbedLyrics(song, {"[00:01.00]old\r\n", {"原来的标题", "旧歌手", ""}}, {});
  EmbedLyrics(song, {"[00:02.00]new\r\n", {}}, {});
  const SongTags read = ReadSongTags(song);
  ASSERT_TRUE(read.lyrics);
  EXPECT_EQ(read.lyrics->bytes, "[00:02.00]new\r\n");
  EXPECT_EQ(read.fields, (SongFields{"原来的标题", "旧歌手", ""}));
  if (IsId3Kind(GetParam())) {
    ReadWithMutagen(song);
    EXPECT_EQ(Mutagen("frames"), "1 USLT, 1 SYLT");
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, EmbeddingInto, testing::ValuesIn(fixtures::kSongKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tags
