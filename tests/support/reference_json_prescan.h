#pragma once
// Prepares a line for the message decoder's JSON reader, which refuses some
// things that the decoder decides itself.
#include <string>
#include <string_view>
#include <vector>

namespace judgelog::test {

// An escaped surrogate half without its partner becomes "\ufffd" (one
// replacement, as for an invalid byte). Every number becomes "0" padded with
// spaces, its start kept in 数位 for the decoder to judge the number's text:
// the reader range-checks numbers before any handler sees them. Both keep the
// line's length. 读 is the reader's copy of 行, changed here in place.
// False when a string holds a raw control character: the reader's SSE2 scan
// in this RapidJSON version lets 0x1A-0x1F through (it compares with 0x19),
// so that refusal is made here. The line holds no zero byte.
bool 预读(std::string_view 行, std::string& 读, std::vector<size_t>& 数位);

// The run of number characters (digits, signs, '.', 'e', 'E') at s[i].
std::string_view 数文(std::string_view s, size_t i);

}  // namespace judgelog::test
