#pragma once

#include <QString>

#include "formats/time_check.h"

namespace app {

// One problem of the time check in the interface language, its line counted
// from 1: "第 12 行：时间早于上一行 (01:02.30)".
QString TimeProblemText(const formats::TimeProblem& problem);

}  // namespace app
