// The kept-copy port: one copy of the open composition, kept as the child types, so that a
// program that is killed, or a machine that loses its power, loses only the last seconds of
// typing.
#pragma once

#include <string_view>

namespace platform {

class KeptCopy {
 public:
  virtual ~KeptCopy() = default;
  // Replaces the copy with the composition file `bytes`, whole or not at all: true when kept.
  virtual bool Keep(std::string_view bytes) = 0;
  // Removes the copy: its text is in a file of its own again, or the child let it go.
  virtual void Forget() = 0;
};

}  // namespace platform
