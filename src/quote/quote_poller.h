#pragma once
// The quote poller: one refresh cycle per poll interval, or at once when
// woken; finds the quote keys, reads both legs and stores one snapshot per
// cycle.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/repaint.h"
#include "quote/cache_client.h"
#include "quote/quote_shared.h"
#include "quote/shown_quote.h"
#include "quote/staleness.h"

namespace judgelog {

inline constexpr const char* 行情键模式[] = {"Stravik:行情:*", "Stravik:*:行情:*"};
inline constexpr int 每模式最多扫描 = 8;
inline constexpr std::chrono::seconds 键缓存寿命{5};
inline constexpr size_t 最多匹配候选 = 8;
inline constexpr size_t 最多兜底候选 = 30;
inline constexpr int32_t 最短间隔毫秒 = 10;
inline constexpr int32_t 最短等待毫秒 = 2;

// The keys of the last successful scan and when that scan ended, when each
// leg's record last changed, and the staleness last shown; forgotten together
// when the target changes.
struct 键缓存 {
  std::vector<std::string> 键;
  std::chrono::steady_clock::time_point 扫描时刻{};
  腿变化记忆 腿变化;
  陈旧重绘闸 陈旧闸;
};

struct 扫描结果 {
  std::vector<std::string> 键;
  std::string 错误;
  bool 出错 = false;
};

扫描结果 扫行情键(极简缓存& 客户端);
std::vector<std::string> 选候选键(const std::vector<std::string>& 键, std::string_view 品种);

// One refresh cycle; ends with exactly one 置行情.
void 刷新一次行情(行情共享& 共享, 极简缓存& 客户端, 键缓存& 缓存);

// The wait after a cycle: the interval (never below 10 ms) less the time the
// cycle took, but at least 2 ms.
std::chrono::milliseconds 算等待(int32_t 间隔毫秒, std::chrono::steady_clock::duration 已用);

// One turn of the poller: a cycle (none while paused), a repaint request when
// the staleness shown has changed (a stale leg's age moves on once a second),
// and the wait that follows.
void 轮询一轮(行情共享& 共享, 轮询控制& 控制, 重绘请求器& 重绘, 极简缓存& 客户端, 键缓存& 缓存);

// The poller thread's body.
[[noreturn]] void 起行情轮询(行情共享& 共享, 轮询控制& 控制, 重绘请求器& 重绘);

}  // namespace judgelog
