// 写入歌曲标签…: the sheet into the playing song, the fields the song lacks,
// what the user agreed to, the choices kept; failures in the error box.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <fstream>
#include <iterator>

#include "tests/app/song_tags/tagged_songs.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

using tags::fixtures::Output;
using tags::fixtures::Quoted;

// These tests load a generated song, fill the sheet and header fields, trigger the command and
// then read the song file back from disk. A test has to script its answers before Embed, since the
// dialog and any question are answered while the command runs. The outcome is judged by the tags
// in the file and by the errors, questions and notices that prompts_ collected.
class LyricsEmbeddingTest : public OwnSettingsWindowTest {
 protected:
  void Embed() { form_->findChild<QAction*>("EmbedLyrics")->trigger(); }
  // The dialog answered with OK after set_choices.
  void AnswerDialog(const std::function<void(QDialog&)>& set_choices = {}) {
    // The choices are captured by copy, because the dialog runs after AnswerDialog has returned
    // and its argument may be gone. The check inside matters too: calling an empty std::function
    // throws.
    prompts_->run_dialog = [set_choices](QDialog& dialog) {
      if (set_choices) set_choices(dialog);
      return true;
    };
  }
  static void Tick(QDialog& dialog, const char* name) { dialog.findChild<QCheckBox*>(name)->setChecked(true); }
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A song without lyrics gives "(none)", which keeps it apart from a song whose lyrics are
  // present but empty.
  static std::string LyricsIn(const std::filesystem::path& song) {
    const std::optional<tags::EmbeddedLyrics> lyrics = tags::ReadSongTags(song).lyrics;
    return lyrics ? lyrics->bytes : "(none)";
  }
};

// Line-timed unless asked; the song plays on through the rename.
TEST_F(LyricsEmbeddingTest, ThePlayingSongTakesTheSheetAndTheFieldsItLacks) {
  const std::filesystem::path song = MakeSong(TempPath(""), kM4a, "song", "歌曲自己的标题");
  LoadSong(song);
  SetSheet("[00:01.00]我<00:01.50>们\n[00:02.00]第二行");
  ArtistField(*form_)->setText("歌手");
  AnswerDialog();
  const std::int64_t before_ms = form_->PositionMs();

  Embed();

  ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
  // The word time <00:01.50> is gone because WordTimed was not ticked. Fields without a value
  // still get their line, and lines end in CR LF.
  EXPECT_EQ(LyricsIn(song), "[ti:歌曲自己的标题]\r\n[ar:歌手]\r\n[al:]\r\n[by:]\r\n[00:01.00]我们\r\n[00:02.00]第二行\r\n");
  EXPECT_EQ(tags::ReadSongTags(song).fields, (tags::SongFields{"歌曲自己的标题", "歌手", ""}));
  EXPECT_TRUE(prompts_->questions.empty());
  // The wait gives playback time to advance; the position must have moved as well, since a play
  // state alone would not show a song standing still.
  QTest::qWait(300);
  EXPECT_EQ(form_->PlayState(), 1);
  EXPECT_NE(form_->PositionMs(), before_ms);
}

// ID3v2.3, another language and word times, remembered for the next dialog.
TEST_F(LyricsEmbeddingTest, ChoicesAreWrittenAndKept) {
  const std::filesystem::path song = MakeSong(TempPath(""), kMp3, "song");
  LoadSong(song);
  SetSheet("[00:01.00]我<00:01.50>们");
  AnswerDialog([](QDialog& dialog) {
    Tick(dialog, "WordTimed");
    Tick(dialog, "Id3v23");
    dialog.findChild<QLineEdit*>("LyricsLanguage")->setText("eng");
  });
  Embed();
  ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors.front().toStdString();
  EXPECT_EQ(LyricsIn(song), "[ti:song]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]我<00:01.50>们\r\n");
  // A separate reader checks the file, so a mistake shared by the program's own tag writer and
  // reader would still show. It prints the tag's minor version, 3 for ID3v2.3, and the language of
  // the first lyrics frame.
  const std::string mutagen = Output("/usr/bin/python3 -c \"import sys\nfrom mutagen.id3 import ID3\nt = ID3(sys.argv[1])\n"
                                     "print(t.version[1], t.getall('USLT')[0].lang)\" " + Quoted(song));
  EXPECT_EQ(mutagen, "3 eng\n");

  OpenWindow();
  LoadSong(song);
  // Starts as false, so the test also fails when the second dialog never appears.
  bool offered_again = false;
  prompts_->run_dialog = [&](QDialog& dialog) {
    offered_again = dialog.findChild<QCheckBox*>("Id3v23")->isChecked() &&
                    dialog.findChild<QLineEdit*>("LyricsLanguage")->text() == "eng";
    // Cancels, as this round only looks at what the dialog offers.
    return false;
  };
  Embed();
  EXPECT_TRUE(offered_again);
}

// The song's lyrics are shown; OK alone does not replace them.
TEST_F(LyricsEmbeddingTest, LyricsInTheSongAreReplacedOnlyWhenTheUserAgrees) {
  const std::filesystem::path song =
      MakeSongWithLyrics(TempPath(""), "song", "[00:09.00]歌曲里的\r\n", {"歌名", "", ""});
  LoadSong(song);
  SetSheet("[00:01.00]新的");
  QString shown;
  // This handler accepts the dialog but leaves ReplaceLyrics as it finds it, which must not be
  // enough to overwrite the lyrics.
  prompts_->run_dialog = [&](QDialog& dialog) {
    shown = dialog.findChild<QPlainTextEdit*>("LyricsInSong")->toPlainText();
    return true;
  };
  Embed();
  // The text box holds lines as blocks and gives them back joined by a bare LF, so the CR of the
  // file is missing here but still expected in the song below.
  EXPECT_EQ(shown, "[00:09.00]歌曲里的\n");
  EXPECT_EQ(LyricsIn(song), "[00:09.00]歌曲里的\r\n");

  AnswerDialog([](QDialog& dialog) { Tick(dialog, "ReplaceLyrics"); });
  Embed();
  EXPECT_EQ(LyricsIn(song), "[ti:歌名]\r\n[ar:]\r\n[al:]\r\n[by:]\r\n[00:01.00]新的\r\n");
}

struct FieldCase {
  const char* name;
  app::Answer answer;
  const char* title_in_song;  // afterwards; empty: nothing written
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class DifferentTitleTest : public LyricsEmbeddingTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(DifferentTitleTest, ADifferentTitleIsReplacedOnlyOnYes) {
  const std::filesystem::path song = MakeSong(TempPath(""), kM4a, "song", "甲");
  LoadSong(song);
  SetSheet("[00:01.00]一");
  TitleField(*form_)->setText("乙");
  ArtistField(*form_)->setText("歌手");
  AnswerDialog();
  // One answer is queued for the one question expected. A second question would be answered as
  // cancel, and the count below would expose it.
  prompts_->ask_answers.push_back(GetParam().answer);
  Embed();
  ASSERT_EQ(prompts_->questions.size(), 1U);
  EXPECT_TRUE(prompts_->questions[0].contains("“甲” → “乙”")) << prompts_->questions[0].toStdString();
  const tags::SongTags read = tags::ReadSongTags(song);
  // An empty expected title marks the cancelled case: the lyrics must be absent too, and there is
  // no written title or artist left to compare.
  if (*GetParam().title_in_song == '\0') {
    EXPECT_FALSE(read.lyrics);
    return;
  }
  EXPECT_EQ(read.fields.title, GetParam().title_in_song);
  EXPECT_EQ(read.fields.artist, "歌手");  // the song had none: written whatever the answer
}

// The last argument names each test after its case, so a failure reads YesReplaces rather than an
// index.
INSTANTIATE_TEST_SUITE_P(Answers, DifferentTitleTest,
                         ::testing::Values(FieldCase{"YesReplaces", app::Answer::kYes, "乙"},
                                           FieldCase{"NoKeepsTheSongs", app::Answer::kNo, "甲"},
                                           FieldCase{"CancelWritesNothing", app::Answer::kCancel, ""}),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// The song became something else since it was loaded: one clear error, the file untouched.
TEST_F(LyricsEmbeddingTest, ASongThatIsNoLongerAudioGivesAnErrorAndStaysAsItIs) {
  const std::filesystem::path song = MakeSong(TempPath(""), kM4a, "song");
  LoadSong(song);
  SetSheet("[00:01.00]一");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Embed opens it.
  std::ofstream(song, std::ios::trunc) << "not a song at all";
  AnswerDialog();
  Embed();
  ASSERT_EQ(prompts_->errors.size(), 1U);
  EXPECT_TRUE(prompts_->errors[0].contains(Name(song))) << prompts_->errors[0].toStdString();
  EXPECT_TRUE(prompts_->errors[0].contains("歌曲未改动")) << prompts_->errors[0].toStdString();
  EXPECT_EQ(Bytes(song), "not a song at all");
}

// The first call has no song and the second has a song but an empty sheet, so the notices must
// come in that order. No dialog may be recorded, which shows that both conditions are tested
// before it opens.
TEST_F(LyricsEmbeddingTest, NothingToWriteOrNoSongSaysSo) {
  Embed();
  LoadSong(MakeSong(TempPath(""), kM4a, "song"));
  SetSheet("");
  Embed();
  EXPECT_EQ(prompts_->informs, (std::vector<QString>{"请先载入歌曲。", "歌词为空，没有可写入歌曲的内容。"}));
  EXPECT_TRUE(prompts_->dialogs.empty());
}

}  // namespace
}  // namespace app_test
