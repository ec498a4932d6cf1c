#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench {

// Runs a fixture-making command line (sox, espeak-ng, gst-launch-1.0); a
// tool that fails stops the evaluation rather than skewing it.
inline void RunTool(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace bench
