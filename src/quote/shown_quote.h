#pragma once
// What the quote bar shows of a snapshot, so that a repaint is asked for only
// when that changes: the values, and each leg's staleness with its age text,
// which moves on once a second while a leg is stale.
#include <optional>
#include <string>

#include "quote/quote_types.h"

namespace judgelog {

// Whether the bar shows the same values for both snapshots. Times are left
// out: they show only through staleness, which 陈旧重绘闸 follows.
bool 显示相同(const 行情快照& a, const 行情快照& b);

struct 陈旧显示 {
  bool 币安陈旧 = false;
  std::string 币安龄;
  bool MT5陈旧 = false;
  std::string MT5龄;
  bool operator==(const 陈旧显示&) const = default;
};

// The staleness the bar shows for the snapshot at 现在 (nothing while it shows
// a status text instead of the legs).
陈旧显示 取陈旧显示(const 行情快照& s, 时刻 现在);

// Remembers the staleness last shown; says when it has changed.
class 陈旧重绘闸 {
 public:
  // True when the staleness shown at 现在 differs from the last one seen, or
  // none was seen yet.
  bool 变了(const 行情快照& s, 时刻 现在);

 private:
  std::optional<陈旧显示> 上次_;
};

}  // namespace judgelog
