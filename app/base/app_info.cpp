/*
 * Supplies the program's facts about itself: strings fixed at build time, and a description
 * translated anew on each call.
 */
#include "app/base/app_info.h"

#include <QCoreApplication>

namespace app {

QString Version() { return QStringLiteral(TARVELO_VERSION); }

QString Description() {
  return QCoreApplication::translate("AppInfo", "为歌词逐句加上时间标签，制作 LRC 歌词文件。");
}

QString LicenceName() { return QStringLiteral("GPL-3.0-or-later"); }

QString ReportAddress() { return QStringLiteral(TARVELO_REPORT_URL); }

}  // namespace app
