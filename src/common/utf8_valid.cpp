#include "common/utf8_valid.h"

#include <cstdint>
#include <cstring>

#include "common/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace judgelog {
namespace {

// The eight bytes at p as one word (for a test of their high bits only, so
// in either byte order).
uint64_t 取八字节(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// From i, a sequence start, over whole valid sequences until at least 止.
// Most short texts (colours, numbers, names) are ASCII: eight at a time.
size_t 逐个到(std::string_view s, size_t i, size_t 止) {
  while (i < 止) {
    if (i + 8 <= s.size() && (取八字节(s.data() + i) & 0x8080808080808080) == 0) {
      i += 8;
      continue;
    }
    const size_t len = 有效序列长(s, i);
    if (len == 0) break;
    i += len;
  }
  return i;
}

#if defined(__SSE2__)

uint32_t 位(__m128i 比) { return static_cast<uint32_t>(_mm_movemask_epi8(比)); }

// Bytes of v below c, for c in 0x81..0xFF: a signed compare, under which
// every byte from 0x80 on is negative and every ASCII byte is not.
uint32_t 低于(__m128i v, int c) { return 位(_mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(c)))); }
uint32_t 等于(__m128i v, int c) { return 位(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)))); }

// Checks the sixteen bytes at p, given the continuation bytes that earlier
// bytes still owe (bit k: byte k). On success returns true and what these
// bytes leave owing to the next sixteen. Blocks with a lead byte whose second
// byte has a narrower range (E0, ED, F0, F4) are left to the byte-by-byte
// check, as are all errors.
bool 查十六(const char* p, uint32_t& 待续) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const uint32_t 高 = 位(v);
  if (高 == 0) return 待续 == 0;
  const uint32_t 续 = 低于(v, 0xC0);  // 80..BF
  const uint32_t 下C2 = 低于(v, 0xC2);
  const uint32_t 下E0 = 低于(v, 0xE0);
  const uint32_t 下F0 = 低于(v, 0xF0);
  const uint32_t 下F5 = 低于(v, 0xF5);
  const uint32_t 首2 = 下E0 & ~下C2;
  const uint32_t 首3 = 下F0 & ~下E0;
  const uint32_t 首4 = 下F5 & ~下F0;
  const uint32_t 坏 = (高 & ~下F5) | (下C2 & ~续);  // F5..FF, C0, C1
  const uint32_t 窄 = 等于(v, 0xE0) | 等于(v, 0xED) | 等于(v, 0xF0) | 等于(v, 0xF4);
  const uint32_t 需 = 待续 | ((首2 | 首3 | 首4) << 1) | ((首3 | 首4) << 2) | (首4 << 3);
  if ((坏 | 窄) != 0 || (需 & 0xFFFF) != 续) return false;
  待续 = 需 >> 16;
  return true;
}

#endif

}  // namespace

size_t 有效UTF8长(std::string_view s) {
  const size_t n = s.size();
  size_t i = 0;
#if defined(__SSE2__)
  const auto 是续 = [&](size_t k) { return (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i + 16 <= n) {
    uint32_t 待续 = 0;
    while (i + 16 <= n && 查十六(s.data() + i, 待续)) i += 16;
    // Back to the start of the sequence that the checked bytes left unfinished.
    if (待续 != 0) {
      do --i;
      while (是续(i));
    }
    if (i + 16 > n) break;
    // The byte-by-byte check through the block that the fast one left.
    const size_t 止 = i + 16;
    i = 逐个到(s, i, 止);
    if (i < 止) return i;
  }
#endif
  return 逐个到(s, i, n);
}

}  // namespace judgelog
