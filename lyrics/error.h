#pragma once

#include <exception>
#include <stdexcept>

#include "lyrics/report.h"

namespace lyrics {

// Every failure of the core (lyrics/, playback/, analysis/ and the folders
// beside them), carrying what the user is to be told; app/ words it.
class Error : public std::runtime_error {
 public:
  explicit Error(Report report);

  const Report& report() const { return report_; }

 private:
  Report report_;
};

// The report of any exception: an Error's own, else kUnexpected with its what().
Report ReportOf(const std::exception& error);

}  // namespace lyrics
