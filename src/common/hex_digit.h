#pragma once
// The value of a byte as a hexadecimal digit: one table for every reader of
// hex text (colours, JSON escapes).
#include <array>
#include <cstdint>

namespace judgelog {

inline constexpr std::array<int8_t, 256> 十六进制值表 = [] {
  std::array<int8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    if (c >= '0' && c <= '9') {
      t[c] = static_cast<int8_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      t[c] = static_cast<int8_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      t[c] = static_cast<int8_t>(c - 'A' + 10);
    } else {
      t[c] = -1;
    }
  }
  return t;
}();

// 0 to 15, or -1 when c is no hex digit.
constexpr int 十六进制值(char c) { return 十六进制值表[static_cast<unsigned char>(c)]; }

}  // namespace judgelog
