#pragma once
// Text helpers shared by every subsystem: UTF-8 <-> UTF-16 and trimming.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace judgelog {

using 宽串 = std::u16string;  // UTF-16 text as the window system holds it

// UTF-8 to UTF-16. Invalid sequences become U+FFFD, one per maximal invalid subpart.
宽串 转宽(std::string_view utf8);
// Appends the UTF-16 units of utf8 to out (same rules as 转宽).
void 追加宽(std::string_view utf8, std::vector<char16_t>& out);
// UTF-16 to UTF-8; a lone surrogate half becomes U+FFFD.
std::string 转窄(std::u16string_view utf16);

// Length of the valid UTF-8 sequence that starts at s[i] (1 for ASCII), or 0
// when none does (overlong forms, surrogates and values past U+10FFFF).
size_t 有效序列长(std::string_view s, size_t i);

// Trims ASCII white space and the Unicode space characters from both ends.
std::string_view 修剪(std::string_view s);
std::string 修剪串(std::string_view s);

// True when s holds a zero byte (such texts cannot reach Win32 text calls).
inline bool 含零字节(std::string_view s) { return s.find('\0') != std::string_view::npos; }

}  // namespace judgelog
