/*
 * A recursive-descent parser over one string_view, with pos_ as its only cursor. Each parsing
 * method starts at pos_ and leaves it just past what it took, so their order of calls is the
 * grammar. There is no recovery: the first thing that does not fit throws, with the line reached.
 * The finished tree owns its strings, and the lookups by local name and the text gathering below
 * work on it without the parser.
 */
#include "formats/xml_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "formats/format_error.h"
#include "formats/text_tools.h"

namespace formats {
namespace {

// The root is at depth 0, so 256 levels are read and one more fails. Elements are parsed by
// recursion, and AppendText and the TTML reader recurse over the tree too, so this also bounds
// their use of the stack.
constexpr std::size_t kMaxDepth = 256;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up are accepted, so UTF-8 names pass without being decoded. The cast is needed
// because char may be signed, which would make those bytes negative.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

class XmlParser {
 public:
  explicit XmlParser(std::string_view text) : text_(text) {}

  XmlElement Document() {
    SkipMisc();
    // Element takes its "<" without looking, so its callers check for one first.
    if (!LooksAt("<")) Fail();
    XmlElement root = Element(0);
    SkipMisc();
    // Text or a second element after the root is malformed.
    if (pos_ != text_.size()) Fail();
    return root;
  }

 private:
  [[noreturn]] void Fail() { ThrowFormatError(lyrics::Code::kMalformedXml, Line()); }

  // The line at pos_, counted on from the last time it was asked: pos_ only grows.
  std::size_t Line() {
    const std::size_t end = std::min(pos_, text_.size());
    for (; counted_to_ < end; ++counted_to_) line_ += text_[counted_to_] == '\n' ? 1 : 0;
    return line_;
  }

  bool LooksAt(std::string_view what) const { return text_.substr(pos_).starts_with(what); }

  void SkipPast(std::string_view end) {
    const std::size_t found = text_.find(end, pos_);
    // pos_ has not moved yet, so the error names the line where the unclosed comment or section
    // begins, not the end of the text.
    if (found == std::string_view::npos) Fail();
    pos_ = found + end.size();
  }

  void SkipSpace() {
    while (pos_ < text_.size() && IsXmlSpace(text_[pos_])) ++pos_;
  }

  // White space, comments, processing instructions and a DOCTYPE.
  void SkipMisc() {
    while (true) {
      SkipSpace();
      if (LooksAt("<!--")) {
        SkipPast("-->");
      } else if (LooksAt("<?")) {
        SkipPast("?>");
      } else if (LooksAt("<!DOCTYPE")) {
        SkipPast(">");
      } else {
        return;
      }
    }
  }

  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) Fail();
    return std::string(text_.substr(start, pos_ - start));
  }

  // A character reference or named entity, "&" already taken.
  void Reference(std::string& out) {
    // With "&" gone the longest reference, "#x0010FFFF;", is 11 bytes, so a ";" further on belongs
    // to something else. A bare "&" is an error here, while WithReferencesRead lets it stand.
    const std::size_t window = text_.substr(pos_, 12).find(';');
    if (window == std::string_view::npos) Fail();
    const std::size_t semicolon = pos_ + window;
    const std::optional<std::string> text = ReferencedText(text_.substr(pos_, semicolon - pos_));
    if (!text) Fail();
    out += *text;
    pos_ = semicolon + 1;
  }

  std::string AttributeValue() {
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) Fail();
    const char quote = text_[pos_++];
    std::string value;
    while (pos_ < text_.size() && text_[pos_] != quote) {
      const char c = text_[pos_++];
      // XML allows no bare "<" in a value. Failing here also catches a forgotten closing quote
      // near its place, before the value swallows the tags after it.
      if (c == '<') Fail();
      if (c == '&') {
        Reference(value);
      } else {
        value += c;
      }
    }
    if (pos_ >= text_.size()) Fail();
    ++pos_;
    return value;
  }

  // The attributes up to ">" or "/>"; true for an empty element.
  bool Attributes(XmlElement& element) {
    while (true) {
      // Remembers whether SkipSpace moves: a="1" b="2" passes, a="1"b="2" fails. The tag's end is
      // tested first, as it needs no space before it.
      const std::size_t before = pos_;
      SkipSpace();
      if (LooksAt("/>")) {
        pos_ += 2;
        return true;
      }
      if (LooksAt(">")) {
        ++pos_;
        return false;
      }
      if (pos_ == before) Fail();  // attributes are separated by white space
      std::string name = Name();
      SkipSpace();
      if (!TakeChar(text_, pos_, '=')) Fail();
      SkipSpace();
      element.attributes.push_back({std::move(name), AttributeValue()});
    }
  }

  void AddText(XmlElement& element, std::string text) {
    if (text.empty()) return;
    if (!element.children.empty() && element.children.back().is_text) {
      element.children.back().text += text;
    } else {
      element.children.push_back({true, std::move(text), {}});
    }
  }

  void Content(XmlElement& element, std::size_t depth) {
    // Collects across comments, CDATA and references, so "a<!-- x -->b" is the single text "ab".
    // It is handed over only at a child element or the end tag.
    std::string text;
    while (true) {
      if (pos_ >= text_.size()) Fail();
      // The longer openings are tested before the bare "<", which would match them all and take
      // them for elements.
      if (LooksAt("</")) break;
      if (LooksAt("<![CDATA[")) {
        // 9 is the length of "<![CDATA[", and the 3 below that of "]]>". For "<![CDATA[a<b]]>" at
        // 0, start is 9 and pos_ ends at 15, leaving 3 bytes: "a<b". They are copied as they are,
        // with no references read.
        const std::size_t start = pos_ + 9;
        SkipPast("]]>");
        text.append(text_.substr(start, pos_ - 3 - start));
      } else if (LooksAt("<!--")) {
        SkipPast("-->");
      } else if (LooksAt("<?")) {
        SkipPast("?>");
      } else if (LooksAt("<")) {
        // The text goes in before the child to keep the two in document order. A moved-from string
        // has no promised content, so it is cleared before it is used again.
        AddText(element, std::move(text));
        text.clear();
        element.children.push_back({false, {}, Element(depth + 1)});
      } else if (text_[pos_] == '&') {
        ++pos_;
        Reference(text);
      } else {
        text += text_[pos_++];
      }
    }
    AddText(element, std::move(text));
    pos_ += 2;
    // Names are compared as written, prefix included: "<ttm:name>" is not closed by "</name>".
    if (Name() != element.name) Fail();
    SkipSpace();
    if (!TakeChar(text_, pos_, '>')) Fail();
  }

  XmlElement Element(std::size_t depth) {
    if (depth >= kMaxDepth) Fail();
    XmlElement element;
    // Taken while pos_ is at the "<", so a start tag spread over several lines reports its first.
    element.line = Line();
    ++pos_;  // "<"
    element.name = Name();
    if (!Attributes(element)) Content(element, depth);
    return element;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t counted_to_ = 0;
  std::size_t line_ = 1;
};

void AppendText(const XmlElement& element, std::string& text) {
  for (const XmlNode& child : element.children) {
    if (child.is_text) {
      text += child.text;
    } else {
      AppendText(child.element, text);
    }
  }
}

}  // namespace

std::optional<std::string> ReferencedText(std::string_view name) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [entity, c] : kNamed) {
    if (name == entity) return std::string(1, c);
  }
  if (!name.starts_with('#') || name.size() < 2) return std::nullopt;
  // "#xE9" is read in base 16 as 14 * 16 + 9 = 233, the same character as "#233".
  const bool hex = name[1] == 'x';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // Eight digits at most keep the sum within 32 bits, even for FFFFFFFF, so the range check below
  // sees the true value.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t code_point = 0;
  for (const char c : digits) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return std::nullopt;
    code_point = code_point * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
  }
  // Zero, surrogates and values past the end of Unicode are no characters that can be written as
  // UTF-8 text.
  if (code_point == 0 || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) return std::nullopt;
  std::string text;
  AppendUtf8(text, code_point);
  return text;
}

std::string WithReferencesRead(std::string_view text) {
  std::string read;
  read.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    // The longest reference, "&#x0010FFFF;", is 12 bytes: no need to look further.
    const std::size_t window = text.substr(pos, 12).find(';');
    // In "Q&A &amp; B" the first "&" finds the ";" too, but "A &amp" is no reference, so only that
    // "&" is copied and the search goes on; the second one is read, giving "Q&A & B".
    const std::size_t semicolon = text[pos] == '&' && window != std::string_view::npos ? pos + window : std::string_view::npos;
    const std::optional<std::string> referenced =
        semicolon == std::string_view::npos ? std::nullopt : ReferencedText(text.substr(pos + 1, semicolon - pos - 1));
    if (referenced) {
      read += *referenced;
      pos = semicolon;
    } else {
      read += text[pos];
    }
  }
  return read;
}

std::string_view LocalPart(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view XmlElement::LocalName() const { return LocalPart(name); }

// The pointer is into this element and lasts only as long as its attributes do. As prefixes are
// ignored, "xml:id" and "id" both answer to "id", and the one written first wins.
const std::string* XmlElement::Attribute(std::string_view local_name) const {
  for (const XmlAttribute& attribute : attributes) {
    if (LocalPart(attribute.name) == local_name) return &attribute.value;
  }
  return nullptr;
}

std::string XmlElement::TextContent() const {
  std::string text;
  AppendText(*this, text);
  return text;
}

// The text has to live only for the call, as the tree holds copies.
XmlElement ReadXml(std::string_view text) { return XmlParser(text).Document(); }

}  // namespace formats
