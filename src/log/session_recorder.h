#pragma once
// The day's record: every message that changes the log, appended to the day
// file of its local date in the session format, by a thread of its own. The
// threads that decode messages make their record lines (record_line.h); the
// pipe thread only copies them into a bounded queue, in pipe order, and the
// writer fills in what depends on that order. What cannot be kept (queue
// full, disk failing) is counted and recording goes on.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "log/inbound_message.h"
#include "log/record_files.h"
#include "log/record_queue.h"

namespace judgelog {

// What may wait for the writer: a quarter of it wakes the writer early, so
// bursts are written in slices while the memory the queue can take stays small.
inline constexpr size_t 记录队列字节 = size_t{4} << 20;
inline constexpr size_t 记录队列条数 = 65536;
// The writer's rhythm: what is queued reaches the disk, flushed, within this.
inline constexpr int64_t 记录周期毫秒 = 200;
// How often old day files are looked for.
inline constexpr int64_t 记录清理周期毫秒 = 60LL * 60 * 1000;

class 会话记录器 {
 public:
  // 开 is the switch ("记录到磁盘"), read on every message; 丢失通知 is
  // called on the writer thread with the new total whenever it grew.
  会话记录器(记录盘& 盘, const std::atomic<int32_t>& 开, std::function<void(int64_t)> 丢失通知 = {},
             size_t 队列字节 = 记录队列字节, size_t 队列条数 = 记录队列条数);
  ~会话记录器();
  会话记录器(const 会话记录器&) = delete;
  会话记录器& operator=(const 会话记录器&) = delete;

  // One framed message, as read, and the Unix milliseconds it was read:
  // decodes it and makes its record line here.
  void 收(std::string_view 消息, int64_t 毫秒);
  // Pipe thread: the record lines of one read at once (one hold of the queue's lock).
  void 收批(const 记录批& 批);
  // Whether messages are being recorded now ("记录到磁盘").
  bool 在录() const { return 开_.load(std::memory_order_relaxed) != 0; }

  // Writer thread's work, callable directly (tests): writes what is queued.
  void 写一轮();
  // Deletes the day files past their age or beyond the total size.
  void 清理(int64_t 现在毫秒);
  // Records lost so far (queue full or disk failing).
  int64_t 丢失数() const { return 队列_.丢弃数() + 写丢_.load(std::memory_order_relaxed); }

  // Starts the writer thread; 收尾 writes what is queued and stops it (at exit).
  void 启动();
  void 收尾();

 private:
  void 写一条(const 记录批::条目& e);
  int64_t& 上次类型(std::string_view 任务);
  void 催写();
  void 报丢失();

  记录盘& 盘_;
  const std::atomic<int32_t>& 开_;
  std::function<void(int64_t)> 丢失通知_;
  记录队列 队列_;
  std::atomic<int64_t> 写丢_{0};
  int64_t 已报丢失_ = 0;

  // Writer thread state.
  记录批 批_;
  std::string 当前名_;
  struct 分文件 {
    std::string 名;
    std::string 字节;
    int64_t 条数 = 0;
  };
  // A round's bytes per day file; the first 分数_ are in use, and the
  // buffers stay for the next round (under Wine a fresh large buffer costs
  // its pages' faults every round).
  std::vector<分文件> 分_;
  size_t 分数_ = 0;
  // The base type of each task's last line, as the live log keeps it per
  // task; tasks are kept by their ids as the lines write them.
  std::vector<std::pair<std::string, int64_t>> 上次类型_;
  std::string 当前任务_;
  本地时刻 名日_{-1};  // the date 名_ was made for (none yet)
  std::string 名_;

  std::thread 线程_;
  std::mutex 停锁_;
  std::condition_variable 停信_;
  bool 停_ = false;
  bool 催_ = false;
};

}  // namespace judgelog
