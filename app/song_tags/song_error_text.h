#pragma once

#include <QString>

namespace tags {
class SongError;
}

namespace app {

// A song tag failure in the interface language: what could not be done to
// which song, and why.
QString SongErrorText(const tags::SongError& error);

}  // namespace app
