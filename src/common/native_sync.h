#pragma once
// A lock and a condition variable from the operating system itself. On
// Windows the C++ library's own go through its POSIX-thread layer, whose
// waits and wake-ups each cost a call into the kernel object manager; the
// system's slim locks and condition variables wait on the address instead.
// For hand-offs that happen thousands of times a second.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#else
#include <chrono>
#endif

namespace judgelog {

// How a waiter waits: it sleeps at once, or first looks again for about a
// millisecond with the lock let go. For the thread that sets the pace in a
// burst, the next hand-over mostly comes within that time, and a sleep and
// its wake-up cost far more: a call into the kernel on each side and, on a
// virtual machine, the waking of an idle processor. A waiter whose partner
// sets the pace sleeps at once, since looking would only take processor time
// from it; so does every wait outside a burst, so a trickle costs nothing.
enum class 等法 { 即睡, 先旋 };

// Processor ticks a waiter looks again for: about a millisecond at 2-3 GHz.
inline constexpr uint64_t 旋刻 = 2'000'000;

namespace 旋细节 {
#if defined(__x86_64__) || defined(__i386__)
inline uint64_t 刻() { return __rdtsc(); }
#else
inline uint64_t 刻() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
}
#endif
}  // namespace 旋细节

// Gives the processor up for a moment, to any thread waiting for it. Under
// Wine each of the pipe's reads is a round trip through the server, and a
// reader or server woken onto a processor that a busy or looking thread
// holds waits there for the rest of that thread's time slice, and the
// engine's writes wait with it. A pause instruction keeps the processor;
// this lets the woken thread in.
inline void 让出处理器() { std::this_thread::yield(); }

// A thread that works through many items in a burst gives the processor up
// after every this many: about a tenth of a millisecond of lines, so a woken
// thread queued behind it waits about that long, not a time slice.
inline constexpr size_t 让步条数 = 64;

// Call once per item done; gives the processor up after every 让步条数.
inline void 逢数让步(size_t 已做) {
  if (已做 % 让步条数 == 让步条数 - 1) 让出处理器();
}

// 锁 is held on entry and on return. True when 好了 came true while looking.
template <class 锁类, class 谓词>
bool 旋着等(锁类& 锁, 谓词& 好了) {
  const uint64_t 起 = 旋细节::刻();
  while (!好了()) {
    if (旋细节::刻() - 起 > 旋刻) return false;
    锁.unlock();
    让出处理器();
    锁.lock();
  }
  return true;
}

// Looks without the lock until 值 is no longer 见, for at most 刻数
// processor ticks. True when it moved.
template <class 原子>
bool 看它变(const 原子& 值, typename 原子::value_type 见, uint64_t 刻数) {
  const uint64_t 起 = 旋细节::刻();
  while (值.load(std::memory_order_relaxed) == 见) {
    if (旋细节::刻() - 起 > 刻数) return false;
    让出处理器();
  }
  return true;
}

}  // namespace judgelog

#ifdef _WIN32
#include "common/native_sync_win.h"
#else
#include <condition_variable>
#include <mutex>

namespace judgelog {

class 本机锁 {
 public:
  void lock() { 锁_.lock(); }
  void unlock() { 锁_.unlock(); }

 private:
  friend class 本机条件;
  std::mutex 锁_;
};

class 本机条件 {
 public:
  // 锁 is held on entry and on return.
  template <class 谓词>
  void 等(本机锁& 锁, 谓词 好了, 等法 法 = 等法::即睡) {
    if (法 == 等法::先旋 && 旋着等(锁, 好了)) return;
    std::unique_lock 持(锁.锁_, std::adopt_lock);
    变_.wait(持, 好了);
    持.release();
  }
  void 唤一个() { 变_.notify_one(); }

 private:
  std::condition_variable 变_;
};

}  // namespace judgelog
#endif
