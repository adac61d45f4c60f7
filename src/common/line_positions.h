#pragma once
// The two ways of naming a log line, as distinct types so that code cannot
// take one for the other.
#include <compare>
#include <cstdint>

namespace judgelog {

// A line's sequence number in its log: the name that stays with the line while
// the ring turns, category lists drop lines or the filter changes.
struct 行序 {
  int64_t 值 = 0;
  constexpr 行序() = default;
  constexpr explicit 行序(int64_t v) : 值(v) {}
  friend auto operator<=>(const 行序&, const 行序&) = default;
};

// A row of the current display order (the lines the filter shows, oldest
// first). It names another line as soon as the display order changes, so it
// is worked out from a 行序 when drawing or hit testing and never kept.
struct 显示位 {
  int64_t 值 = 0;
  constexpr 显示位() = default;
  constexpr explicit 显示位(int64_t v) : 值(v) {}
  friend auto operator<=>(const 显示位&, const 显示位&) = default;
};

}  // namespace judgelog
