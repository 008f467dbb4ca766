/*
 * Keeps the picture a window shows and reports what changed in it. Update repaints the frame
 * first, then restores the changed parts of the composed copy from it, and draws the preedit last.
 * Pixels gives the composed copy while there is a preedit and the frame itself otherwise.
 */
#include "frontends/window/window_picture.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::span<const PixelRect> WindowPicture::Update(const screen::Screen& screen, bool blinkVisible,
                                                 const Preedit& preedit,
                                                 const PreeditPlace& place) {
  const auto repainted = frame_.Update(screen, blinkVisible);
  changed_.assign(repainted.begin(), repainted.end());
  // A move of the place alone counts only while there is preedit text to move.
  const bool preeditChanged = preedit != preedit_ || (!preedit.utf8.empty() && place != place_);
  // Where the old preedit stood shows the frame again, or the new preedit over it.
  if (preeditChanged && preeditArea_.height > 0) changed_.push_back(preeditArea_);
  if (preedit.utf8.empty()) {
    composing_ = false;
    preeditArea_ = {};
  } else if (!composing_ || preeditChanged || !changed_.empty()) {
    if (composing_) {
      // This includes the old preedit's area, added above, so the old text is gone before the new
      // one is drawn.
      for (const PixelRect& rect : changed_) CopyFromFrame(rect);
    } else {
      // The first preedit needs the whole frame, since the copy is not kept up to date between
      // compositions.
      const auto pixels = frame_.Pixels();
      composed_.assign(pixels.begin(), pixels.end());
      composing_ = true;
    }
    // The frame's repaints may have covered part of it.
    preeditArea_ = DrawPreeditInTheLine(preedit, place.row, place.column, place.lastColumn,
                                        frame_.Pixels(), composed_);
    if (preeditArea_.height > 0) changed_.push_back(preeditArea_);
  }
  preedit_ = preedit;
  place_ = place;
  return changed_;
}

std::span<const std::uint32_t> WindowPicture::Pixels() const {
  if (composing_) return composed_;
  return frame_.Pixels();
}

void WindowPicture::CopyFromFrame(const PixelRect& rect) {
  const auto pixels = frame_.Pixels();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * screen::kWidth + rect.x;
    std::copy_n(pixels.begin() + start, rect.width, composed_.begin() + start);
  }
}

}  // namespace platform
