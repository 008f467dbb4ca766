#include "sjis/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "sjis/sjis.h"

namespace sjis {
namespace {

constexpr int kSignificantDigits = 7;

// The magnitude rounded to 7 significant digits: the digits without trailing zeros and the
// decimal exponent of the first one.
struct RoundedDigits {
  std::string digits;
  int exponent;
};

void DropTrailingZeros(RoundedDigits& rounded) {
  const std::size_t last = rounded.digits.find_last_not_of('0');
  rounded.digits.resize(last == std::string::npos ? 1 : last + 1);
}

// Counts, and averages cut to tenths, are decimals of up to 7 digits: the double nearest to
// one of them rounds to exactly its digits, which are found without the cost of printing it.
std::optional<RoundedDigits> ShortDecimal(double magnitude) {
  double scale = 1;
  for (int decimals = 0; decimals < kSignificantDigits; ++decimals, scale *= 10) {
    const double scaled = std::round(magnitude * scale);
    if (scaled >= 1e7) return std::nullopt;
    if (scaled / scale != magnitude) continue;
    RoundedDigits rounded{std::to_string(static_cast<long>(scaled)), 0};
    rounded.exponent = static_cast<int>(rounded.digits.size()) - 1 - decimals;
    DropTrailingZeros(rounded);
    return rounded;
  }
  return std::nullopt;
}

RoundedDigits RoundToSignificant(double magnitude) {
  if (const auto exact = ShortDecimal(magnitude)) return *exact;
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, magnitude);
  // text is "d.dddddde+XX"
  RoundedDigits rounded{std::string(1, text[0]) + std::string(text + 2, kSignificantDigits - 1),
                        std::atoi(text + kSignificantDigits + 2)};
  DropTrailingZeros(rounded);
  return rounded;
}

// Written out positionally the number needs this many digits, zeros after the point included.
int PositionalDigits(const RoundedDigits& rounded) {
  const int digits = static_cast<int>(rounded.digits.size());
  if (rounded.exponent >= 0) return std::max(rounded.exponent + 1, digits);
  return -rounded.exponent - 1 + digits;
}

std::string PositionalForm(const RoundedDigits& rounded) {
  const std::string& digits = rounded.digits;
  if (rounded.exponent < 0) return "." + std::string(-rounded.exponent - 1, '0') + digits;
  const auto whole = static_cast<std::size_t>(rounded.exponent) + 1;
  if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string ExponentForm(const RoundedDigits& rounded) {
  std::string text = rounded.digits.substr(0, 1);
  if (rounded.digits.size() > 1) text += "." + rounded.digits.substr(1);
  const std::string digits = std::to_string(std::abs(rounded.exponent));
  return text + (rounded.exponent < 0 ? "E-" : "E+") + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace

// A number whose 7 significant digits do not fit into 7 positions (1E+07 and above, or below
// 1 with leading zeros after the point, such as 3.333333E-02) is written in exponent form: the
// digits with a point after the first, "E", the sign and at least two exponent digits. Counts and
// percentages stay far below that and are written positionally. Non-finite values never arise from
// the system's counts; they are written as "INF" or "NAN" after the sign position.
std::string NumberText(double value) {
  const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "INF";
  if (std::isnan(magnitude)) return " NAN";
  // Whole numbers of up to 7 digits, the counts of every screen, are their own digits: the
  // screens write thousands of them.
  if (magnitude < 1e7 && magnitude == std::floor(magnitude)) {
    return sign + std::to_string(static_cast<long>(magnitude));
  }
  const RoundedDigits rounded = RoundToSignificant(magnitude);
  if (PositionalDigits(rounded) <= kSignificantDigits) return sign + PositionalForm(rounded);
  return sign + ExponentForm(rounded);
}

std::string StandaloneNumberText(double value) { return NumberText(value) + " "; }

std::string FitField(const std::string& text, int width) {
  if (width <= 0) return {};
  const std::size_t wanted = static_cast<std::size_t>(width);
  std::size_t count = CountChars(text);
  std::size_t start = 0;
  for (; count > wanted; --count) start = NextChar(text, start);
  return std::string(wanted - count, ' ') + text.substr(start);
}

}  // namespace sjis
