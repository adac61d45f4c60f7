#pragma once
// The live log of the current task, the state kept beside it under the log
// lock, and the accessor that holds the lock while it lives.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "log/log_line.h"

namespace judgelog {

inline constexpr int64_t 环容量 = 1000;
inline constexpr int32_t 行高 = 21;
inline constexpr int32_t 首行顶 = 58;
inline constexpr int32_t 文字左距 = 8;

// The members of the live log state that a task archive saves.
struct 现场 {
  std::array<行指针, 环容量> 环形{};
  int64_t 环头 = 0;
  int64_t 环数 = 0;
  int64_t 顶端行 = 0;
  bool 贴底 = true;
  std::string 状态尾巴;
  int64_t 上次类型 = 0;
  std::array<std::deque<int64_t>, 类别数> 类序s{};
  std::array<int64_t, 类别数> 类起点{};
  int64_t 下次序 = 0;
};

using 任务存档 = 现场;

// Most task archives kept beside the live task.
inline constexpr size_t 存档上限 = 8;

// Everything the log lock guards.
struct 日志状态 {
  现场 活;  // the live log state
  int64_t 每类上限 = 50;
  int64_t 类别筛选 = 0;         // 0 for all lines, else one category bit
  std::vector<int64_t> 显示序;  // ring offsets passing the filter, oldest first
  std::string 当前任务id;
  std::string 任务标题;
  std::string 待设标题;
  std::string 已设标题;
  std::map<std::string, 任务存档> 存档;
  std::map<std::string, uint64_t> 存档时刻;  // save order of each archive, for eviction
  uint64_t 存档计数 = 0;

  int64_t 显示数() const { return static_cast<int64_t>(显示序.size()); }
  const 行指针& 取行(int64_t k) const { return 活.环形[static_cast<size_t>((活.环头 + k) % 环容量)]; }
  const 行指针& 取显示行(int64_t p) const { return 取行(显示序[static_cast<size_t>(p)]); }

  // Numbers the line (its 序 is set here, before anyone else can see it),
  // stores it in the ring and the category lists, rebuilds the display order.
  // Returns the line that a full ring overwrote (or null), so that the
  // caller can let it go after releasing the lock.
  行指针 压入行(std::shared_ptr<日志行> 行);
  行指针 压入行(日志行 行);
  // Allocates nothing once the display order has grown to the ring's size.
  void 重建显示序();
  void 清空日志();
  void 设上限已锁(int64_t n);  // 设每类上限 without taking the lock; no clamping of the top line

  // True when a message with this task id belongs to another task: a
  // non-empty id that differs, byte for byte, from the current one.
  bool 是他任务(std::string_view 任务id) const { return !任务id.empty() && 任务id != 当前任务id; }

  // Task archives: a copy of the live state (lines shared), eviction down to
  // 存档上限 (the archive saved longest ago goes first, never the current
  // task's), and making an archive live again.
  任务存档 存现场() const;
  void 修剪存档();
  void 复原现场(任务存档 档, int32_t 客户区高);
  // Saves the live task (if any), trims, brings back id's archive or starts empty.
  void 切换任务(const std::string& id, int32_t 客户区高);
};

// Category index of a filter value, or -1 when it is none of the six bits.
int 类下标(int64_t f);

// Visible rows for a client height, and the bottom position.
inline int64_t 可视行数(int32_t 客户区高) {
  const int64_t h = static_cast<int64_t>(客户区高) - 64;
  return h < 行高 ? 1 : h / 行高;
}
inline int64_t 最大顶端(int64_t 显示数, int64_t 可视) { return 显示数 > 可视 ? 显示数 - 可视 : 0; }

// Holds the log lock while it lives.
class 日志访问 {
 public:
  日志访问(std::mutex& m, 日志状态& s) : 锁_(m), 态_(s) {}
  日志状态* operator->() const { return &态_; }
  日志状态& operator*() const { return 态_; }

 private:
  std::unique_lock<std::mutex> 锁_;
  日志状态& 态_;
};

class 日志模型 {
 public:
  日志访问 访问() { return 日志访问(锁_, 态_); }
  // Takes the lock itself; n <= 0 is ignored. Clamps the top line.
  void 设每类上限(int64_t n, int32_t 客户区高);

 private:
  std::mutex 锁_;
  日志状态 态_;
};

}  // namespace judgelog
