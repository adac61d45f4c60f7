#pragma once
// How much of a text is valid UTF-8, checked sixteen bytes at a time: the
// engine's texts are mostly CJK, where a byte-by-byte check was the largest
// single cost of a status message.
#include <cstddef>
#include <string_view>

namespace judgelog {

// Length of the longest prefix of s made of whole valid sequences (the rule
// of 有效序列长): s.size() when all of s is valid, else where the first
// invalid or unfinished sequence starts.
size_t 有效UTF8长(std::string_view s);

}  // namespace judgelog
