#include "common/byte_find.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace judgelog {

size_t 找字节(std::string_view 字节, char c) {
  const char* const p = 字节.data();
  const size_t n = 字节.size();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i 目标 = _mm_set1_epi8(c);
  for (; i + 16 <= n; i += 16) {
    const __m128i 块 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const auto 中 = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(块, 目标)));
    if (中 != 0) return i + static_cast<size_t>(std::countr_zero(中));
  }
#endif
  for (; i < n; ++i)
    if (p[i] == c) return i;
  return std::string_view::npos;
}

}  // namespace judgelog
