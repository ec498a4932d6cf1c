// Lyrics other taggers wrote: which frame wins, and bytes left for the lyric decoder.
#include <gtest/gtest.h>

#include "tags/song_tags.h"
#include "tests/tags/song_fixtures.h"
#include "tests/tags/song_test_folder.h"

namespace tags {
namespace {

namespace fs = std::filesystem;

// Relies on the MP3 entry staying first in kSongKinds.
const fixtures::SongKind& Mp3() { return fixtures::kSongKinds[0]; }

using SongReading = SongFolder;

// Runs Python with mutagen on the song: frames written by a tagger other than TagLib.
void TagWithMutagen(const fs::path& song, const std::string& python) {
  // Starts from an empty ID3 object instead of loading the song's tag, so the saved tag holds just
  // the frames the snippet adds. The snippet is pasted in at top level and must not be indented;
  // its single quotes survive the shell because Quoted escapes them.
  fixtures::Output("/usr/bin/python3 -c " +
                   fixtures::Quoted("from mutagen.id3 import ID3, SYLT, TIT2, USLT\nimport sys\ntags = ID3()\n" + python +
                                    "\ntags.save(sys.argv[1])") +
                   " " + fixtures::Quoted(song));
}

// The two frames hold different words, so the result shows which one was used. 62500 ms is 1 min
// 2.5 s, hence [01:02.50].
TEST_F(SongReading, SyltWinsOverADifferentUsltAndItsTimesBecomeLrcTags) {
  const fs::path song = fixtures::MakeSong(dir_, Mp3(), 1.0);
  TagWithMutagen(song,
                 "tags.add(USLT(encoding=3, lang='eng', text='words without times'))\n"
                 "tags.add(SYLT(encoding=3, lang='eng', format=2, type=1, "
                 "text=[('第一行', 1000), ('第二行', 62500)]))");
  const SongTags read = ReadSongTags(song);
  ASSERT_TRUE(read.lyrics);
  EXPECT_EQ(read.lyrics->source, LyricsSource::kId3v2Synced);
  EXPECT_EQ(read.lyrics->bytes, "[00:01.00]第一行\r\n[01:02.50]第二行\r\n");
}

// Format 1 counts MPEG frames where format 2 counts milliseconds. Read as milliseconds, 38 would
// put the line at 0.04 s, while 38 frames of 1152 samples at 44.1 kHz last about 0.99 s.
TEST_F(SongReading, SyltTimedInMpegFramesIsPassedOverForTheUslt) {
  const fs::path song = fixtures::MakeSong(dir_, Mp3(), 1.0);
  TagWithMutagen(song,
                 "tags.add(USLT(encoding=3, lang='zho', text='[00:01.00]歌'))\n"
                 "tags.add(SYLT(encoding=3, lang='zho', format=1, type=1, text=[('歌', 38)]))");
  const SongTags read = ReadSongTags(song);
  ASSERT_TRUE(read.lyrics);
  EXPECT_EQ(read.lyrics->source, LyricsSource::kId3v2Unsynced);
  EXPECT_EQ(read.lyrics->bytes, "[00:01.00]歌");
}

// Many Chinese MP3s hold GBK in frames that say Latin-1.
TEST_F(SongReading, ALatin1FrameKeepsItsBytesForTheLyricDecoder) {
  const fs::path song = fixtures::MakeSong(dir_, Mp3(), 1.0);
  // Decoding the GBK bytes as Latin-1 gives one character per byte, and encoding 0 writes them
  // back as the same bytes. The frame thus holds raw GBK under a Latin-1 label.
  TagWithMutagen(song,
                 "tags.add(USLT(encoding=0, lang='chi', text='[00:01.00]歌词'.encode('gbk').decode('latin1')))\n"
                 "tags.add(TIT2(encoding=3, text='歌名'))");
  const SongTags read = ReadSongTags(song);
  ASSERT_TRUE(read.lyrics);
  // These are the four GBK bytes of 歌词, not converted to UTF-8; the title, labelled as UTF-8,
  // reads normally.
  EXPECT_EQ(read.lyrics->bytes, "[00:01.00]\xB8\xE8\xB4\xCA");
  EXPECT_EQ(read.fields.title, "歌名");
}

TEST_F(SongReading, ASongWithoutLyricsHasNoneAndItsTitleComesFromItsTag) {
  // Kind 4 is FLAC, and its title is written by ffmpeg. The artist and album it lacks come back as
  // empty strings.
  const fs::path song = fixtures::MakeSong(dir_, fixtures::kSongKinds[4], 1.0, "song", "只有标题");
  const SongTags read = ReadSongTags(song);
  EXPECT_FALSE(read.lyrics);
  EXPECT_EQ(read.fields, (SongFields{"只有标题", "", ""}));
}

TEST_F(SongReading, Id3v23IsWrittenWhenAskedForAndReadsBackAlike) {
  const fs::path song = fixtures::MakeSong(dir_, Mp3(), 1.0);
  // The euro sign is not in Latin-1, and ID3v2.3 has no UTF-8 encoding, so these words survive
  // only if the frames are written as UTF-16.
  const std::string lrc = "[00:01.00]第一行 €\r\n";
  EmbedLyrics(song, {lrc, {"标题", "", ""}}, {"eng", Id3v2Version::k23});
  const fs::path out = dir_ / "mutagen";
  fixtures::Output("/usr/bin/python3 " + fixtures::Quoted(TARVELO_SOURCE_DIR "/tests/tags/mutagen_lyrics.py") +
                   " " + fixtures::Quoted(song) + " " + fixtures::Quoted(out));
  EXPECT_EQ(Read(out / "id3_version"), "2.3");
  EXPECT_EQ(Read(out / "language"), "eng");
  EXPECT_EQ(Read(out / "text"), lrc);
  // The script lists each entry as milliseconds, a tab and the words.
  EXPECT_EQ(Read(out / "sylt"), "1000\t第一行 €\n");
  EXPECT_EQ(ReadSongTags(song).fields.title, "标题");
}

}  // namespace
}  // namespace tags
