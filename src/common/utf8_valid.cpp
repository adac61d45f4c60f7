#include "common/utf8_valid.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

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

// The lead-byte table read at compile time: where the leads of each length
// begin and end (each length's leads are one run), and the leads whose second
// byte has a narrower range than 80..BF.
constexpr int 长于(int b) { return 首字节(static_cast<unsigned char>(b)).长; }
constexpr int 首起(int 长) {
  int b = 0x80;
  while (b < 0x100 && 长于(b) != 长) ++b;
  return b;
}
constexpr int 首止(int 长) {
  int b = 首起(长);
  while (b < 0x100 && 长于(b) == 长) ++b;
  return b;
}
constexpr bool 窄首(int b) {
  const 首字节规则 规 = 首字节(static_cast<unsigned char>(b));
  return 规.长 > 1 && (规.次低 != 0x80 || 规.次高 != 0xBF);
}
constexpr int 二起 = 首起(2), 三起 = 首起(3), 四起 = 首起(4), 四止 = 首止(4);
constexpr bool 各长成段() {
  for (int b = 0x80; b < 0x100; ++b) {
    const int 长 = 长于(b);
    const int 应 = b < 二起 ? 0 : b < 三起 ? 2 : b < 四起 ? 3 : b < 四止 ? 4 : 0;
    if (长 != 应) return false;
  }
  return true;
}
static_assert(各长成段(), "the compares below take each length's leads as one run after continuation bytes");
constexpr size_t 窄首数() {
  size_t n = 0;
  for (int b = 0x80; b < 0x100; ++b) n += 窄首(b);
  return n;
}
constexpr std::array<int, 窄首数()> 窄首们 = [] {
  std::array<int, 窄首数()> a{};
  size_t n = 0;
  for (int b = 0x80; b < 0x100; ++b)
    if (窄首(b)) a[n++] = b;
  return a;
}();

uint32_t 位(__m128i 比) { return static_cast<uint32_t>(_mm_movemask_epi8(比)); }

// Bytes of v below c, for c in 0x81..0xFF: a signed compare, under which
// every byte from 0x80 on is negative and every ASCII byte is not.
uint32_t 低于(__m128i v, int c) { return 位(_mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(c)))); }
uint32_t 等于(__m128i v, int c) { return 位(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)))); }

// Bytes of v equal to any of 窄首们: one compare each, unrolled.
template <size_t... k>
uint32_t 等于任一(__m128i v, std::index_sequence<k...>) {
  return (等于(v, 窄首们[k]) | ...);
}

// Checks the sixteen bytes at p, given the continuation bytes that earlier
// bytes still owe (bit k: byte k). On success returns true and what these
// bytes leave owing to the next sixteen. Blocks with a lead byte whose second
// byte has a narrower range (窄首们) are left to the byte-by-byte check, as
// are all errors.
bool 查十六(const char* p, uint32_t& 待续) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const uint32_t 高 = 位(v);
  if (高 == 0) return 待续 == 0;
  const uint32_t 续 = 低于(v, 0xC0);  // 80..BF
  const uint32_t 下二 = 低于(v, 二起);
  const uint32_t 下三 = 低于(v, 三起);
  const uint32_t 下四 = 低于(v, 四起);
  const uint32_t 下止 = 低于(v, 四止);
  const uint32_t 首2 = 下三 & ~下二;
  const uint32_t 首3 = 下四 & ~下三;
  const uint32_t 首4 = 下止 & ~下四;
  const uint32_t 坏 = (高 & ~下止) | (下二 & ~续);  // neither a lead nor a continuation byte
  const uint32_t 窄 = 等于任一(v, std::make_index_sequence<窄首们.size()>());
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
