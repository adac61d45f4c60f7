#include "common/substring_find.h"

#include <bit>
#include <cstring>

#include "common/byte_find.h"
#include "common/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace judgelog {
namespace {

// A letter's byte or-ed with 0x20 equals its small letter exactly when the
// byte is that letter in either case, so one compare tests both cases.
char 折位(char c, bool 折) { return 折 && ASCII小写(c) != ASCII大写(c) ? char{0x20} : char{0}; }

#if defined(__SSE2__)
struct 探针 {
  __m128i 首, 首或, 尾, 尾或;
};

// Bit k set: the match that would start at p + k has its first and last bytes.
__m128i 首尾中(const char* p, size_t n, const 探针& t) {
  const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), t.首或);
  const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 1)), t.尾或);
  return _mm_and_si128(_mm_cmpeq_epi8(a, t.首), _mm_cmpeq_epi8(b, t.尾));
}

unsigned 位们(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }
#endif

}  // namespace

串查找器::串查找器(std::string_view 词, 字母比较 比) : 词_(词), 折_(比 == 字母比较::不分大小写) {
  if (折_)
    for (char& c : 词_) c = ASCII小写(c);
  if (词_.empty()) return;
  首_ = 词_.front();
  尾_ = 词_.back();
  首或_ = 折位(首_, 折_);
  尾或_ = 折位(尾_, 折_);
}

bool 串查找器::在此(const char* p) const {
  const size_t n = 词_.size();
  if (!折_) return std::memcmp(p, 词_.data(), n) == 0;
  for (size_t k = 0; k < n; ++k)
    if (ASCII小写(p[k]) != 词_[k]) return false;
  return true;
}

size_t 串查找器::找(std::string_view 字节, size_t 起) const {
  const size_t n = 词_.size();
  if (起 > 字节.size()) return std::string_view::npos;
  if (n == 0) return 起;
  if (n > 字节.size() - 起) return std::string_view::npos;
  if (n == 1 && !折_) {
    const size_t k = 找字节(字节.substr(起), 首_);
    return k == std::string_view::npos ? k : 起 + k;
  }
  const char* const p = 字节.data();
  const size_t 限 = 字节.size() - n + 1;  // matches start before this
  size_t i = 起;
#if defined(__SSE2__)
  const 探针 t{_mm_set1_epi8(首_), _mm_set1_epi8(首或_), _mm_set1_epi8(尾_), _mm_set1_epi8(尾或_)};
  // Four blocks with one test while nothing is near, which is almost always.
  for (; i + 64 <= 限; i += 64) {
    const __m128i m[4] = {首尾中(p + i, n, t), 首尾中(p + i + 16, n, t), 首尾中(p + i + 32, n, t),
                          首尾中(p + i + 48, n, t)};
    if (位们(_mm_or_si128(_mm_or_si128(m[0], m[1]), _mm_or_si128(m[2], m[3]))) == 0) continue;
    for (size_t b = 0; b < 4; ++b) {
      for (unsigned 中 = 位们(m[b]); 中 != 0; 中 &= 中 - 1) {
        const size_t j = i + 16 * b + static_cast<size_t>(std::countr_zero(中));
        if (在此(p + j)) return j;
      }
    }
  }
  for (; i + 16 <= 限; i += 16) {
    for (unsigned 中 = 位们(首尾中(p + i, n, t)); 中 != 0; 中 &= 中 - 1) {
      const size_t j = i + static_cast<size_t>(std::countr_zero(中));
      if (在此(p + j)) return j;
    }
  }
#endif
  for (; i < 限; ++i)
    if ((p[i] | 首或_) == 首_ && 在此(p + i)) return i;
  return std::string_view::npos;
}

size_t 串查找器::反找(std::string_view 字节, size_t 止) const {
  const size_t n = 词_.size();
  if (止 > 字节.size()) 止 = 字节.size();
  if (n == 0) return 止;
  if (n > 止) return std::string_view::npos;
  const char* const p = 字节.data();
  size_t 高 = 止 - n + 1;  // matches start before this
#if defined(__SSE2__)
  const 探针 t{_mm_set1_epi8(首_), _mm_set1_epi8(首或_), _mm_set1_epi8(尾_), _mm_set1_epi8(尾或_)};
  // The mirror of the forward search: blocks from the end down, and in a
  // block the highest position first.
  const auto 块内末 = [&](size_t 基, unsigned 中) -> size_t {
    for (; 中 != 0;) {
      const int 位 = 31 - std::countl_zero(中);
      const size_t j = 基 + static_cast<size_t>(位);
      if (在此(p + j)) return j;
      中 &= ~(1u << 位);
    }
    return std::string_view::npos;
  };
  for (; 高 >= 64; 高 -= 64) {
    const size_t 基 = 高 - 64;
    const __m128i m[4] = {首尾中(p + 基, n, t), 首尾中(p + 基 + 16, n, t), 首尾中(p + 基 + 32, n, t),
                          首尾中(p + 基 + 48, n, t)};
    if (位们(_mm_or_si128(_mm_or_si128(m[0], m[1]), _mm_or_si128(m[2], m[3]))) == 0) continue;
    for (size_t b = 4; b-- > 0;)
      if (const size_t j = 块内末(基 + 16 * b, 位们(m[b])); j != std::string_view::npos) return j;
  }
  for (; 高 >= 16; 高 -= 16)
    if (const size_t j = 块内末(高 - 16, 位们(首尾中(p + 高 - 16, n, t))); j != std::string_view::npos) return j;
#endif
  while (高 > 0) {
    --高;
    if ((p[高] | 首或_) == 首_ && 在此(p + 高)) return 高;
  }
  return std::string_view::npos;
}

size_t 找串(std::string_view 字节, std::string_view 词, size_t 起) { return 串查找器(词).找(字节, 起); }

size_t 计含串行(std::string_view 字节, const 串查找器& 查) {
  size_t 数 = 0;
  size_t i = 0;
  while (i < 字节.size()) {
    const size_t k = 查.找(字节, i);
    if (k == std::string_view::npos) break;
    ++数;
    const size_t 行尾 = 找字节(字节.substr(k + 查.长()), '\n');
    if (行尾 == std::string_view::npos) break;
    i = k + 查.长() + 行尾 + 1;
  }
  return 数;
}

}  // namespace judgelog
