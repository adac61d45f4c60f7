#include "common/substring_find.h"

#include <bit>
#include <cstring>

#include "common/byte_find.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace judgelog {

size_t 找串(std::string_view 字节, std::string_view 词, size_t 起) {
  const size_t n = 词.size();
  if (起 > 字节.size()) return std::string_view::npos;
  if (n == 0) return 起;
  if (n > 字节.size() - 起) return std::string_view::npos;
  if (n == 1) {
    const size_t k = 找字节(字节.substr(起), 词[0]);
    return k == std::string_view::npos ? k : 起 + k;
  }
  const char* const p = 字节.data();
  const char* const w = 词.data();
  const size_t 末起 = 字节.size() - n;  // last position a match can start at
  size_t i = 起;
#if defined(__SSE2__)
  // Positions whose first and last bytes both match, then the bytes between.
  const __m128i 首 = _mm_set1_epi8(w[0]);
  const __m128i 尾 = _mm_set1_epi8(w[n - 1]);
  for (; i + 16 <= 末起 + 1; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + n - 1));
    auto 中 = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, 首), _mm_cmpeq_epi8(b, 尾))));
    while (中 != 0) {
      const size_t j = i + static_cast<size_t>(std::countr_zero(中));
      if (std::memcmp(p + j + 1, w + 1, n - 2) == 0) return j;
      中 &= 中 - 1;
    }
  }
#endif
  for (; i <= 末起; ++i)
    if (p[i] == w[0] && p[i + n - 1] == w[n - 1] && std::memcmp(p + i + 1, w + 1, n - 2) == 0) return i;
  return std::string_view::npos;
}

size_t 计含串行(std::string_view 字节, std::string_view 词) {
  size_t 数 = 0;
  size_t i = 0;
  while (i < 字节.size()) {
    const size_t k = 找串(字节, 词, i);
    if (k == std::string_view::npos) break;
    ++数;
    const size_t 行尾 = 找字节(字节.substr(k + 词.size()), '\n');
    if (行尾 == std::string_view::npos) break;
    i = k + 词.size() + 行尾 + 1;
  }
  return 数;
}

}  // namespace judgelog
