#include "support/reference_json_prescan.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/byte_find.h"
#include "common/hex_digit.h"

namespace judgelog::test {
namespace {

// The code unit of an escape "\uXXXX" at s[i], or -1 when none stands there.
long 转义单元(std::string_view s, size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  long v = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    const int d = 十六进制值(s[k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

bool 是数字(char c) { return c >= '0' && c <= '9'; }

// JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool 是JSON数(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  if (i >= t.size() || !是数字(t[i])) return false;
  if (t[i++] != '0')
    while (i < t.size() && 是数字(t[i])) ++i;
  if (i < t.size() && t[i] == '.') {
    if (++i >= t.size() || !是数字(t[i])) return false;
    while (i < t.size() && 是数字(t[i])) ++i;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= t.size() || !是数字(t[i])) return false;
    while (i < t.size() && 是数字(t[i])) ++i;
  }
  return i == t.size();
}

bool 是数字符(char c) { return 是数字(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

bool 是控制字符(char c) { return static_cast<unsigned char>(c) < 0x20; }

// The run of number characters at 行[i], outside any string: when it is a
// number, it becomes "0" padded with spaces in 读 and its start is kept in
// 数位; text that is no number is left for the reader to refuse. Returns the
// run's length.
size_t 换数(std::string_view 行, size_t i, std::string& 读, std::vector<size_t>& 数位) {
  const std::string_view 数 = 数文(行, i);
  if (是JSON数(数)) {
    数位.push_back(i);
    读[i] = '0';
    std::fill_n(读.begin() + static_cast<std::ptrdiff_t>(i + 1), 数.size() - 1, ' ');
  }
  return 数.size();
}

// What 预读 looks for in 64 bytes of a line; bit k stands for byte k.
struct 块掩码 {
  uint64_t 引号 = 0;
  uint64_t 控制 = 0;  // below 0x20
  uint64_t 数首 = 0;  // a digit or '-', where a number can start
};

块掩码 算块掩码(const char* p) {
  const __m128i 引号 = _mm_set1_epi8('"'), 最大控制 = _mm_set1_epi8(0x1F);
  const __m128i 零 = _mm_set1_epi8('0'), 九 = _mm_set1_epi8(9), 负 = _mm_set1_epi8('-');
  块掩码 m;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto 位 = [k](__m128i t) {
      return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(t))) << (16 * k);
    };
    m.引号 |= 位(_mm_cmpeq_epi8(v, 引号));
    m.控制 |= 位(_mm_cmpeq_epi8(_mm_max_epu8(v, 最大控制), 最大控制));
    const __m128i 距零 = _mm_sub_epi8(v, 零);  // a digit: 0-9 unsigned
    m.数首 |= 位(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(距零, 九), 距零), _mm_cmpeq_epi8(v, 负)));
  }
  return m;
}

// Bit k set when an odd number of bits at or below k are set in x.
constexpr uint64_t 前缀异或(uint64_t x) {
  for (int n = 1; n < 64; n *= 2) x ^= x << n;
  return x;
}

// 预读 for a line without a backslash, 64 bytes at a time. Without escapes a
// string runs from a quote to the next one, so the running parity of the
// quotes tells which bytes are inside strings. The result is that of the
// byte-by-byte walk in 预读.
bool 无转义预读(std::string_view 行, std::string& 读, std::vector<size_t>& 数位) {
  uint64_t 串内进位 = 0;  // all ones when the block before ended inside a string
  size_t 已过 = 0;        // where the last number's run ended
  for (size_t 基 = 0; 基 < 行.size(); 基 += 64) {
    const char* p = 行.data() + 基;
    char 尾块[64];
    if (行.size() - 基 < 64) {
      // The last block, padded with spaces: nothing 预读 looks for.
      std::memset(尾块, ' ', sizeof 尾块);
      std::memcpy(尾块, p, 行.size() - 基);
      p = 尾块;
    }
    const 块掩码 m = 算块掩码(p);
    const uint64_t 串内 = 前缀异或(m.引号) ^ 串内进位;  // an opening quote counts as inside
    串内进位 = 0 - (串内 >> 63);
    if ((m.控制 & 串内) != 0) return false;
    for (uint64_t 数 = m.数首 & ~串内; 数 != 0; 数 &= 数 - 1) {
      const size_t i = 基 + static_cast<size_t>(std::countr_zero(数));
      if (i >= 已过) 已过 = i + 换数(行, i, 读, 数位);  // else inside the run of a number before
    }
  }
  return true;
}

}  // namespace

bool 预读(std::string_view 行, std::string& 读, std::vector<size_t>& 数位) {
  数位.clear();
  if (找字节(行, '\\') == std::string_view::npos) return 无转义预读(行, 读, 数位);
  // The rare line with escapes: byte by byte.
  bool 串内 = false;
  for (size_t i = 0; i < 行.size(); ++i) {
    const char c = 行[i];
    if (串内) {
      if (c == '"') {
        串内 = false;
        continue;
      }
      if (是控制字符(c)) return false;
      if (c != '\\') continue;
      const long u = 转义单元(行, i);
      if (u >= 0xD800 && u <= 0xDBFF) {
        const long 后 = 转义单元(行, i + 6);
        if (后 >= 0xDC00 && 后 <= 0xDFFF) {
          i += 11;  // a proper pair
          continue;
        }
      }
      if (u >= 0xD800 && u <= 0xDFFF) 读.replace(i, 6, "\\ufffd");
      i += u >= 0 ? 5 : 1;  // past the escape (a bad one is the reader's to refuse)
      continue;
    }
    if (c == '"') {
      串内 = true;
      continue;
    }
    if (c == '-' || 是数字(c)) i += 换数(行, i, 读, 数位) - 1;
  }
  return true;
}

std::string_view 数文(std::string_view s, size_t i) {
  size_t 终 = i + 1;
  while (终 < s.size() && 是数字符(s[终])) ++终;
  return s.substr(i, 终 - i);
}

}  // namespace judgelog::test
