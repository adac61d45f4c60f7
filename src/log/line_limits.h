#pragma once
// What is kept of one log line, whatever the engine sends.
#include <cstddef>

namespace judgelog {

// Text kept of one line. A real decision line is a few hundred bytes; each
// byte costs up to 6 bytes in the ring (UTF-16 plus prefix widths), so this
// keeps 1,000 lines in 9 logs under half a GiB whatever the engine sends.
inline constexpr size_t 每行字节上限 = 8 * 1024;

// Segments kept of one line; later ones are read and checked, then dropped.
// A real line has under ten. Each kept segment costs 16 bytes in the log even
// when empty, so 32 add half a KiB to the 48 KiB that a line's 8 KiB of text
// can cost: 1,000 lines in each of 9 logs then stay under 469 MiB (README,
// "Limits").
inline constexpr size_t 每行片段上限 = 32;

}  // namespace judgelog
