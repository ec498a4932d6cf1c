// The small text rules of the window: the error box's full stop and the date
// line in several locales.

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "app/commands/command_guard.h"
#include "app/sheet/date_time_text.h"

namespace app_test {
namespace {

// Tables of inputs and expected texts pin down two pure text functions, with no window involved.
// The full stop depends on the last character's code alone: "件" lies above "." and gets one, while
// "!" lies below it and "." equals it, so both stay bare, as does an empty message.
TEST(ErrorBoxText, FullStopOnlyAfterACharacterSortingAfterIt) {
  const std::pair<QString, QString> cases[] = {
      {"No MCI device open", "No MCI device open."},
      {"打不开文件", "打不开文件."},
      {"Done.", "Done."},
      {"Really!", "Really!"},  // "!" sorts before "."
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(app::ErrorBoxText(message), shown);
}

// The half seconds in two of the moments must leave no trace: 15:04:05.500 reads 3:04:05 PM. At
// midnight the time is left out altogether, even with 500 ms past it.
TEST(DateTimeText, ShortDateAndTimeWithSecondsInTheLocalesStyle) {
  const QDateTime afternoon(QDate(2024, 3, 9), QTime(15, 4, 5, 500));
  const QDateTime morning(QDate(2024, 3, 9), QTime(9, 4, 5));
  const QDateTime midnight(QDate(2024, 3, 9), QTime(0, 0, 0, 500));
  const std::tuple<const char*, QDateTime, QString> cases[] = {
      {"en_US", afternoon, "3/9/24 3:04:05 PM"},
      {"en_US", morning, "3/9/24 9:04:05 AM"},
      {"de_DE", morning, "09.03.24 09:04:05"},
      {"zh_CN", afternoon, "2024/3/9 15:04:05"},
      {"en_US", midnight, "3/9/24"},
  };
  for (const auto& [locale, moment, text] : cases) {
    EXPECT_EQ(app::DateTimeText(moment, QLocale(locale)), text) << locale;
  }
}

}  // namespace
}  // namespace app_test
