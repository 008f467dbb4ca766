#include "genko/fixed_number.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace genko {

void AppendFixed(std::string& out, double value, int decimals) {
  char buffer[400];  // room for any double written in full
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  out.append(buffer, error == std::errc() ? end : buffer);
#else
  // The web edition's standard library has no floating-point to_chars; printf writes the same.
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  if (length > 0) out.append(buffer, static_cast<std::size_t>(length));
#endif
}

}  // namespace genko
