#pragma once
// The records the quote feed passes around.
#include <chrono>
#include <string>

namespace judgelog {

struct 行情目标 {
  std::string 品种;
  std::string 平台;
  std::string 账号;
  std::string 地址;
  std::string 密码;
};

// Wall-clock time in microseconds: wide enough for any quote time the cache
// may hold in seconds (10^12 seconds included), fine enough to order quotes.
using 时刻 = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
inline 时刻 现在时刻() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

struct 腿行情 {
  std::string 名称;  // "币安", "MT5" or empty
  double 买价 = 0;
  double 卖价 = 0;
  double 买量 = 0;
  double 卖量 = 0;
  时刻 报价时刻{};  // the record's own time, or when it was read
  bool 有价 = false;
  bool 有报价时刻 = false;  // the record carried a readable quote time
  时刻 变化时刻{};          // when the poller last saw the record's content change
  int 买价位数 = 0;         // digits after the point in the record's own bid text
  int 卖价位数 = 0;         // and in its ask text
};

struct 行情快照 {
  std::string 品种;
  腿行情 币安;
  腿行情 MT5;
  double A多B空价差 = 0;
  double B多A空价差 = 0;
  bool 有价差 = false;
  bool 有价 = false;
  std::string 说明;
  bool 已暂停 = false;  // refresh paused by the user: what is shown is kept, and aged
};

struct 任务开仓 {
  std::string 方向;
  bool 有开仓价差 = false;
  double 开仓价差 = 0;
};

inline constexpr const char* 等待任务说明 = "行情：等待任务…";
inline constexpr const char* 缓存未连接说明 = "行情：缓存未连接 ";  // followed by the address
inline constexpr const char* 缓存拒绝密码说明 = "行情：缓存拒绝密码";
inline constexpr const char* 已暂停刷新说明 = "行情：已暂停刷新";

}  // namespace judgelog
