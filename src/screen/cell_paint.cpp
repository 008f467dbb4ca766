#include "screen/cell_paint.h"

#include <algorithm>
#include <cstring>

#include "screen/font.h"
#include "screen/rasterise.h"
#include "sjis/sjis.h"

// The vector kernels are for x86 processors only; everything else, the web edition among them,
// runs the portable one.
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
#define DONDON_SSE2_KERNEL 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__) && (defined(__GNUC__) || defined(__clang__))
#define DONDON_AVX2_KERNEL 1
#include <immintrin.h>
#endif

namespace screen {
namespace {

constexpr int kGlyphHeight = 16;  // glyphs fill the top 16 pixel rows; the four below stay empty
constexpr std::uint32_t kBlack = 0x000000FF;

// Colour 0-7 (blue, green and red as bits 0, 1 and 2) with each primary it has at `level`/15.
constexpr std::uint32_t Primaries(int colour, int level) {
  const std::uint32_t value = static_cast<std::uint32_t>(level * 255 / 15);
  return ((colour & 4) ? value << 24 : 0) | ((colour & 2) ? value << 16 : 0) |
         ((colour & 1) ? value << 8 : 0) | 0xFF;
}

constexpr std::array<std::uint32_t, 16> MakeGraphicsPalette() {
  std::array<std::uint32_t, 16> palette{};
  for (int colour = 0; colour < 8; ++colour) palette[colour] = Primaries(colour, 15);
  palette[8] = Primaries(7, 7);  // grey
  for (int colour = 9; colour < 16; ++colour) palette[colour] = Primaries(colour - 8, 10);
  return palette;
}

constexpr std::array<std::uint32_t, 16> kGraphicsPalette = MakeGraphicsPalette();

// The colours of two neighbouring graphics pixels at once, by (left & 15) | (right & 15) << 4:
// half the table loads of a lookup per pixel, where no vector lookup is at hand.
using PixelPair = std::array<std::uint32_t, 2>;
constexpr std::array<PixelPair, 256> MakePairColours() {
  std::array<PixelPair, 256> pairs{};
  for (int index = 0; index < 256; ++index)
    pairs[index] = {kGraphicsPalette[index & 15], kGraphicsPalette[index >> 4]};
  return pairs;
}

constexpr std::array<PixelPair, 256> kPairColours = MakePairColours();

const PixelPair& PairAt(const std::uint8_t* graphics) {
  return kPairColours[(graphics[0] & 15) | (graphics[1] & 15) << 4];
}

// For each byte of glyph bits, eight pixel masks (all ones where a bit is set), leftmost first:
// a glyph row is then a select by mask, one load and no branch on the bits.
using RowMasks = std::array<std::uint32_t, kCellWidth>;
constexpr std::array<RowMasks, 256> MakeRowMasks() {
  std::array<RowMasks, 256> masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int x = 0; x < kCellWidth; ++x)
      masks[bits][x] = (bits >> (kCellWidth - 1 - x) & 1) ? 0xFFFFFFFFu : 0u;
  return masks;
}

alignas(32) constexpr std::array<RowMasks, 256> kRowMasks = MakeRowMasks();

}  // namespace

// Most of a screen has no graphics under its text, and then a cell has two colours only. Eight
// pixels of a row read as one word.
bool BlankUnder(const std::uint8_t* graphics) {
  std::uint64_t any = 0;
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth) {
    std::uint64_t eight;
    std::memcpy(&eight, graphics, sizeof eight);
    any |= eight;
  }
  return (any & 0x0F0F0F0F0F0F0F0Full) == 0;
}

namespace {

// The colour of every pixel without ink where the graphics do not vary under the cell.
std::uint32_t PlainPaper(const CellPaint& paint) {
  return (paint.keepGraphics ? kGraphicsPalette[0] : 0) | paint.paper;
}

// The eight columns of glyph bits a character cell shows: a half-width glyph, or the left or
// right half of a full-width one.
void TakeGlyph(const TextCell& cell, CellPaint& paint) {
  if (cell.kind == TextCell::Kind::Half) {
    const HalfGlyph& glyph = HalfWidthGlyph(cell.bytes[0]);
    std::copy(glyph.begin(), glyph.end(), paint.bits.begin());
    return;
  }
  const FullGlyph& glyph = FullWidthGlyph(sjis::JisCode(cell.bytes[0], cell.bytes[1]));
  const int shift = cell.kind == TextCell::Kind::FullLeft ? kCellWidth : 0;
  for (int row = 0; row < kGlyphHeight; ++row)
    paint.bits[row] = static_cast<std::uint8_t>(glyph[row] >> shift);
}

// Two pixels at a time in 64-bit words, the pair table's entries as they lie in memory; the
// colours kept in locals, since a store through `to` could otherwise change `paint` for all the
// compiler knows and every pixel would load them again.
void PaintPortable(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to) {
  const bool plain = !paint.keepGraphics || BlankUnder(graphics);
  const auto twice = [](std::uint32_t colour) { return colour * 0x0000000100000001ull; };
  const std::uint64_t ink = twice(paint.ink);
  const std::uint64_t fill = twice(PlainPaper(paint));
  const std::array<std::uint8_t, kCellHeight> bits = paint.bits;
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    const RowMasks& inked = kRowMasks[bits[y]];
    for (int x = 0; x < kCellWidth; x += 2) {
      std::uint64_t under = fill;
      if (!plain) std::memcpy(&under, PairAt(graphics + x).data(), sizeof under);
      std::uint64_t mask;
      std::memcpy(&mask, inked.data() + x, sizeof mask);
      const std::uint64_t two = (ink & mask) | (under & ~mask);
      std::memcpy(to + x, &two, sizeof two);
    }
  }
}

#ifdef DONDON_SSE2_KERNEL
__m128i LoadPairs(const std::uint8_t* graphics) {
  return _mm_unpacklo_epi64(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(PairAt(graphics).data())),
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(PairAt(graphics + 2).data())));
}

__m128i Select(__m128i mask, __m128i set, __m128i clear) {
  return _mm_or_si128(_mm_and_si128(mask, set), _mm_andnot_si128(mask, clear));
}

// Four pixels at a time.
void PaintSse2(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to) {
  const __m128i ink = _mm_set1_epi32(static_cast<int>(paint.ink));
  const bool plain = !paint.keepGraphics || BlankUnder(graphics);
  const __m128i fill = _mm_set1_epi32(static_cast<int>(PlainPaper(paint)));
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    const auto* inked = reinterpret_cast<const __m128i*>(kRowMasks[paint.bits[y]].data());
    const __m128i left = plain ? fill : LoadPairs(graphics);
    const __m128i right = plain ? fill : LoadPairs(graphics + 4);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), Select(_mm_load_si128(inked), ink, left));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4),
                     Select(_mm_load_si128(inked + 1), ink, right));
  }
}
#endif

#ifdef DONDON_AVX2_KERNEL
__attribute__((target("avx2"))) __m256i InkedRow(const CellPaint& paint, int y) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(kRowMasks[paint.bits[y]].data()));
}

// A cell row in one vector. Under graphics, the palette's two halves sit in two registers and
// each pixel's colour is picked by a permute on its low three bits and a blend on the fourth.
__attribute__((target("avx2"))) void PaintAvx2(const CellPaint& paint, const std::uint8_t* graphics,
                                               std::uint32_t* to) {
  const __m256i ink = _mm256_set1_epi32(static_cast<int>(paint.ink));
  if (!paint.keepGraphics || BlankUnder(graphics)) {
    const __m256i fill = _mm256_set1_epi32(static_cast<int>(PlainPaper(paint)));
    for (int y = 0; y < kCellHeight; ++y, to += kWidth) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                          _mm256_blendv_epi8(fill, ink, InkedRow(paint, y)));
    }
    return;
  }
  const __m256i lowColours =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGraphicsPalette.data()));
  const __m256i highColours =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGraphicsPalette.data() + 8));
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    const __m256i index =
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(graphics)));
    const __m256i under = _mm256_castps_si256(
        _mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(lowColours, index)),
                         _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(highColours, index)),
                         _mm256_castsi256_ps(_mm256_slli_epi32(index, 28))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_blendv_epi8(under, ink, InkedRow(paint, y)));
  }
}
#endif

using Kernel = void (*)(const CellPaint&, const std::uint8_t*, std::uint32_t*);

Kernel KernelOf(CellKernel kernel) {
  switch (kernel) {
#ifdef DONDON_AVX2_KERNEL
    case CellKernel::kAvx2:
      return PaintAvx2;
#endif
#ifdef DONDON_SSE2_KERNEL
    case CellKernel::kSse2:
      return PaintSse2;
#endif
    default:
      return PaintPortable;
  }
}

struct ActiveKernel {
  CellKernel kind = SupportedCellKernels().back();
  Kernel paint = KernelOf(kind);
};

ActiveKernel& Active() {
  static ActiveKernel active;
  return active;
}

}  // namespace

std::uint32_t GraphicsColour(int colour) { return kGraphicsPalette[colour & 15]; }

// An empty cell, and blinking text in its hidden phase, show the graphics through. A normal
// cell paints the glyph's pixels in its colour over them; a reverse cell fills all its pixels
// with the colour and shows the glyph in black, so black reverse (8, 24) is a black block.
CellPaint PaintOf(const TextCell& cell, bool blinkVisible) {
  CellPaint paint;
  const bool blinking = (cell.colour & 16) != 0;
  if (cell.kind == TextCell::Kind::Empty || (blinking && !blinkVisible)) return paint;
  TakeGlyph(cell, paint);
  const std::uint32_t colour = Primaries(cell.colour & 7, 15);
  if (cell.colour & 8) {
    paint.ink = kBlack;
    paint.paper = colour;
    paint.keepGraphics = false;
  } else {
    paint.ink = colour;
  }
  return paint;
}

// Over blank graphics the paper is graphics colour 0 wherever the glyph leaves it: the same
// pixels, and the kernel has no graphics to read.
void PaintOverBlank(CellPaint& paint) {
  if (!paint.keepGraphics) return;
  paint.paper |= kGraphicsPalette[0];
  paint.keepGraphics = false;
}

void PaintCell(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to) {
  Active().paint(paint, graphics, to);
}

std::vector<CellKernel> SupportedCellKernels() {
  std::vector<CellKernel> kernels{CellKernel::kPortable};
#ifdef DONDON_SSE2_KERNEL
  kernels.push_back(CellKernel::kSse2);
#endif
#ifdef DONDON_AVX2_KERNEL
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) kernels.push_back(CellKernel::kAvx2);
#endif
  return kernels;
}

CellKernel ActiveCellKernel() { return Active().kind; }

void ChooseCellKernel(CellKernel kernel) { Active() = {kernel, KernelOf(kernel)}; }

const char* CellKernelName(CellKernel kernel) {
  switch (kernel) {
    case CellKernel::kAvx2:
      return "avx2";
    case CellKernel::kSse2:
      return "sse2";
    default:
      return "portable";
  }
}

}  // namespace screen
