#include "log/record_queue.h"

#include <algorithm>
#include <utility>

namespace judgelog {
namespace {

// Room for 字节 bytes and 条 entries, each page written once; what the
// batch holds stays.
void 备足批(记录批& 批, size_t 字节, size_t 条) {
  if (const size_t 有 = 批.字节.size(); 批.字节.capacity() < 字节) {
    批.字节.resize(字节);
    批.字节.resize(有);
  }
  if (const size_t 有 = 批.条.size(); 批.条.capacity() < 条) {
    批.条.resize(条);
    批.条.resize(有);
  }
}

}  // namespace

记录队列::记录队列(size_t 字节上限, size_t 条上限) : 字节上限_(字节上限), 条上限_(条上限) {}

bool 记录队列::放入已锁(std::string_view 消息, const 记录批::条目& e) {
  if (待_.条.size() >= 条上限_ || 待_.字节.size() + 消息.size() > 字节上限_) return false;
  待_.条.push_back(e);
  待_.条.back().起 = 待_.字节.size();
  待_.字节.append(消息);
  return true;
}

bool 记录队列::该催已锁() {
  const bool 该取 = !已催_ && (待_.字节.size() >= 字节上限_ / 4 || 待_.条.size() >= 条上限_ / 4);
  if (该取) 已催_ = true;
  return 该取;
}

bool 记录队列::放批(const 记录批& 批) {
  int64_t 丢 = 0;
  bool 该取 = false;
  {
    std::lock_guard 守(锁_);
    for (const 记录批::条目& e : 批.条)
      if (!放入已锁(批.文(e), e)) ++丢;
    该取 = 丢 < static_cast<int64_t>(批.条.size()) && 该催已锁();
  }
  if (丢 > 0) 丢弃_.fetch_add(丢, std::memory_order_relaxed);
  return 该取;
}

void 记录队列::备足(记录批& 写方) {
  // Entries for messages of 256 bytes on average: lines are longer; a burst
  // of shorter ones grows the list once.
  const size_t 条 = std::min(条上限_, 字节上限_ / 256);
  备足批(写方, 字节上限_, 条);
  std::lock_guard 守(锁_);
  备足批(待_, 字节上限_, 条);
}

void 记录队列::取全部(记录批& 出) {
  出.清空();
  std::lock_guard 守(锁_);
  std::swap(出, 待_);
  已催_ = false;
}

}  // namespace judgelog
