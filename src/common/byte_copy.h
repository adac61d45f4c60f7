#pragma once
// Copies of a few bytes without a call into the C library: under Wine each
// memcpy call costs more than copying a message's type, colour or task id,
// and the record line's encoder makes a dozen such copies per message.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace judgelog {

namespace 拷字节细节 {

// The first and the last sizeof(字) bytes: two loads that overlap in the
// middle cover every length from sizeof(字) to twice it.
template <class 字>
inline void 头尾(char* d, const char* s, size_t n) {
  字 头, 尾;
  std::memcpy(&头, s, sizeof 头);
  std::memcpy(&尾, s + n - sizeof 尾, sizeof 尾);
  std::memcpy(d, &头, sizeof 头);
  std::memcpy(d + n - sizeof 尾, &尾, sizeof 尾);
}

}  // namespace 拷字节细节

// Copies n bytes from s to d; the two do not overlap.
inline void 拷字节(char* d, const char* s, size_t n) {
  if (n > 16) {
    std::memcpy(d, s, n);
  } else if (n >= 8) {
    拷字节细节::头尾<uint64_t>(d, s, n);
  } else if (n >= 4) {
    拷字节细节::头尾<uint32_t>(d, s, n);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

}  // namespace judgelog
