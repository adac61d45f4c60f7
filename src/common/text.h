#pragma once
// Text helpers shared by every subsystem: UTF-8 <-> UTF-16 and trimming.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_find.h"

namespace judgelog {

using 宽串 = std::u16string;  // UTF-16 text as the window system holds it

// UTF-8 to UTF-16. Invalid sequences become U+FFFD, one per maximal invalid subpart.
宽串 转宽(std::string_view utf8);
// Appends the UTF-16 units of utf8 to out (same rules as 转宽).
void 追加宽(std::string_view utf8, std::vector<char16_t>& out);
// UTF-16 to UTF-8; a lone surrogate half becomes U+FFFD.
std::string 转窄(std::u16string_view utf16);

// What a UTF-8 lead byte asks of the bytes after it: the sequence's length
// (0: not a lead byte; 1: ASCII) and the range of its second byte, narrower
// than 80..BF where it would otherwise allow overlong forms (E0, F0),
// surrogates (ED) or values past U+10FFFF (F4). Every UTF-8 check reads this
// one table.
struct 首字节规则 {
  unsigned char 长, 次低, 次高;
};
constexpr 首字节规则 首字节(unsigned char b0) {
  首字节规则 规{0, 0x80, 0xBF};
  if (b0 < 0x80) {
    规.长 = 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    规.长 = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    规.长 = 3;
    if (b0 == 0xE0) 规.次低 = 0xA0;
    if (b0 == 0xED) 规.次高 = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    规.长 = 4;
    if (b0 == 0xF0) 规.次低 = 0x90;
    if (b0 == 0xF4) 规.次高 = 0x8F;
  }
  return 规;
}

// Length of the valid UTF-8 sequence that starts at s[i] (1 for ASCII), or 0
// when none does (overlong forms, surrogates and values past U+10FFFF).
// Inline: the decoder calls it for every non-ASCII byte of every line.
inline size_t 有效序列长(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  const 首字节规则 规 = 首字节(b0);
  const size_t len = 规.长;
  if (len == 0 || i + len > s.size()) return 0;
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  if (b1 < 规.次低 || b1 > 规.次高) return 0;
  for (size_t k = 2; k < len; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return len;
}

// UTF-16 surrogate halves: the one place their ranges are written.
constexpr bool 是高代理(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool 是低代理(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr bool 是代理(char32_t u) { return 是高代理(u) || 是低代理(u); }
// The code point of a high half followed by a low half.
constexpr char32_t 合代理对(char32_t 高, char32_t 低) { return 0x10000 + ((高 - 0xD800) << 10) + (低 - 0xDC00); }

// Trims ASCII white space and the Unicode space characters from both ends.
std::string_view 修剪(std::string_view s);
std::string 修剪串(std::string_view s);

// ASCII letters upper-cased; every other byte, UTF-8 included, unchanged.
inline char ASCII大写(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string ASCII大写(std::string_view s);
// The same with every U+0020 left out: the form in which names are compared.
std::string 去空格大写(std::string_view s);
// An ASCII capital letter to its small letter; any other unit (UTF-8 byte,
// UTF-16 unit) unchanged, so folding never touches a non-ASCII text.
template <class C>
constexpr C ASCII小写(C c) {
  return c >= C('A') && c <= C('Z') ? static_cast<C>(c - C('A') + C('a')) : c;
}
std::string ASCII小写串(std::string_view s);

// True when s holds a zero byte (such texts cannot reach Win32 text calls).
inline bool 含零字节(std::string_view s) { return 找字节(s, '\0') != std::string_view::npos; }
// Each zero byte becomes U+FFFD, so that an engine's text can reach the
// window title or the quote bar (a zero would end it there, or hide it).
std::string 零字节换替代符(std::string s);

}  // namespace judgelog
