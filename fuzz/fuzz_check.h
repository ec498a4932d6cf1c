#pragma once

#include <cstdio>
#include <cstdlib>

namespace lyrics {

// Stops the fuzzer on a broken property, saying which one.
inline void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace lyrics
