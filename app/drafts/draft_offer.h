#pragma once

#include <optional>

#include "lyrics/draft_text.h"

namespace app {

class DraftStore;
class Prompts;

// Offers the drafts left by programs no longer running, newest first, each with
// the time it was written and its first lines. Yes takes that draft: it becomes
// this program's own draft and is returned. No deletes it and offers the next.
// A closed box leaves the rest for the next start; so does a draft that cannot
// be read.
std::optional<lyrics::Draft> OfferLeftDrafts(const DraftStore& store, Prompts& prompts);

}  // namespace app
