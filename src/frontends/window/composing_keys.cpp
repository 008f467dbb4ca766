/*
 * Relies on Key numbering the plain and shifted function keys in one run, F1 through ShiftF10.
 */
#include "frontends/window/composing_keys.h"

namespace platform {

bool RingsWhileComposing(Key key) {
  return static_cast<int>(key) >= static_cast<int>(Key::F1) &&
         static_cast<int>(key) <= static_cast<int>(Key::ShiftF10);
}

}  // namespace platform
