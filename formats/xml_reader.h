#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// Just enough XML for lyric files: elements, attributes, text, CDATA and the
// five named and numeric character references; comments, processing
// instructions and a DOCTYPE (without an internal subset) are skipped.
// Namespaces are not resolved: names stay as written ("ttm:agent") and are
// looked up by their local part, as the lyric tools disagree on prefixes.

struct XmlNode;

struct XmlAttribute {
  std::string name;
  std::string value;
};

struct XmlElement {
  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlNode> children;
  std::size_t line = 0;  // of its start tag, from 1

  std::string_view LocalName() const;
  // The value of the first attribute with this local name; nullptr when none.
  const std::string* Attribute(std::string_view local_name) const;
  // The text of the element and all inside it, in order.
  std::string TextContent() const;
};

struct XmlNode {
  bool is_text = false;
  std::string text;     // a text node's characters
  XmlElement element;   // an element node
};

// The root element. Throws lyrics::Error kMalformedXml, with the line, for text
// that is not well-formed (elements nested deeper than 256 count as such).
XmlElement ReadXml(std::string_view text);

// The text of a reference's name ("amp", "#233", "#xE9"); nullopt for any
// other name, and for a code point that is no character.
std::optional<std::string> ReferencedText(std::string_view name);

// The text with the references ReferencedText knows read and others left as
// they are: for attributes written by tools that do not escape.
std::string WithReferencesRead(std::string_view text);

// The local part of a qualified name: "agent" for "ttm:agent".
std::string_view LocalPart(std::string_view name);

}  // namespace formats
