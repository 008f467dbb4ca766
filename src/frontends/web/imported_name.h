// The name of a file brought in from the device, held to what drive A: can show the child: a
// name the drive would hide (".hidden.txt"), one that names a folder or a path ("a/b.txt",
// "..\..\win.txt") or holds a character no file name may have is refused, with a line in the
// words of the child's screen; any other is stored as it is (a name longer than 8.3 the drive
// shows by its short alias).
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

// The line saying why drive A: cannot take a file of this name (UTF-8), or "" when it can.
std::string ImportedNameRefusal(std::string_view utf8Name);

}  // namespace platform::web
