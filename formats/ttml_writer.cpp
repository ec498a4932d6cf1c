/*
 * Builds the document as one string, from the XML declaration to the closing tag. The singers' ids
 * are settled before anything is written, since the head declares them and the paragraphs refer to
 * them. Each main line becomes a <p>, and the background lines that directly follow it are nested
 * inside, so the order of the lines decides which line backing vocals belong to. Times that are
 * missing at the end are written as the start.
 */
#include <algorithm>
#include <map>

#include "formats/text_tools.h"
#include "formats/time_text.h"
#include "formats/ttml_format.h"

namespace formats {
namespace {

// Stops inside the open itunes:timing attribute: WriteTtml adds "Word" or "Line" and the closing
// quote.
constexpr std::string_view kRoot =
    "<tt xmlns=\"http://www.w3.org/ns/ttml\" xmlns:ttm=\"http://www.w3.org/ns/ttml#metadata\" "
    "xmlns:itunes=\"http://music.apple.com/lyric-ttml-internal\" "
    "xmlns:amll=\"http://www.example.com/ns/amll\" itunes:timing=\"";

// True for "v1" and "v12", false for "v" and "v2a". Singers that pass are declared without a name,
// as the id is all that is known of them.
bool IsAgentId(std::string_view agent) {
  return agent.size() > 1 && agent[0] == 'v' &&
         std::all_of(agent.begin() + 1, agent.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The agent id of each singer: ids such as "v2" stay, names get the next free one.
class Agents {
 public:
  explicit Agents(const std::vector<TimedLine>& lines) {
    // Singers that are ids already claim them first, wherever they stand. With lines by "Lead" and
    // then "v1", "v1" stays as it is and "Lead" becomes v2.
    for (const TimedLine& line : lines) {
      if (line.agent.empty() || ids_.count(line.agent)) continue;
      if (IsAgentId(line.agent)) {
        ids_[line.agent] = line.agent;
        order_.push_back(line.agent);
      }
    }
    int next = 1;
    for (const TimedLine& line : lines) {
      if (line.agent.empty() || ids_.count(line.agent)) continue;
      while (std::find(order_.begin(), order_.end(), "v" + std::to_string(next)) != order_.end()) ++next;
      ids_[line.agent] = "v" + std::to_string(next);
      order_.push_back(line.agent);
    }
  }

  std::string Metadata() const {
    std::string xml;
    for (const std::string& agent : order_) {
      xml += "<ttm:agent type=\"person\" xml:id=\"" + ids_.at(agent) + "\"";
      xml += IsAgentId(agent) ? "/>" : "><ttm:name type=\"full\">" + XmlEscaped(agent) + "</ttm:name></ttm:agent>";
    }
    return xml;
  }

  std::string Attribute(const TimedLine& line) const {
    // A line without a singer has no entry in ids_, and at() would throw for it. Other lines are
    // found as long as they are among those the constructor was given.
    if (line.agent.empty()) return "";
    return " ttm:agent=\"" + ids_.at(line.agent) + "\"";
  }

 private:
  std::map<std::string, std::string> ids_;  // by singer
  std::vector<std::string> order_;          // singers, ids first
};

std::string Timed(std::int64_t begin_ms, std::int64_t end_ms) {
  return " begin=\"" + TtmlTimeText(begin_ms) + "\" end=\"" + TtmlTimeText(end_ms) + "\"";
}

// A line without an end gets zero length rather than no end attribute.
std::int64_t EndOf(const TimedLine& line) { return line.end_ms.value_or(line.start_ms); }

// Words as spans, the space around them as text between the spans.
std::string Words(const TimedLine& line) {
  std::string xml;
  for (const TimedWord& word : line.words) {
    const std::string_view text = word.text;
    const std::string_view trimmed = Trimmed(text);
    // Writes a leading space unless the word before has just left one, so "a " and " b" are parted
    // by one space, not two. The size test comes first because front() needs a text that is not
    // empty.
    if (trimmed.size() < text.size() && text.front() == ' ' && !xml.empty() && xml.back() != ' ') xml += ' ';
    xml += "<span" + Timed(word.start_ms, word.end_ms.value_or(word.start_ms)) + ">" +
           XmlEscaped(trimmed) + "</span>";
    // "Hello " gives "<span…>Hello</span> ", and the reader joins that space to "Hello" again.
    if (!text.empty() && text.back() == ' ') xml += ' ';
  }
  // A space after the last word parts nothing, and would otherwise stand before the translation
  // span or the end tag.
  if (!xml.empty() && xml.back() == ' ') xml.pop_back();
  return xml;
}

std::string Content(const TimedLine& line) {
  // A whole-timed line among word-timed ones has no spans for its text, which is how the reader
  // tells it from the others.
  std::string xml = line.word_timed() ? Words(line) : XmlEscaped(Trimmed(CollapsedSpaces(line.text)));
  if (!line.translation.empty()) {
    xml += "<span ttm:role=\"x-translation\">" + XmlEscaped(Trimmed(CollapsedSpaces(line.translation))) + "</span>";
  }
  if (!line.romanization.empty()) {
    xml += "<span ttm:role=\"x-roman\">" + XmlEscaped(Trimmed(CollapsedSpaces(line.romanization))) + "</span>";
  }
  return xml;
}

std::string Metadata(const TimedLyrics& lyrics, const Agents& agents) {
  std::string xml = agents.Metadata();
  for (const auto& [key, value] : {std::pair{"musicName", &lyrics.title}, std::pair{"artists", &lyrics.artist},
                                   std::pair{"album", &lyrics.album}}) {
    if (!value->empty()) xml += std::string("<amll:meta key=\"") + key + "\" value=\"" + XmlEscaped(*value) + "\"/>";
  }
  return xml.empty() ? "" : "<head><metadata>" + xml + "</metadata></head>";
}

}  // namespace

std::string WriteTtml(const TimedLyrics& lyrics) {
  const Agents agents(lyrics.lines);
  // Starts from a real line, since a start of 0 would win every min. All lines are compared
  // because their order is not taken for granted: starts of 5000 and 3000 give 3000.
  std::int64_t first_ms = lyrics.lines.empty() ? 0 : lyrics.lines.front().start_ms;
  std::int64_t last_ms = 0;
  for (const TimedLine& line : lyrics.lines) {
    first_ms = std::min(first_ms, line.start_ms);
    last_ms = std::max(last_ms, EndOf(line));
  }
  std::string body;
  std::size_t key = 0;
  for (std::size_t i = 0; i < lyrics.lines.size(); ++i) {
    const TimedLine& line = lyrics.lines[i];
    body += "<p" + Timed(line.start_ms, EndOf(line)) + agents.Attribute(line);
    // Only main lines are numbered: main, background, main gives L1 and L2.
    if (!line.background) body += " itunes:key=\"L" + std::to_string(++key) + "\"";
    body += ">" + Content(line);
    // Backing vocals go inside the line before them.
    for (; i + 1 < lyrics.lines.size() && lyrics.lines[i + 1].background && !line.background; ++i) {
      // The loop moves the outer i on, so a nested line gets no <p> of its own. Background lines
      // have one only at the very start of the lyrics, with no main line before them to hold them.
      const TimedLine& backing = lyrics.lines[i + 1];
      body += "<span ttm:role=\"x-bg\"" + Timed(backing.start_ms, EndOf(backing)) + ">" + Content(backing) + "</span>";
    }
    body += "</p>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(kRoot) +
         (lyrics.word_timed() ? "Word" : "Line") + "\">" + Metadata(lyrics, agents) + "<body dur=\"" +
         TtmlTimeText(last_ms) + "\"><div" + Timed(first_ms, last_ms) + ">" + body + "</div></body></tt>\n";
}

}  // namespace formats
