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

// Most of a screen has no graphics under its text: eight pixels of colour 0 read as one word.
bool AllBackground(const std::uint8_t* graphics) {
  std::uint64_t eight;
  std::memcpy(&eight, graphics, sizeof eight);
  return (eight & 0x0F0F0F0F0F0F0F0Full) == 0;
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

void PaintPortable(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to) {
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    std::uint32_t under[kCellWidth] = {};
    if (paint.keepGraphics && AllBackground(graphics)) {
      std::fill(under, under + kCellWidth, kGraphicsPalette[0]);
    } else if (paint.keepGraphics) {
      for (int x = 0; x < kCellWidth; x += 2)
        std::memcpy(under + x, PairAt(graphics + x).data(), 8);
    }
    const unsigned bits = paint.bits[y];
    for (int x = 0; x < kCellWidth; ++x)
      to[x] = (bits >> (kCellWidth - 1 - x) & 1) ? paint.ink : under[x] | paint.paper;
  }
}

#ifdef DONDON_SSE2_KERNEL
__m128i LoadPairs(const std::uint8_t* graphics) {
  return _mm_unpacklo_epi64(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(PairAt(graphics).data())),
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(PairAt(graphics + 2).data())));
}

// Four pixels at a time; the glyph bits become lane masks by a compare, with no branch on them.
void PaintSse2(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to) {
  const __m128i leftBits = _mm_setr_epi32(0x80, 0x40, 0x20, 0x10);
  const __m128i rightBits = _mm_setr_epi32(0x08, 0x04, 0x02, 0x01);
  const __m128i ink = _mm_set1_epi32(static_cast<int>(paint.ink));
  const __m128i paper = _mm_set1_epi32(static_cast<int>(paint.paper));
  const __m128i background = _mm_set1_epi32(static_cast<int>(kGraphicsPalette[0]));
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    __m128i left = _mm_setzero_si128();
    __m128i right = left;
    if (paint.keepGraphics && AllBackground(graphics)) {
      left = right = background;
    } else if (paint.keepGraphics) {
      left = LoadPairs(graphics);
      right = LoadPairs(graphics + 4);
    }
    const __m128i bits = _mm_set1_epi32(paint.bits[y]);
    const __m128i leftInk = _mm_cmpeq_epi32(_mm_and_si128(bits, leftBits), leftBits);
    const __m128i rightInk = _mm_cmpeq_epi32(_mm_and_si128(bits, rightBits), rightBits);
    left = _mm_or_si128(_mm_and_si128(leftInk, ink),
                        _mm_andnot_si128(leftInk, _mm_or_si128(left, paper)));
    right = _mm_or_si128(_mm_and_si128(rightInk, ink),
                         _mm_andnot_si128(rightInk, _mm_or_si128(right, paper)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), left);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), right);
  }
}
#endif

#ifdef DONDON_AVX2_KERNEL
// A cell row in one vector: the palette's two halves sit in two registers, each pixel's colour
// is picked by a permute on its low three bits and a blend on the fourth.
__attribute__((target("avx2"))) void PaintAvx2(const CellPaint& paint, const std::uint8_t* graphics,
                                               std::uint32_t* to) {
  const __m256i bitOfPixel = _mm256_setr_epi32(0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01);
  const __m256i ink = _mm256_set1_epi32(static_cast<int>(paint.ink));
  const __m256i paper = _mm256_set1_epi32(static_cast<int>(paint.paper));
  const __m256i lowColours =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGraphicsPalette.data()));
  const __m256i highColours =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kGraphicsPalette.data() + 8));
  for (int y = 0; y < kCellHeight; ++y, graphics += kWidth, to += kWidth) {
    __m256i under = _mm256_setzero_si256();
    if (paint.keepGraphics) {
      const __m256i index =
          _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(graphics)));
      under = _mm256_castps_si256(
          _mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(lowColours, index)),
                           _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(highColours, index)),
                           _mm256_castsi256_ps(_mm256_slli_epi32(index, 28))));
    }
    const __m256i bits = _mm256_set1_epi32(paint.bits[y]);
    const __m256i inked = _mm256_cmpeq_epi32(_mm256_and_si256(bits, bitOfPixel), bitOfPixel);
    const __m256i row = _mm256_or_si256(_mm256_and_si256(inked, ink),
                                        _mm256_andnot_si256(inked, _mm256_or_si256(under, paper)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), row);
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
