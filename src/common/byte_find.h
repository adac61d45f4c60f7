#pragma once
// One byte in a run of bytes, sixteen at a time. Under Wine the C library's
// search steps one byte at a time, and the pipe thread searches every line it
// frames for its end and every text it shows for a zero byte.
#include <cstddef>
#include <string_view>

namespace judgelog {

// Position of the first c in the bytes, or std::string_view::npos.
size_t 找字节(std::string_view 字节, char c);

}  // namespace judgelog
