#include "log/record_queue.h"

#include <utility>

namespace judgelog {

记录队列::记录队列(size_t 字节上限, size_t 条上限) : 字节上限_(字节上限), 条上限_(条上限) {
  待_.字节.reserve(字节上限);
  待_.条.reserve(条上限);
}

bool 记录队列::放(std::string_view 消息, int64_t 毫秒) {
  {
    std::lock_guard 守(锁_);
    if (待_.条.size() < 条上限_ && 待_.字节.size() + 消息.size() <= 字节上限_) {
      待_.条.push_back({待_.字节.size(), 消息.size(), 毫秒});
      待_.字节.append(消息);
      return true;
    }
  }
  丢弃_.fetch_add(1, std::memory_order_relaxed);
  return false;
}

void 记录队列::取全部(记录批& 出) {
  出.清空();
  std::lock_guard 守(锁_);
  std::swap(出, 待_);
}

}  // namespace judgelog
