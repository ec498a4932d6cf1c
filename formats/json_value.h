#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct JsonMember;

// A JSON value, for the credit lines of NetEase lyrics. Numbers are doubles.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;

  // The first member of an object with this key; nullptr when none.
  const JsonValue* Member(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

// Reads the JSON value the whole text holds (white space around it allowed)
// into value; false when the text holds none. Nesting deeper than 64 is refused.
bool ReadJson(std::string_view text, JsonValue& value);

// The text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace formats
