#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "lyrics/error.h"

namespace lyrics {

// Test output shows a report in the error's technical form.
inline void PrintTo(const Report& report, std::ostream* out) { *out << Error(report).what(); }

// The report of the Error that action throws.
template <typename F>
Report ReportOf(F&& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.report();
  }
  ADD_FAILURE() << "no error";
  return {};
}

// The innermost reason of a report: what finally went wrong.
inline const Report& Innermost(const Report& report) {
  return report.reasons.empty() ? report : Innermost(report.reasons.front());
}

}  // namespace lyrics
