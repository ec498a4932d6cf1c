#pragma once

#include <QString>

namespace app {

// "0.1", from the project's version.
QString Version();
// One line on what Tarvelo does, in the interface language.
QString Description();
// The SPDX name of the licence.
QString LicenceName();
// Where problems are reported (set at configure time: TARVELO_REPORT_URL).
QString ReportAddress();

}  // namespace app
