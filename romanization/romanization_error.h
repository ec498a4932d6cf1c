#pragma once

#include <stdexcept>
#include <string>

namespace romanization {

// ICU could not make a transliterator Tarvelo romanizes with (a broken or
// trimmed ICU data package).
class Error : public std::runtime_error {
 public:
  enum class Code { kTransliteratorMissing };

  Error(Code code, std::string transliterator, std::string icu_error)
      : std::runtime_error("romanization: no transliterator " + transliterator + " (" + icu_error + ")"),
        code_(code),
        transliterator_(std::move(transliterator)),
        icu_error_(std::move(icu_error)) {}

  Code code() const { return code_; }
  // ICU's id, e.g. "Han-Latin"; ICU's error name, e.g. "U_INVALID_ID".
  const std::string& transliterator() const { return transliterator_; }
  const std::string& icu_error() const { return icu_error_; }

 private:
  Code code_;
  std::string transliterator_;
  std::string icu_error_;
};

}  // namespace romanization
