#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace app {

// The line "当前日期和时间" appends (the window passes the interface language's
// locale, QLocale()): the date in the locale's short format and,
// unless hour, minute and second are all zero, a space and the time with
// seconds in the locale's own hour style, separator and AM/PM placement.
QString DateTimeText(const QDateTime& moment, const QLocale& locale);

// The locale's short time format with seconds added after the minutes.
QString TimeWithSecondsFormat(const QLocale& locale);

}  // namespace app
