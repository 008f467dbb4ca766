// SDL's X11 input method reads the locale's whole Compose table when it opens, 5,700 lines and
// about 14 ms of the program's start, before its first frame. In the tables Xlib ships, a
// sequence that ends in a character Shift-JIS has starts with a dead key or the Compose key (the
// few others start with Greek, Arabic or Khmer keys, and one Amharic one types "|", a key of its
// own), so where the keyboard has neither, the table changes nothing the program is given.
#pragma once

namespace platform {

// While it lives, an input method opened on the X display is given no Compose table when the
// keyboard has no key that could use it and the user named no table of their own
// (XCOMPOSEFILE, ~/.XCompose). Afterwards the environment is as it was.
class UnusedComposeTableSkipped {
 public:
  UnusedComposeTableSkipped();
  ~UnusedComposeTableSkipped();
  UnusedComposeTableSkipped(const UnusedComposeTableSkipped&) = delete;
  UnusedComposeTableSkipped& operator=(const UnusedComposeTableSkipped&) = delete;

 private:
  bool skipped_ = false;
};

}  // namespace platform
