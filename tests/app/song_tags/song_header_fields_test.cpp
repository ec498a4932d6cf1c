// The title, artist and album fields as songs fill them: a song's tags fill
// empty fields, the file name stands in for a missing title, what the user
// typed stays, and none of it is an unsaved change.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <fstream>

#include "tests/app/song_tags/tagged_songs.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_controls.h"

namespace app_test {
namespace {

struct TitleCase {
  const char* name;
  const char* typed;         // in the title field before the first song; empty: nothing typed
  const char* first_title;   // the first song's title tag; empty: none
  const char* second_title;  // the second song's
  const char* after_first;
  const char* after_second;
};

class TitleFieldTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleFieldTest, TitleFollowsTheSongsUnlessTyped) {
  const TitleCase& c = GetParam();
  const std::filesystem::path first = MakeSong(TempPath(""), kM4a, "first", c.first_title);
  const std::filesystem::path second = MakeSong(TempPath(""), kMp3, "second", c.second_title);
  TitleField(*form_)->setText(c.typed);
  LoadSong(first);
  EXPECT_EQ(TitleField(*form_)->text(), c.after_first);
  LoadSong(second);
  EXPECT_EQ(TitleField(*form_)->text(), c.after_second);
}

INSTANTIATE_TEST_SUITE_P(
    Songs, TitleFieldTest,
    ::testing::Values(TitleCase{"TypedTitleKeptOverBothSongs", "我打的标题", "甲", "乙", "我打的标题", "我打的标题"},
                      TitleCase{"EmptyTitleTakesTheTag", "", "甲", "乙", "甲", "乙"},
                      TitleCase{"FileNameWhenTheSongHasNoTitle", "", "甲", "", "甲", "second"},
                      TitleCase{"TagAfterAFileName", "", "", "乙", "first", "乙"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// Typed between two songs: the second song leaves it too.
TEST_F(WindowTest, TitleTypedAfterASongIsKept) {
  LoadSong(MakeSong(TempPath(""), kM4a, "first", "甲"));
  TitleField(*form_)->setText("我的");
  LoadSong(MakeSong(TempPath(""), kM4a, "second", "乙"));
  EXPECT_EQ(TitleField(*form_)->text(), "我的");
}

// A lyric file and a song loaded, nothing typed: Exit closes without asking,
// although the song filled the empty title.
TEST_F(WindowTest, LoadingFilesLeavesNothingUnsaved) {
  const std::filesystem::path lyrics = TempPath("歌词.lrc");
  std::ofstream(lyrics) << "[ar:歌手]\n[00:01.00]第一行\n";
  prompts_->open_answers.push_back(Name(lyrics));
  Action("LRC1")->trigger();
  LoadSong(MakeSong(TempPath(""), kM4a, "song", "歌名"));
  ASSERT_EQ(TitleField(*form_)->text(), "歌名");
  ASSERT_EQ(ArtistField(*form_)->text(), "歌手");  // the file's, not replaced by the song's empty artist

  Action("N6")->trigger();
  EXPECT_TRUE(prompts_->questions.empty());
  EXPECT_FALSE(form_->isVisible());
}

// The song's title filled in, then the user changed it: that is asked about.
TEST_F(WindowTest, AFieldChangedAfterTheSongFilledItIsUnsaved) {
  SetSheet("[00:01.00]第一行");
  Sheet(*form_)->document()->setModified(false);
  LoadSong(MakeSong(TempPath(""), kM4a, "song", "歌名"));
  TitleField(*form_)->setText("改过");
  prompts_->ask_answers.push_back(app::Answer::kCancel);
  Action("N6")->trigger();
  EXPECT_EQ(prompts_->questions.size(), 1U);
  EXPECT_TRUE(form_->isVisible());
}

}  // namespace
}  // namespace app_test
