#include "app/read_ahead.h"

#include <mutex>

namespace judgelog {

预读队列::预读队列(size_t 块数, size_t 块长)
    : 块数_(块数), 块长_(块长), 存_(new char[块数 * 块长]), 长_(new size_t[块数]()) {}

void 预读队列::重置() {
  std::lock_guard 锁(锁_);
  满序_ = 还序_ = 0;
  完_ = false;
}

std::span<char> 预读队列::等空块() {
  std::lock_guard 锁(锁_);
  // The reader sleeps at once: it waits only while the consumer is behind.
  有空_.等(锁_, [&] { return 满序_ - 还序_ < 块数_; });
  return {块(满序_), 块长_};
}

void 预读队列::交满块(size_t 字节) {
  {
    std::lock_guard 锁(锁_);
    长_[满序_ % 块数_] = 字节;
    ++满序_;
  }
  有满_.唤一个();
}

void 预读队列::结束() {
  {
    std::lock_guard 锁(锁_);
    完_ = true;
  }
  有满_.唤一个();
}

std::optional<std::string_view> 预读队列::等满块() {
  std::lock_guard 锁(锁_);
  // After a full block more is most likely on its way.
  有满_.等(
      锁_, [&] { return 满序_ != 还序_ || 完_; }, 上块满() ? 等法::先旋 : 等法::即睡);
  if (满序_ == 还序_) return std::nullopt;
  return std::string_view(块(还序_), 长_[还序_ % 块数_]);
}

bool 预读队列::有满块() {
  std::lock_guard 锁(锁_);
  return 满序_ != 还序_ || 完_;
}

void 预读队列::归还() {
  {
    std::lock_guard 锁(锁_);
    ++还序_;
  }
  有空_.唤一个();
}

}  // namespace judgelog
