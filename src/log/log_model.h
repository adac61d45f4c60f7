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

#include "common/line_positions.h"
#include "log/log_line.h"

namespace judgelog {

inline constexpr int64_t 环容量 = 1000;

// The top line (display position of the first visible row) and the follow
// flag. Only the view operations of 日志状态 write them, so every path that
// moves the view keeps the same rule: the view follows exactly when its top
// line sits at the bottom position, except while a drag holds it.
class 视图位置 {
 public:
  int64_t 顶端行() const { return 顶_; }
  bool 贴底() const { return 贴底_; }

 private:
  friend struct 日志状态;
  int64_t 顶_ = 0;
  bool 贴底_ = true;
};

// The members of the live log state that a task archive saves.
struct 现场 {
  std::array<行指针, 环容量> 环形{};
  int64_t 环头 = 0;
  int64_t 环数 = 0;
  视图位置 视;
  std::string 状态尾巴;
  int64_t 上次类型 = 0;
  std::array<std::deque<int64_t>, 类别数> 类序s{};
  std::array<int64_t, 类别数> 类起点{};
  int64_t 下次序 = 0;
  uint64_t 号 = 0;  // names this log for as long as the process runs; a clear gives a new one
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
  int64_t 记录丢失 = 0;  // the recorder's records lost so far, shown at the title's end
  std::map<std::string, 任务存档> 存档;
  std::map<std::string, uint64_t> 存档时刻;  // save order of each archive, for eviction
  uint64_t 存档计数 = 0;
  uint64_t 日志号源 = 0;  // the last log number given

  int64_t 显示数() const { return static_cast<int64_t>(显示序.size()); }
  const 行指针& 取行(int64_t k) const { return 活.环形[static_cast<size_t>((活.环头 + k) % 环容量)]; }
  const 行指针& 取显示行(int64_t p) const { return 取行(显示序[static_cast<size_t>(p)]); }
  const 行指针& 取显示行(显示位 p) const { return 取显示行(p.值); }

  // Sequence numbers and display positions. The ring holds the consecutive
  // numbers from 首序() and the display order is ascending, so each way is
  // at most a binary search.
  行序 首序() const { return 行序{活.下次序 - 活.环数}; }
  行序 位之序(显示位 p) const { return 行序{首序().值 + 显示序[static_cast<size_t>(p.值)]}; }
  // The first position showing line s or a newer one; 显示数() when none does.
  显示位 序之位(行序 s) const;
  // The position showing line s, or -1 when the display does not show it.
  显示位 所在位(行序 s) const;
  // The shown lines, oldest first: shared, so they can be read after the
  // lock is released.
  std::vector<行指针> 显示行快照() const;

  // Numbers the line (its 序 is set here, before anyone else can see it),
  // stores it in the ring and the category lists, rebuilds the display order.
  // Returns the line that a full ring overwrote (or null), so that the
  // caller can let it go after releasing the lock.
  行指针 压入行(std::shared_ptr<日志行> 行);
  行指针 压入行(日志行 行);
  // Allocates nothing once the display order has grown to the ring's size.
  void 重建显示序();
  void 清空日志();
  void 设上限已锁(int64_t n);  // 设每类上限 without taking the lock; the view is the caller's
  // Shows only the lines of this filter value and follows the newest of them.
  void 设筛选(int64_t 值, int64_t 可视);

  // The view operations, the only writers of the top line and follow flag.
  // 可视 is the number of visible rows.
  int64_t 底端(int64_t 可视) const;
  // Moves to the bottom position and follows.
  void 跟随最新(int64_t 可视);
  // A user's move: t clamped to 0 .. bottom; follows exactly at the bottom.
  void 滚到(int64_t t, int64_t 可视);
  // A drag holds the view where it is until a user action moves it.
  void 停止跟随();
  // Number of the line at the top, or -1 on an empty display. Taken before
  // the display order changes, it lets 保持视图 keep that line on top.
  int64_t 顶端序() const;
  // After the display order changed (a push, a cap change): a following view
  // goes to the bottom when it may; any other keeps the line numbered 原顶序
  // on top, or the oldest line still shown once that one has left.
  void 保持视图(int64_t 原顶序, int64_t 可视, bool 可跟随 = true);
  // After the visible rows or the log changed under the view (a resize, a
  // task brought back): a following view goes to the bottom, any other is
  // clamped to it.
  void 夹紧视图(int64_t 可视);

  // True when a message with this task id belongs to another task: a
  // non-empty id that differs, byte for byte, from the current one.
  bool 是他任务(std::string_view 任务id) const { return !任务id.empty() && 任务id != 当前任务id; }

  // Task archives: a copy of the live state (lines shared), eviction down to
  // 存档上限 (the archive saved longest ago goes first, never the current
  // task's), and making an archive live again.
  任务存档 存现场() const;
  void 修剪存档();
  void 复原现场(任务存档 档, int64_t 可视);
  // Saves the live task (if any), trims, brings back id's archive or starts empty.
  void 切换任务(const std::string& id, int64_t 可视);
};

// Category index of a filter value, or -1 when it is none of the six bits.
int 类下标(int64_t f);

// The bottom position: the top line at which the newest line is the last visible row.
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
  // Takes the lock itself; n <= 0 is ignored. Keeps the view on its line.
  void 设每类上限(int64_t n, int64_t 可视);

 private:
  std::mutex 锁_;
  日志状态 态_;
};

}  // namespace judgelog
