/*
 * Scales changed parts of the screen's frame into a window's pixel buffer. Fit must come first: it
 * builds one table per axis, telling for each window pixel which one or two screen pixels it shows
 * and in what proportion. Draw uses those tables to find the window pixels a changed rectangle
 * touches, then scales across into one of two row buffers and mixes the buffers downwards. A
 * whole-number factor skips the tables and goes through ScaleRect.
 */
#include "frontends/window/sharp_scaling.h"

#include <algorithm>
#include <cstring>

#include "screen/rasterise.h"

namespace platform {

namespace {

// `a` and `b` (0x00RRGGBB) mixed, `weight` of 256 of `b`: red and blue in one multiplication,
// green in another.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, unsigned weight) {
  const unsigned keep = 256 - weight;
  // The two weights add up to 256, so a channel grows by at most eight bits: blue stays below bit
  // 16 and red still fits in 32 bits. Neither spills into the other before the shift.
  const std::uint32_t redBlue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const std::uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// Two rows mixed into `out`, `weight` of 256 of `next`, four pixels at a time: g++ at -O2
// vectorises no loop of unknown length by itself.
void MixRows(const std::uint32_t* first, const std::uint32_t* next, unsigned weight, int count,
             std::uint32_t* out) {
  using Four = std::uint32_t __attribute__((vector_size(16)));
  const Four keep = Four{} + (256 - weight);
  const Four take = Four{} + weight;
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Four a;
    Four b;
    // Copying through memcpy lets the rows start at an address that is not a multiple of 16, as
    // they do when the drawn span begins at an odd column.
    std::memcpy(&a, first + x, sizeof a);
    std::memcpy(&b, next + x, sizeof b);
    const Four redBlue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * take) >> 8) & 0xFF00FF;
    const Four green = (((a & 0x00FF00) * keep + (b & 0x00FF00) * take) >> 8) & 0x00FF00;
    const Four mixed = redBlue | green;
    std::memcpy(out + x, &mixed, sizeof mixed);
  }
  // The last one to three pixels, by the same arithmetic, so there is no seam where the vector
  // loop stops.
  for (; x < count; ++x) out[x] = Mix(first[x], next[x], weight);
}

}  // namespace

// Works in units where a screen pixel is `windowLength` long and a window pixel `screenLength`
// long, so that everything stays in whole numbers. From 640 to 960, window pixel 1 covers 640 to
// 1280 and crosses the boundary at 960: its weight is 320 * 256 / 640 = 128, half of each
// neighbour. Pixels 0 and 2 lie wholly in screen pixels 0 and 1.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int screenLength, int windowLength) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(windowLength, 0)));
  for (int at = 0; at < windowLength; ++at) {
    // The window pixel covers screen positions [at, at + 1) * screenLength / windowLength.
    const long long start = static_cast<long long>(at) * screenLength;
    const long long end = start + screenLength;
    Tap& tap = taps[static_cast<std::size_t>(at)];
    tap.first = static_cast<int>(start / windowLength);
    tap.next = std::min(tap.first + 1, screenLength - 1);
    const long long boundary = static_cast<long long>(tap.first + 1) * windowLength;
    // A window pixel wider than a screen pixel (a window smaller than the screen) is shown by
    // its first one.
    if (end > boundary && windowLength >= screenLength) {
      tap.weight = static_cast<unsigned>((end - boundary) * 256 / screenLength);
    }
  }
  return taps;
}

// One scan is enough because the taps run in screen order, so those that match stand together.
// When none matches, both ends are taps.size(), an empty span.
void SharpScaler::Covering(const std::vector<Tap>& taps, int first, int last, int& from, int& to) {
  const auto lies = [&](const Tap& tap) {
    return (tap.first >= first && tap.first < last) ||
           (tap.weight > 0 && tap.next >= first && tap.next < last);
  };
  from = 0;
  while (from < static_cast<int>(taps.size()) && !lies(taps[static_cast<std::size_t>(from)]))
    ++from;
  to = from;
  while (to < static_cast<int>(taps.size()) && lies(taps[static_cast<std::size_t>(to)])) ++to;
}

void SharpScaler::Fit(const Viewport& viewport) {
  // The test for empty tables makes the first call build them even when it asks for the default
  // viewport.
  if (viewport == viewport_ && !columns_.empty()) return;
  viewport_ = viewport;
  // Both axes must have the same whole factor: 1280x800 gives 2, while 1280x400 gives 0 and goes
  // through the tables.
  const bool whole = viewport.width % screen::kWidth == 0 &&
                     viewport.width / screen::kWidth == viewport.height / screen::kHeight &&
                     viewport.height % screen::kHeight == 0;
  wholeScale_ = whole ? viewport.width / screen::kWidth : 0;
  columns_ = Taps(screen::kWidth, viewport.width);
  rows_ = Taps(screen::kHeight, viewport.height);
  for (auto& row : scaledRows_) row.assign(static_cast<std::size_t>(viewport.width), 0);
  scaledRowOf_[0] = scaledRowOf_[1] = -1;
}

PixelRect SharpScaler::Draw(std::span<const std::uint32_t> rgba, const PixelRect& rect,
                            void* pixels, int pitch) {
  if (wholeScale_ > 0) {
    ScaleRect(rgba, rect, wholeScale_, pixels, pitch, viewport_.x, viewport_.y);
    return {viewport_.x + rect.x * wholeScale_, viewport_.y + rect.y * wholeScale_,
            rect.width * wholeScale_, rect.height * wholeScale_};
  }
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  Covering(columns_, rect.x, rect.x + rect.width, left, right);
  Covering(rows_, rect.y, rect.y + rect.height, top, bottom);
  // A screen row scaled across the drawn columns, kept for the next window row that wants it.
  scaledRowOf_[0] = scaledRowOf_[1] = -1;
  // Gives a screen row scaled across, from its slot if it is there already. The slots are
  // forgotten at the start of each Draw because the frame and the drawn columns may have changed
  // since the last one.
  const auto scaled = [&](int screenRow) -> const std::uint32_t* {
    for (int slot = 0; slot < 2; ++slot) {
      if (scaledRowOf_[slot] == screenRow) return scaledRows_[slot].data();
    }
    // Spares the slot holding the row above, which the caller may be about to mix with this one.
    const int slot = scaledRowOf_[0] == screenRow - 1 ? 1 : 0;
    std::uint32_t* out = scaledRows_[slot].data();
    const std::uint32_t* in = rgba.data() + static_cast<std::size_t>(screenRow) * screen::kWidth;
    for (int x = left; x < right; ++x) {
      const Tap& tap = columns_[static_cast<std::size_t>(x)];
      // Drops the alpha byte: 0xRRGGBBAA becomes 0x00RRGGBB.
      const std::uint32_t first = in[tap.first] >> 8;
      out[x] = tap.weight == 0 ? first : Mix(first, in[tap.next] >> 8, tap.weight);
    }
    scaledRowOf_[slot] = screenRow;
    return out;
  };
  auto* const bytes = static_cast<std::uint8_t*>(pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    auto* const out = reinterpret_cast<std::uint32_t*>(
                          bytes + static_cast<std::ptrdiff_t>(viewport_.y + y) * pitch) +
                      viewport_.x;
    const std::uint32_t* const first = scaled(tap.first);
    if (tap.weight == 0) {
      std::memcpy(out + left, first + left, rowBytes);
      continue;
    }
    // Made in the other slot: `first` stays where it is.
    const std::uint32_t* next = scaled(tap.next);
    MixRows(first + left, next + left, tap.weight, right - left, out + left);
  }
  return {viewport_.x + left, viewport_.y + top, right - left, bottom - top};
}

}  // namespace platform
