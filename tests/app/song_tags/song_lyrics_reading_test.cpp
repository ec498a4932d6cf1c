// Lyrics in the song's tags: loaded into an empty sheet with the song, offered
// by 从歌曲读取歌词 over a sheet that has lyrics, after the close question.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <fstream>

#include "tests/app/song_tags/tagged_songs.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using tags::fixtures::Output;
using tags::fixtures::Quoted;

const std::string kLrc = "[ti:晴天]\r\n[00:01.00]第一行\r\n[00:02.50]第二行\r\n";

QAction* ReadCommand(TForm1& form) { return form.findChild<QAction*>("ReadEmbeddedLyrics"); }

TEST_F(WindowTest, ASongsLyricsAndFieldsFillAnEmptySheet) {
  LoadSong(MakeSongWithLyrics(TempPath(""), "song", kLrc, {"歌名", "歌手", "专辑"}));
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]第一行", "[00:02.50]第二行"}));
  EXPECT_EQ(ArtistField(*form_)->text(), "歌手");
  EXPECT_EQ(TitleField(*form_)->text(), "晴天");  // the lyrics' own [ti:] over the tag
  EXPECT_EQ(AlbumField(*form_)->text(), "专辑");
  EXPECT_TRUE(StatusBar(*form_)->currentMessage().contains("MP4 ©lyr"));
  EXPECT_EQ(form_->windowTitle(), "Tarvelo[*]  song.m4a");
  EXPECT_FALSE(form_->isWindowModified());
  Action("N6")->trigger();  // nothing the user did is unsaved
  EXPECT_TRUE(prompts_->questions.empty());
}

// Lyrics written with an empty header, as LRC writers put all four tags: the
// fields keep what the song's tags gave them.
TEST_F(WindowTest, EmptyHeaderTagsInASongsLyricsLeaveItsFields) {
  LoadSong(MakeSongWithLyrics(TempPath(""), "song", "[ti:]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]第一行\r\n",
                              {"歌名", "歌手", "专辑"}));
  EXPECT_EQ(SheetLines(), (QStringList{"[00:01.00]第一行"}));
  EXPECT_EQ(ArtistField(*form_)->text(), "歌手");
  EXPECT_EQ(TitleField(*form_)->text(), "歌名");
  EXPECT_EQ(AlbumField(*form_)->text(), "专辑");
}

// Tags written by another tagger (mutagen): SYLT wins over a USLT with other
// text, its times become time tags; Latin-1 frames holding GBK decode as a GBK
// lyric file would.
struct TaggerCase {
  const char* name;
  const char* frames;  // Python adding frames to the ID3 tag `t`
  QStringList sheet;
  const char* source;
};

class TaggerLyricsTest : public WindowTest, public ::testing::WithParamInterface<TaggerCase> {};

TEST_P(TaggerLyricsTest, LyricsOfAnotherTaggerLoad) {
  const std::filesystem::path song = MakeSong(TempPath(""), kMp3, "song");
  Output("/usr/bin/python3 -c \"import sys\nfrom mutagen.id3 import ID3, SYLT, USLT\nt = ID3(sys.argv[1])\n" +
         std::string(GetParam().frames) + "\nt.save()\" " + Quoted(song));
  LoadSong(song);
  EXPECT_EQ(SheetLines(), GetParam().sheet);
  EXPECT_TRUE(StatusBar(*form_)->currentMessage().contains(GetParam().source))
      << StatusBar(*form_)->currentMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TaggerLyricsTest,
    ::testing::Values(
        TaggerCase{"SyltOverUslt",
                   "t.add(USLT(encoding=3, lang='zho', text='没有时间的歌词'))\n"
                   "t.add(SYLT(encoding=3, lang='zho', format=2, type=1, text=[('第一行', 1000), ('第二行', 62340)]))",
                   {"[00:01.00]第一行", "[01:02.34]第二行"}, "SYLT"},
        TaggerCase{"GbkInALatin1Uslt",
                   "t.add(USLT(encoding=0, lang='zho', text='[00:03.00]故事的小黄花'.encode('gbk').decode('latin-1')))",
                   {"[00:03.00]故事的小黄花"}, "USLT"}),
    [](const ::testing::TestParamInfo<TaggerCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ASheetWithLyricsIsNotReplacedByTheSongsOnLoad) {
  SetSheet("[00:05.00]我的歌词");
  LoadSong(MakeSongWithLyrics(TempPath(""), "song", kLrc));
  EXPECT_EQ(SheetLines(), (QStringList{"[00:05.00]我的歌词"}));
  EXPECT_TRUE(prompts_->questions.empty());
}

struct ReplaceCase {
  const char* name;
  app::Answer answer;
  bool save_as;  // the save dialog is given a file
  bool replaced;
};

class ReadEmbeddedLyricsTest : public WindowTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Edited lyrics are asked about as at closing: Yes saves, No discards, Cancel keeps.
TEST_P(ReadEmbeddedLyricsTest, UnsavedLyricsAreAskedAboutFirst) {
  const ReplaceCase& c = GetParam();
  SetSheet("[00:05.00]我的歌词");
  LoadSong(MakeSongWithLyrics(TempPath(""), "song", kLrc));
  prompts_->ask_answers.push_back(c.answer);
  if (c.save_as) prompts_->save_answers.push_back(Name(TempPath("mine")));

  ReadCommand(*form_)->trigger();

  EXPECT_EQ(prompts_->questions, (std::vector<QString>{"关闭前请确认你是否需要保存!"}));
  EXPECT_EQ(SheetLines(), c.replaced ? (QStringList{"[00:01.00]第一行", "[00:02.50]第二行"})
                                     : (QStringList{"[00:05.00]我的歌词"}));
  EXPECT_EQ(std::filesystem::exists(TempPath("mine.lrc")), c.save_as);
  EXPECT_TRUE(prompts_->errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadEmbeddedLyricsTest,
                         ::testing::Values(ReplaceCase{"YesSavesThenReplaces", app::Answer::kYes, true, true},
                                           ReplaceCase{"YesButNoFileKeeps", app::Answer::kYes, false, false},
                                           ReplaceCase{"NoDiscards", app::Answer::kNo, false, true},
                                           ReplaceCase{"CancelKeeps", app::Answer::kCancel, false, false}),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ReadingLyricsFromASongWithoutAnyOrWithoutASongSaysSo) {
  ReadCommand(*form_)->trigger();
  LoadSong(MakeSong(TempPath(""), kM4a, "bare"));
  ReadCommand(*form_)->trigger();
  ASSERT_EQ(prompts_->informs.size(), 2U);
  EXPECT_EQ(prompts_->informs[0], "请先载入歌曲。");
  EXPECT_TRUE(prompts_->informs[1].contains("bare.m4a"));
  EXPECT_TRUE(prompts_->errors.empty());
}

}  // namespace
}  // namespace app_test
