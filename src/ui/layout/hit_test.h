#pragma once
// Hit testing and selection ranges as pure functions of their inputs: pixels
// to text positions with the widths measured when each segment was made, and
// the selection in reading order.
#include <cstdint>

#include "common/view_state.h"
#include "log/log_line.h"
#include "ui/layout/layout.h"

namespace judgelog {

// x offset of the boundary before unit i, from the segment's left edge.
// Without prefix widths the offset is proportional to the unit index.
int32_t 字宽值(const 日志片段& 段, int64_t i);

// Unit index under the offset px: the boundary before the unit whose pixel
// span holds px; the unit count at or beyond the segment's width.
int64_t 字下标(const 日志片段& 段, int32_t px);

struct 行内位置 {
  int64_t 片段 = 0;
  int64_t 单位 = 0;
  friend bool operator==(const 行内位置&, const 行内位置&) = default;
};

// Segment and unit under client x on a row that shows this line. A point
// right of the line's end gives the end of its last segment.
行内位置 定位(const 日志行& 行, const 布局& L, int32_t x);

// a lies before b: by line, then segment, then unit.
bool 点前(const 选点& a, const 选点& b);

struct 选区范围 {
  选点 起;
  选点 止;
  bool 激活 = false;
  uint64_t 日志号 = 0;
  // Active, and on lines of the log numbered 号 (the one shown).
  bool 在(uint64_t 号) const { return 激活 && 日志号 == 号; }
};

// The selection in reading order; zero points and inactive when there is none.
选区范围 选区(const 选区状态& 态);

// The part of one line a selection from 起 to 止 (reading order) covers:
// units from 首单位 of segment 首段 up to 末单位 of segment 末段, exclusive;
// 末单位 -1 is the end of 末段. 有 is false when the line lies outside.
// Painting highlights and copying takes exactly this.
struct 行内切片 {
  bool 有 = false;
  int64_t 首段 = 0, 首单位 = 0, 末段 = 0, 末单位 = -1;
};
行内切片 选中切片(const 日志行& 行, const 选点& 起, const 选点& 止);

}  // namespace judgelog
