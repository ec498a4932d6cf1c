#pragma once

#include <QIcon>

namespace app {

// The toolbar's and the window's pictures, drawn as SVG and compiled in.
enum class WindowIcon { kNote, kPage, kTag, kTagDelete, kPlay, kPause, kStop };

QIcon IconFor(WindowIcon icon);

}  // namespace app
