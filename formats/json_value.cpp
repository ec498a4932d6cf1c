/*
 * Reads JSON text by recursive descent into a tree of JsonValue, and writes single strings back
 * out as JSON. One cursor, pos_, moves forward through the text: Value looks at the next character
 * and hands over to Members, Items, String or Number, and the first two call Value again for what
 * they hold. A value that cannot be read fails the whole parse, so the result may be partly filled
 * when ReadJson returns false.
 */
#include "formats/json_value.h"

#include <cstdint>
#include <cstdlib>

#include "formats/text_tools.h"

namespace formats {
namespace {

// Bounds the recursion through Value, Members and Items, and so the call stack. The outermost
// value has depth 0, so one at depth 63 is still read.
constexpr std::size_t kMaxDepth = 64;

class JsonParser {
 public:
  // Keeps only a view: the text must outlive the parser.
  explicit JsonParser(std::string_view text) : text_(text) {}

  bool Document(JsonValue& value) {
    if (!Value(value, 0)) return false;
    SkipSpace();
    // Anything but white space after the value fails the document, as in "1 2".
    return pos_ == text_.size();
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) ++pos_;
  }

  bool Take(char c) {
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Leaves pos_ alone on a mismatch, so that callers can try one word after another.
  bool Literal(std::string_view word) {
    if (!text_.substr(pos_).starts_with(word)) return false;
    pos_ += word.size();
    return true;
  }

  bool Hex4(std::uint32_t& value) {
    if (pos_ + 4 > text_.size()) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return false;
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  bool Escape(std::string& out) {
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_++];
    // The two strings run in parallel: 'n' is at index 5 in kFrom, and index 5 of kTo is the line
    // feed.
    constexpr std::string_view kFrom = "\"\\/bfnrt";
    constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
    if (const std::size_t i = kFrom.find(c); i != std::string_view::npos) {
      out += kTo[i];
      return true;
    }
    std::uint32_t code_point = 0;
    if (c != 'u' || !Hex4(code_point)) return false;
    // A high surrogate must be followed at once by an escaped low one. D83D and DE00 give 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600.
    if (code_point >= 0xD800 && code_point < 0xDC00) {
      std::uint32_t low = 0;
      if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (low - 0xDC00);
    } else if (code_point >= 0xDC00 && code_point <= 0xDFFF) {
      return false;
    }
    AppendUtf8(out, code_point);
    return true;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of multi-byte UTF-8 would be negative there
      // and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
      } else if (!Escape(out)) {
        return false;
      }
    }
    return false;
  }

  bool Number(double& out) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos) ++pos_;
    if (pos_ == start) return false;
    // strtod needs a terminated string, which a view does not promise, hence the copy. It must
    // consume the whole run, so "1-2" fails.
    const std::string digits(text_.substr(start, pos_ - start));
    char* end = nullptr;
    out = std::strtod(digits.c_str(), &end);
    return end == digits.c_str() + digits.size();
  }

  // Entered with the opening brace already consumed. An empty object is accepted only here, so a
  // comma before the closing brace fails in String. Repeated keys are all kept, in order.
  bool Members(JsonValue& value, std::size_t depth) {
    value.kind = JsonValue::Kind::kObject;
    if (Take('}')) return true;
    do {
      std::string key;
      JsonValue member;
      if (!String(key) || !Take(':') || !Value(member, depth + 1)) return false;
      value.members.push_back({std::move(key), std::move(member)});
    } while (Take(','));
    return Take('}');
  }

  bool Items(JsonValue& value, std::size_t depth) {
    value.kind = JsonValue::Kind::kArray;
    if (Take(']')) return true;
    do {
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }

  bool Value(JsonValue& value, std::size_t depth) {
    if (depth >= kMaxDepth) return false;
    SkipSpace();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') return ++pos_, Members(value, depth);
    if (c == '[') return ++pos_, Items(value, depth);
    if (c == '"') {
      value.kind = JsonValue::Kind::kString;
      return String(value.string);
    }
    if (Literal("true") || Literal("false")) {
      value.kind = JsonValue::Kind::kBool;
      // Four characters back from the end of the word is 't' in "true" but 'a' in "false".
      value.boolean = text_[pos_ - 4] == 't';
      return true;
    }
    // Sets no kind: null relies on value arriving fresh, as ReadJson, Members and Items pass it.
    if (Literal("null")) return true;
    value.kind = JsonValue::Kind::kNumber;
    return Number(value.number);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view key) const {
  for (const JsonMember& member : members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

bool ReadJson(std::string_view text, JsonValue& value) {
  // Clears what an earlier read left, since members and items are only appended to.
  value = {};
  return JsonParser(text).Document(value);
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          json += "\\u00";
          json += kHex[static_cast<unsigned char>(c) >> 4];
          json += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

}  // namespace formats
