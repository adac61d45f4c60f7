#pragma once
// The badge that says the view does not follow the newest line, and how many
// lines came in below since. Painting draws this box and input hit-tests the
// same one.
#include <cstdint>
#include <string>

#include "ui/layout/layout.h"
#include "ui/layout/rect.h"

namespace judgelog {

// What the badge says for n new lines.
std::string 未跟随标记文(int64_t n);

struct 未跟随标记 {
  bool 显示 = false;
  矩形 框{};
  friend bool operator==(const 未跟随标记&, const 未跟随标记&) = default;
};

// The badge over the right end of the last visible row, for a client of
// 客户宽 × 客户高 and a text 文宽 wide. It shows only while the view does
// not follow and lines lie below the last visible row, so whatever it covers
// scrolls out from under it; and only where the width holds it whole.
未跟随标记 排未跟随标记(const 布局& L, int32_t 客户宽, int32_t 客户高, int32_t 文宽, bool 贴底, bool 下有行);

}  // namespace judgelog
