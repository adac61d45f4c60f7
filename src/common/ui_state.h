#pragma once
// The window side's own state, apart from the log and its view position:
// client size, pause, selection, find and window options. Atomics where
// another thread reads them.
#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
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

// An on/off switch another thread reads without a lock; copyable, so the
// choices it sits among can be saved and restored as one value.
struct 原子开关 {
  std::atomic<int32_t> 值;
  explicit 原子开关(int32_t 初) : 值(初) {}
  原子开关(const 原子开关& 另) : 值(另.值.load()) {}
  原子开关& operator=(const 原子开关& 另) {
    值.store(另.值.load());
    return *this;
  }
  int32_t load() const { return 值.load(); }
  void store(int32_t v) { 值.store(v); }
};

// The user's choices that belong to the window: UI thread only, except the
// recorder's switch, which the pipe thread reads too. They are remembered
// between runs (the settings file lists each one it keeps).
struct 窗口选项 {
  bool 置顶 = false;
  bool 显示时间 = false;  // "显示时间" (Ctrl+T): the time column before each line
  原子开关 记录到磁盘{1};
  // Category bits whose lines alert (the bits of log_line.h; ERR is 4).
  int64_t 提醒类别 = 4;
  // The engine going away or silent alerts.
  bool 提醒引擎 = true;
  // Seconds without a read before a connected engine counts as silent; 0: never.
  int64_t 静默限秒 = 60;
  std::string 上次保存目录;  // UTF-8; empty: the Save As dialog picks its own

  // Called on the UI thread after the user may have changed a remembered
  // choice (a menu command, a save); empty in tests and before start-up sets it.
  std::function<void()> 选择已变;
  void 通知选择已变() const {
    if (选择已变) 选择已变();
  }
};

}  // namespace judgelog
