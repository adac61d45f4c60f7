#pragma once
// The bounded hand-over between the pipe thread and the recorder's writer:
// the pipe thread copies a message's bytes in (a few hundred bytes, under a
// lock held only for that copy) or, when the queue is full, counts it lost;
// the writer takes everything queued at once by swapping buffers, so neither
// side ever waits for the disk.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/native_sync.h"
#include "log/log_line.h"

namespace judgelog {

// The messages the record keeps.
enum class 记录种类 : uint8_t { 行, 上下文, 清空, 状态 };

// Messages as record lines (record_line.h), taken in one swap: their bytes
// back to back, and where each lies.
struct 记录批 {
  struct 条目 {
    size_t 起 = 0;
    size_t 长 = 0;
    int64_t 毫秒 = 0;  // Unix time the message was read
    记录种类 种 = 记录种类::行;
    // From the line's start: the task id's text, and where a 行's category goes.
    uint32_t 任务起 = 0;
    uint32_t 任务长 = 0;
    uint32_t 类处 = 0;
    文类型 文;  // what a 行's text says of its category
  };
  std::string 字节;
  std::vector<条目> 条;
  std::string_view 文(const 条目& e) const { return std::string_view(字节).substr(e.起, e.长); }
  void 清空() {
    字节.clear();
    条.clear();
  }
};

class 记录队列 {
 public:
  // At most 字节上限 bytes and 条上限 messages wait; more are counted lost.
  记录队列(size_t 字节上限, size_t 条上限);

  // Pipe thread: the messages of one read under one hold of the lock; each
  // that does not fit is counted lost. True once the queue holds a quarter
  // of its bytes or messages, so the writer comes early.
  bool 放批(const 记录批& 批);
  // Writer: everything queued, oldest first, in place of what 出 held (whose
  // storage the queue keeps for the next messages).
  void 取全部(记录批& 出);
  // Writer, before its first take: the queue's storage and the writer's own
  // (which 取全部 swaps with it) at their full size, written once. Grown in
  // a burst instead, each doubling of a block this large cost the pipe thread
  // a fresh mapping and its page faults under Wine: a quarter of the first
  // 50 ms of a burst.
  void 备足(记录批& 写方);
  int64_t 丢弃数() const { return 丢弃_.load(std::memory_order_relaxed); }

 private:
  const size_t 字节上限_;
  const size_t 条上限_;
  // Held only for copies; the system's slim lock, as a contended one from
  // the C++ library waits through the kernel object manager under Wine.
  本机锁 锁_;
  记录批 待_;
  bool 已催_ = false;
  std::atomic<int64_t> 丢弃_{0};

  // With 锁_ held: keeps the message if it fits.
  bool 放入已锁(std::string_view 消息, const 记录批::条目& e);
  // With 锁_ held: true once per fill, when a quarter of the bytes or messages wait.
  bool 该催已锁();
};

}  // namespace judgelog
