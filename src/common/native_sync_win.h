#pragma once
// The Windows side of common/native_sync.h: the system's slim lock and
// condition variable. Included only through that header.
#include <windows.h>

namespace judgelog {

class 本机锁 {
 public:
  本机锁() = default;
  本机锁(const 本机锁&) = delete;
  本机锁& operator=(const 本机锁&) = delete;
  void lock() { AcquireSRWLockExclusive(&锁_); }
  void unlock() { ReleaseSRWLockExclusive(&锁_); }

 private:
  friend class 本机条件;
  SRWLOCK 锁_ = SRWLOCK_INIT;
};

class 本机条件 {
 public:
  本机条件() = default;
  本机条件(const 本机条件&) = delete;
  本机条件& operator=(const 本机条件&) = delete;
  // 锁 is held on entry and on return.
  template <class 谓词>
  void 等(本机锁& 锁, 谓词 好了, 等法 法 = 等法::即睡) {
    if (法 == 等法::先旋 && 旋着等(锁, 好了)) return;
    while (!好了()) SleepConditionVariableSRW(&变_, &锁.锁_, INFINITE, 0);
  }
  void 唤一个() { WakeConditionVariable(&变_); }

 private:
  CONDITION_VARIABLE 变_ = CONDITION_VARIABLE_INIT;
};

}  // namespace judgelog
