#pragma once
// Small shared values of the window side: client size, pause state and the
// selection. Atomics where another thread reads them.
#include <atomic>
#include <compare>
#include <cstdint>
#include <string>

#include "common/line_positions.h"

namespace judgelog {

// Written by the UI thread on WM_SIZE and WM_DPICHANGED; read anywhere.
struct 客户区尺寸 {
  std::atomic<int32_t> 宽{0};
  std::atomic<int32_t> 高{0};
  std::atomic<uint32_t> dpi{96};  // the window's DPI; the layout is scaled to it
  int32_t 客户区高() const { return 高.load(); }
};

// Log pause: toggled by the toolbar, read by the line path.
struct 暂停状态 {
  std::atomic<int32_t> 暂停{0};
  std::atomic<int32_t> 忽略数{0};
  std::atomic<int64_t> 忽略重绘时刻{0};  // Unix nanoseconds
};

// A selection point: the line, segment index, unit index (the boundary
// before that unit).
struct 选点 {
  行序 行;
  int64_t 片段 = 0;
  int64_t 单位 = 0;
  friend bool operator==(const 选点&, const 选点&) = default;
  // Reading order: by line, then segment, then unit.
  friend auto operator<=>(const 选点&, const 选点&) = default;
};

// UI-thread selection state, plus the selecting flag the pipe thread reads.
// 日志号 names the log the points belong to: sequence numbers start again in
// a cleared log and in another task's log.
struct 选区状态 {
  uint64_t 日志号 = 0;
  选点 锚;
  选点 光标;
  bool 激活 = false;
  bool 捕获 = false;
  std::atomic<int32_t> 选择中{0};
};

// The find field and the last search: UI thread only.
struct 查找状态 {
  bool 打开 = false;
  std::u16string 词;   // the last text searched for
  std::string 计数文;  // shown beside the field: "第 3 / 17 处" or "无匹配"
};

// Window options the log menu switches: UI thread only; the recorder's
// switch is read by the pipe thread too.
struct 窗口选项 {
  bool 置顶 = false;
  std::atomic<int32_t> 记录到磁盘{1};
  // Category bits whose lines alert (the bits of log_line.h; ERR is 4).
  int64_t 提醒类别 = 4;
  // The engine going away or silent alerts.
  bool 提醒引擎 = true;
  // Seconds without a read before a connected engine counts as silent; 0: never.
  int64_t 静默限秒 = 60;
};

}  // namespace judgelog
