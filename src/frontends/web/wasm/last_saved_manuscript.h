// The composition the program last wrote on a drive, as manuscript-paper sheets for the page to
// print beside the canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace platform::web {

// Notes `name` (Shift-JIS) as the file last written, in the page's storage, so that it outlasts the
// tab.
void NoteLastSaved(std::string_view name);

// One SVG document per sheet of the file last noted, read from `disk`; none when nothing was
// saved yet or the file is no longer a composition that can be read.
std::vector<std::string> LastSavedManuscript(Disk& disk);

}  // namespace platform::web
