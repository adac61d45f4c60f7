#pragma once
// A lock and a condition variable from the operating system itself. On
// Windows the C++ library's own go through its POSIX-thread layer, whose
// waits and wake-ups each cost a call into the kernel object manager; the
// system's slim locks and condition variables wait on the address instead.
// For hand-offs that happen thousands of times a second.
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
  void 等(本机锁& 锁, 谓词 好了) {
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
