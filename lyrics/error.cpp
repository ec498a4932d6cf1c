#include "lyrics/error.h"

#include <utility>

namespace lyrics {
namespace {

// For logs and test output only: the user sees the report worded by app/.
std::string TechnicalText(const Report& report) {
  std::string text = "code " + std::to_string(static_cast<int>(report.code));
  if (!report.path.empty()) text += " " + report.path;
  if (report.system_error != 0) text += " errno " + std::to_string(report.system_error);
  for (const Report& reason : report.reasons) text += " (" + TechnicalText(reason) + ")";
  return text;
}

}  // namespace

Error::Error(Report report) : std::runtime_error(TechnicalText(report)), report_(std::move(report)) {}

Report ReportOf(const std::exception& error) {
  if (const auto* core = dynamic_cast<const Error*>(&error)) return core->report();
  return {.code = Code::kUnexpected, .text = error.what()};
}

}  // namespace lyrics
