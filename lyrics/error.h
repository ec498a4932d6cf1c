#pragma once

#include <stdexcept>

namespace lyrics {

// Every failure of the lyrics core: its message is meant for the user's error box.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lyrics
