#pragma once
// Whether the engine is there: connects, disconnects and reads recorded by the
// pipe thread, judged on the UI thread against the clock. The judgement is a
// pure function of a snapshot and the time, so it is tested without a pipe.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace judgelog {

using 看守时刻 = std::chrono::steady_clock::time_point;

// A gap this long or shorter is no disconnect: an engine that reconnects at
// once, or a writer that connects per message, never shows a tail.
inline constexpr std::chrono::seconds 断连宽限{5};

// Silence limits the log menu offers, in seconds; 0 is off.
inline constexpr int64_t 静默限选项[] = {30, 60, 120, 300, 0};

struct 引擎快照 {
  看守时刻 起;          // the viewer's start
  bool 已连 = false;    // a client is connected now
  bool 曾连 = false;    // some client was connected since the start
  看守时刻 断开于{};    // when the last client left
  看守时刻 最后活动{};  // the last read, or the connect when later
};

enum class 引擎健康 { 正常, 未连接, 断开, 静默 };

struct 引擎判断 {
  引擎健康 态 = 引擎健康::正常;
  int64_t 秒 = 0;  // since the disconnect, or since the last read (silent)
  friend bool operator==(const 引擎判断&, const 引擎判断&) = default;
};

// 静默限秒 0 turns the silence watch off.
引擎判断 判引擎(const 引擎快照& 快照, 看守时刻 现在, int64_t 静默限秒);
// " · 引擎断开 35秒" and the like; empty while healthy.
std::string 引擎尾巴文(const 引擎判断& 判断);
// True while the judgement can change with time alone (a UI timer is needed).
bool 引擎会随时间变(const 引擎快照& 快照, int64_t 静默限秒);

// The pipe thread writes, the UI thread takes snapshots; thread-safe.
class 引擎监视 {
 public:
  explicit 引擎监视(看守时刻 起) { 快_.起 = 起; }
  void 连上(看守时刻 t);
  void 断开(看守时刻 t);
  void 读到(看守时刻 t);
  引擎快照 快照() const;

 private:
  mutable std::mutex 锁_;
  引擎快照 快_;
};

}  // namespace judgelog
