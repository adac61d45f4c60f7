#pragma once
// The one reader of decimal integers in text from outside (cache replies,
// quote times): the whole text or nothing.
#include <cstdint>
#include <string_view>

namespace judgelog {

// A signed decimal 64-bit integer with an optional single '+' or '-' and
// nothing else around it; false for anything else, overflow included, with v
// then unspecified.
bool 读整数(std::string_view s, int64_t& v);

}  // namespace judgelog
