#pragma once
// Quote target, snapshot and task opening, each behind its own lock, and the
// one-slot refresh-now signal. Each lock is held only to compare and copy.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "common/repaint.h"
#include "quote/quote_types.h"

namespace judgelog {

class 行情共享 {
 public:
  explicit 行情共享(重绘请求器& 重绘);

  void 设行情目标(const std::string& 品种, const std::string& 平台, const std::string& 账号,
                  const std::string& 缓存地址, const std::string& 缓存密码);
  行情目标 取行情目标();
  void 置行情(const 行情快照& s);
  行情快照 取快照();
  // Marks the current snapshot as paused (or not), asking for a repaint when
  // that changes it; the next stored snapshot replaces the mark.
  void 设暂停显示(bool 已暂停);
  void 设任务开仓(const std::string& 方向, bool 有开仓价差, double 开仓价差);
  任务开仓 取任务开仓();

  // Puts one token into the refresh-now signal; dropped if one is waiting.
  void 唤醒行情();
  // Waits up to the given time for a token; takes it and returns true if one came.
  bool 等待唤醒(std::chrono::milliseconds 最长);

 private:
  重绘请求器& 重绘_;
  std::mutex 目标锁_;
  行情目标 目标_;
  std::mutex 快照锁_;
  行情快照 快照_;
  std::mutex 开仓锁_;
  任务开仓 开仓_;
  std::mutex 信号锁_;
  std::condition_variable 信号变_;
  bool 有信号_ = false;
};

// The quote menu's controls, read by the poller.
struct 轮询控制 {
  std::atomic<int32_t> 间隔毫秒{50};
  std::atomic<int32_t> 暂停{0};
};

}  // namespace judgelog
