#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lyrics {

// A time tag is "[" minutes ":" seconds ["." 1-3 digits] "]", minutes one digit
// or more, seconds two digits: [1:02], [01:02.3], [01:02.345], [100:00.00].

// Length in bytes of the time tag that starts the line, 0 when it starts with none.
std::size_t LeadingTimeTagLength(std::string_view line);

// Time in ms of the time tag that starts the line; nullopt when it starts with none.
std::optional<std::int64_t> LeadingTimeTagMs(std::string_view line);

// "[" + clock text + "]" + line.
std::string StampedLine(std::string_view line, std::string_view clock_text);

// The line less its first leading time tag (unchanged when it has none).
std::string WithoutFirstTimeTag(std::string_view line);

// The line less every time tag at its front (unchanged when it has none).
std::string WithoutLeadingTimeTags(std::string_view line);

}  // namespace lyrics
