#pragma once
// Reads of the pipe that wait for the pipe thread. One reader fills blocks
// while the pipe thread handles the lines of earlier ones, so the engine's
// writes keep flowing while a read is handled. Bounded: when every block is
// full the reader waits, as a single thread would. One reader, one consumer;
// blocks are handed on strictly in the order they were read.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "common/native_sync.h"

namespace judgelog {

class 预读队列 {
 public:
  预读队列(size_t 块数, size_t 块长);

  // Readies the queue for a new connection: every block empty, not ended.
  void 重置();

  // Reader: waits for an empty block and returns it to read into.
  std::span<char> 等空块();
  // Reader: the block from 等空块 now holds its first 字节 bytes.
  void 交满块(size_t 字节);
  // Reader: nothing more comes; the consumer still gets every full block.
  void 结束();

  // Consumer: waits for the oldest full block; nullopt once the reader has
  // ended and every block was handed on.
  std::optional<std::string_view> 等满块();
  // Consumer: whether 等满块 would return at once.
  bool 有满块();
  // Consumer: the block from 等满块 may be read into again.
  void 归还();

 private:
  char* 块(size_t 序) { return 存_.get() + (序 % 块数_) * 块长_; }
  // The last block read filled its whole length: a burst. With 锁_ held.
  bool 上块满() const { return 满序_ > 0 && 长_[(满序_ - 1) % 块数_] == 块长_; }

  const size_t 块数_;
  const size_t 块长_;
  std::unique_ptr<char[]> 存_;
  std::unique_ptr<size_t[]> 长_;  // bytes of each full block
  本机锁 锁_;
  本机条件 有空_;
  本机条件 有满_;
  size_t 满序_ = 0;  // blocks handed to the consumer so far
  size_t 还序_ = 0;  // blocks given back so far
  bool 完_ = false;
};

}  // namespace judgelog
