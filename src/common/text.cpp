#include "common/text.h"

namespace judgelog {
namespace {

// The code point of the valid sequence of len bytes at s[i].
char32_t 码点(std::string_view s, size_t i, size_t len) {
  static constexpr unsigned char 首位[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = static_cast<unsigned char>(s[i]) & 首位[len];
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Decodes one code point at s[i]; returns its length, or 0 for an invalid
// sequence (the caller then takes the maximal invalid subpart as one U+FFFD).
size_t 解码一个(std::string_view s, size_t i, char32_t& cp) {
  const size_t len = 有效序列长(s, i);
  if (len != 0) cp = 码点(s, i, len);
  return len;
}

// Appends cp as one unit, or as a surrogate pair past U+FFFF.
char16_t* 放单位(char16_t* p, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    *p++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *p++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    *p++ = static_cast<char16_t>(cp);
  }
  return p;
}

// Length of the maximal invalid subpart starting at s[i] (at least 1).
size_t 无效长度(std::string_view s, size_t i) {
  const 首字节规则 规 = 首字节(static_cast<unsigned char>(s[i]));
  const size_t need = 规.长;
  if (need == 0) return 1;
  unsigned char lo = 规.次低, hi = 规.次高;
  size_t k = 1;
  for (; k < need && i + k < s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (b < lo || b > hi) break;
    lo = 0x80, hi = 0xBF;
  }
  return k;
}

bool 是空白(char32_t c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace

void 追加宽(std::string_view utf8, std::vector<char16_t>& out) {
  // No byte gives more than one unit (four bytes give two): room for all of
  // them at once, cut back at the end, instead of a capacity check per unit.
  const size_t 原 = out.size();
  out.resize(原 + utf8.size());
  char16_t* p = out.data() + 原;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      *p++ = b0;
      ++i;
      continue;
    }
    char32_t cp;
    const size_t len = 解码一个(utf8, i, cp);
    if (len == 0) {
      *p++ = 0xFFFD;
      i += 无效长度(utf8, i);
      continue;
    }
    p = 放单位(p, cp);
    i += len;
  }
  out.resize(static_cast<size_t>(p - out.data()));
}

宽串 转宽(std::string_view utf8) {
  std::vector<char16_t> v;
  v.reserve(utf8.size());
  追加宽(utf8, v);
  return 宽串(v.begin(), v.end());
}

std::string 转窄(std::u16string_view w) {
  std::string out;
  out.reserve(w.size() * 3);
  auto put = [&out](char32_t cp) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  };
  for (size_t i = 0; i < w.size(); ++i) {
    const char16_t u = w[i];
    if (是高代理(u) && i + 1 < w.size() && 是低代理(w[i + 1])) {
      put(合代理对(u, w[i + 1]));
      ++i;
    } else if (是代理(u)) {
      put(0xFFFD);
    } else {
      put(u);
    }
  }
  return out;
}

std::string_view 修剪(std::string_view s) {
  // Most texts (colours, numbers, names) end in printable ASCII on both
  // sides, neither of which is (part of) white space: nothing to trim.
  const auto 可见 = [](char c) { return c > ' ' && c < '\x7F'; };
  if (!s.empty() && 可见(s.front()) && 可见(s.back())) return s;
  size_t b = 0;
  while (b < s.size()) {
    // An ASCII byte is a code point of its own: no decoding at either end.
    char32_t cp = static_cast<unsigned char>(s[b]);
    const size_t len = cp < 0x80 ? 1 : 解码一个(s, b, cp);
    if (len == 0 || !是空白(cp)) break;
    b += len;
  }
  size_t e = s.size();
  while (e > b) {
    if (const auto c = static_cast<unsigned char>(s[e - 1]); c < 0x80) {
      if (!是空白(c)) break;
      --e;
      continue;
    }
    // Step back to the start of the last code point.
    size_t start = e - 1;
    while (start > b && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && e - start < 4) --start;
    char32_t cp;
    const size_t len = 解码一个(s, start, cp);
    if (len != e - start || !是空白(cp)) break;
    e = start;
  }
  return s.substr(b, e - b);
}

std::string 修剪串(std::string_view s) { return std::string(修剪(s)); }

std::string ASCII大写(std::string_view s) {
  std::string 出(s);
  for (char& c : 出) c = ASCII大写(c);
  return 出;
}

std::string ASCII小写串(std::string_view s) {
  std::string 出(s);
  for (char& c : 出) c = ASCII小写(c);
  return 出;
}

std::string 去空格大写(std::string_view s) {
  std::string 出;
  出.reserve(s.size());
  for (const char c : s)
    if (c != ' ') 出.push_back(ASCII大写(c));
  return 出;
}

std::string 零字节换替代符(std::string s) {
  if (!含零字节(s)) return s;
  std::string 出;
  出.reserve(s.size() + 8);
  for (char c : s) {
    if (c == '\0') {
      出 += "\xEF\xBF\xBD";
    } else {
      出 += c;
    }
  }
  return 出;
}

}  // namespace judgelog
