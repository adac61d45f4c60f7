#pragma once
// Copies of a few bytes without a call into the C library: under Wine each
// memcpy call costs more than copying a message's type, colour or task id,
// and the line path makes a dozen such copies per message.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace judgelog {

// Copies n bytes from s to d; the two do not overlap.
inline void 拷字节(char* d, const char* s, size_t n) {
  if (n > 16) {
    std::memcpy(d, s, n);
  } else if (n >= 8) {
    // Two loads that overlap in the middle cover every length from 8 to 16.
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

}  // namespace judgelog
