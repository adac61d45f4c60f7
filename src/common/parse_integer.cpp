#include "common/parse_integer.h"

#include <charconv>

namespace judgelog {

bool 读整数(std::string_view s, int64_t& v) {
  // The reader takes a '-' itself; a '+' is taken here, and then no sign may
  // follow ("+-1" is not a number).
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace judgelog
