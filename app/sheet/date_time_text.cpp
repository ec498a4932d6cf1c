/*
 * Joins a locale's short date and its short time, the latter with seconds worked into the locale's
 * own pattern.
 */
#include "app/sheet/date_time_text.h"

namespace app {

QString TimeWithSecondsFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::ShortFormat);
  // CLDR's flexible day period "B" is not a Qt format letter; AM/PM stands in.
  format.replace(QChar('B'), QStringLiteral("AP"));
  if (format.contains(QChar('s'))) return format;
  const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
  if (minutes <= 0) return format;
  // The character before the minutes serves again before the seconds: "h:mm AP" becomes "h:mm:ss
  // AP" and "HH.mm" becomes "HH.mm.ss". A pattern without "mm", or starting with it, offers none
  // and is returned above.
  const QChar separator = format.at(minutes - 1);
  format.insert(minutes + 2, QString(separator) + QStringLiteral("ss"));
  return format;
}

QString DateTimeText(const QDateTime& moment, const QLocale& locale) {
  QString date = locale.toString(moment.date(), QLocale::ShortFormat);
  const QTime time = moment.time();
  if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) return date;
  return date + ' ' + locale.toString(time, TimeWithSecondsFormat(locale));
}

}  // namespace app
