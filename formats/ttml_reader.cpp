/*
 * Turns the tree from the XML reader into timed lines. The head is walked first, in a pass of its
 * own, so singer names and keyed translations are known before the body needs them. The body walk
 * finds paragraphs at whatever depth they stand and hands each to a reader that sorts its children
 * into words, loose text, translations and backing vocals. Lines come out in document order,
 * unsorted, and the head's keyed texts are laid over them last.
 */
#include <map>

#include "formats/format_error.h"
#include "formats/text_tools.h"
#include "formats/time_text.h"
#include "formats/ttml_format.h"
#include "formats/xml_reader.h"

namespace formats {
namespace {

bool IsElement(const XmlNode& node, std::string_view local_name) {
  return !node.is_text && node.element.LocalName() == local_name;
}

std::string OneLineText(const XmlElement& element) {
  return std::string(Trimmed(CollapsedSpaces(element.TextContent())));
}

// A missing attribute gives nullopt, for the caller to fill from elsewhere; one that is present
// but does not read throws with the element's line. The two cases must stay apart, since a missing
// begin or end is often legal.
std::optional<std::int64_t> TimeAttribute(const XmlElement& element, std::string_view name) {
  const std::string* value = element.Attribute(name);
  if (!value) return std::nullopt;
  const std::optional<std::int64_t> ms = ReadTtmlTime(*value);
  if (!ms) ThrowFormatError(lyrics::Code::kBadLyricTime, element.line);
  return ms;
}

// What the head says about the lines.
struct Head {
  std::map<std::string, std::string> agent_names;   // by xml:id
  std::map<std::string, std::string> translations;  // by itunes:key
  // Also by itunes:key, from <transliteration>.
  std::map<std::string, std::string> romanizations;
};

// emplace keeps the first text for a key, so with translation blocks in several languages the
// earliest in the head wins. Texts without a "for" cannot be matched to a line and are passed
// over.
void ReadKeyedTexts(const XmlElement& block, std::map<std::string, std::string>& texts) {
  for (const XmlNode& node : block.children) {
    if (!IsElement(node, "text")) continue;
    const std::string* key = node.element.Attribute("for");
    if (key) texts.emplace(*key, OneLineText(node.element));
  }
}

// Unknown elements are searched recursively, so <metadata> and other wrappers need no handling of
// their own. The title, artist and album are each filled by the first non-empty value: <ttm:title>
// and the musicName meta share a field, and the earlier one in the file stays.
void ReadHead(const XmlElement& element, Head& head, TimedLyrics& lyrics) {
  for (const XmlNode& node : element.children) {
    if (node.is_text) continue;
    const XmlElement& child = node.element;
    const std::string_view name = child.LocalName();
    if (name == "agent" && child.Attribute("id")) {
      for (const XmlNode& agent_child : child.children) {
        // An agent with several names keeps its first.
        if (IsElement(agent_child, "name")) head.agent_names.emplace(*child.Attribute("id"), OneLineText(agent_child.element));
      }
    } else if (name == "title" && lyrics.title.empty()) {
      lyrics.title = OneLineText(child);
    } else if (name == "meta" && child.Attribute("key") && child.Attribute("value")) {
      const std::string& key = *child.Attribute("key");
      std::string* field = key == "musicName" ? &lyrics.title : key == "artists" ? &lyrics.artist
                           : key == "album"   ? &lyrics.album : nullptr;
      if (field && field->empty()) *field = *child.Attribute("value");
    } else if (name == "translation") {
      ReadKeyedTexts(child, head.translations);
    } else if (name == "transliteration") {
      ReadKeyedTexts(child, head.romanizations);
    } else {
      ReadHead(child, head, lyrics);
    }
  }
}

class ParagraphReader {
 public:
  ParagraphReader(bool word_mode, std::vector<TimedLine>& lines) : word_mode_(word_mode), lines_(lines) {}

  // The line of a <p> or an x-bg <span>, then its backing vocals.
  void Read(const XmlElement& element, const std::string& agent, bool background) {
    TimedLine line;
    line.agent = agent;
    line.background = background;
    // Held back until the main line is stored, so that it comes before its backing vocals in
    // lines_. The pointers stay good because the tree is not changed while it is read.
    std::vector<const XmlElement*> backing;
    for (const XmlNode& node : element.children) {
      if (node.is_text) {
        AddLooseText(line, node.text);
        continue;
      }
      const std::string* role = node.element.Attribute("role");
      if (role && *role == "x-translation") {
        if (line.translation.empty()) line.translation = OneLineText(node.element);
      } else if (role && *role == "x-roman") {
        if (line.romanization.empty()) line.romanization = OneLineText(node.element);
      } else if (role && *role == "x-bg") {
        backing.push_back(&node.element);
      } else {
        AddSpan(line, node.element);
      }
    }
    // Read before the test for an empty paragraph, so a malformed time throws even where there is
    // nothing to sing.
    const std::optional<std::int64_t> begin = TimeAttribute(element, "begin");
    const std::optional<std::int64_t> end = TimeAttribute(element, "end");
    // An empty paragraph is layout and may lack times; this has to come before the next check,
    // which would throw for it.
    if (line.words.empty() && IsBlank(line.text) && backing.empty()) return;
    if (!begin && line.words.empty()) ThrowFormatError(lyrics::Code::kBadLyricTime, element.line);
    // A <p> without times takes them from its words: spans 1s to 2s and 2s to 3s give a line from
    // 1000 to 3000. With no end on the <p> or on the last word, end_ms stays nullopt.
    line.start_ms = begin ? *begin : line.words.front().start_ms;
    line.end_ms = end ? end : LastEnd(line);
    line.text = std::string(Trimmed(CollapsedSpaces(line.text)));
    // Either words or text is filled here, not both: AddSpan empties text at the first word, and
    // later loose text goes to the words. A paragraph with nothing but backing vocals adds no main
    // line.
    if (!line.words.empty() || !line.text.empty()) lines_.push_back(std::move(line));
    // Backing vocals take the singer of the paragraph around them.
    for (const XmlElement* span : backing) Read(*span, agent, true);
  }

 private:
  // Text between spans: a space joins the word before it; white space with a
  // line break is the file's layout.
  void AddLooseText(TimedLine& line, std::string_view text) {
    // With no word to join yet, the text waits in line.text. It ends up in front of the first
    // word, or as the text of a line timed as a whole.
    if (line.words.empty()) {
      line.text += text;
    } else if (!IsBlank(text)) {
      line.words.back().text += CollapsedSpaces(text);
    } else if (text.find('\n') == std::string_view::npos) {
      line.words.back().text += ' ';
    }
  }

  void AddSpan(TimedLine& line, const XmlElement& span) {
    const std::string text = CollapsedSpaces(span.TextContent());
    const std::optional<std::int64_t> begin = TimeAttribute(span, "begin");
    const std::optional<std::int64_t> end = TimeAttribute(span, "end");
    // In line mode, and for spans used only for styling, the text counts as if it stood outside
    // the span.
    if (!word_mode_ || !begin) {
      AddLooseText(line, text);
      return;
    }
    if (line.words.empty()) {
      // Untimed text before the first word is sung with it; white space there is layout.
      const std::string before(Trimmed(CollapsedSpaces(line.text)));
      line.text.clear();
      // Loose "Oh" before a span "yeah" at 1000 becomes the one word "Oh yeah" starting at 1000.
      AddWord(line, before.empty() ? text : before + " " + text, *begin, end);
      return;
    }
    AddWord(line, text, *begin, end);
  }

  bool word_mode_;
  std::vector<TimedLine>& lines_;
};

// Goes down through <div> and the like but stops at <p>, whose inside belongs to ParagraphReader.
void ReadBody(const XmlElement& element, bool word_mode, const Head& head, std::vector<TimedLine>& lines) {
  for (const XmlNode& node : element.children) {
    if (node.is_text) continue;
    const XmlElement& child = node.element;
    if (child.LocalName() != "p") {
      ReadBody(child, word_mode, head, lines);
      continue;
    }
    const std::string* agent_id = child.Attribute("agent");
    std::string agent = agent_id ? *agent_id : "";
    // An agent the head does not name, or names with an empty text, keeps its id.
    if (const auto named = head.agent_names.find(agent); named != head.agent_names.end() && !named->second.empty()) {
      agent = named->second;
    }
    // Marks where this paragraph's first line will land. If the size has not moved, the paragraph
    // added nothing and lines[first] would be out of range. Lines after the first, its backing
    // vocals, keep their inline translations.
    const std::size_t first = lines.size();
    ParagraphReader(word_mode, lines).Read(child, agent, false);
    const std::string* key = child.Attribute("key");
    if (!key || first == lines.size()) continue;
    if (const auto found = head.translations.find(*key); found != head.translations.end()) lines[first].translation = found->second;
    if (const auto found = head.romanizations.find(*key); found != head.romanizations.end()) lines[first].romanization = found->second;
  }
}

}  // namespace

TimedLyrics ReadTtml(std::string_view text) {
  const XmlElement root = ReadXml(text);
  if (root.LocalName() != "tt") ThrowFormatError(lyrics::Code::kNotTtml, root.line);
  const std::string* timing = root.Attribute("timing");
  // A missing or unknown timing counts as "Word". That loses nothing for line-timed files, as a
  // paragraph without timed spans still becomes a line with plain text.
  const bool word_mode = !timing || (*timing != "Line" && *timing != "line");
  TimedLyrics lyrics;
  Head head;
  for (const XmlNode& node : root.children) {
    if (IsElement(node, "head")) ReadHead(node.element, head, lyrics);
  }
  for (const XmlNode& node : root.children) {
    if (IsElement(node, "body")) ReadBody(node.element, word_mode, head, lyrics.lines);
  }
  if (lyrics.lines.empty()) ThrowFormatError(lyrics::Code::kNoTimedLines);
  return lyrics;
}

}  // namespace formats
