#pragma once
// The pipe thread's messages made ready on worker threads. The lines of a
// read go to the workers in chunks (the lines of several small reads share
// one, a long read is cut into several); a worker decodes them and makes
// each 行 ready, the part of the line path that needs no order; the pipe
// thread then stores the chunk's lines, routes its other messages and hands
// its record on, strictly in the order the chunks were read. Bounded: a few
// chunks in flight, then the pipe thread waits for the oldest, as a single
// thread would.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/native_sync.h"
#include "log/inbound_message.h"
#include "log/record_queue.h"

namespace judgelog {

struct 应用上下文;
struct 备好行;

// Workers for a machine with this many processors: one is left to the pipe
// thread, and beyond three the pipe thread's ordered part limits anyway.
size_t 工人数目(unsigned 处理器数);

// A chunk is handed to a worker once it holds this many bytes, or when no
// read waits: small reads in a burst share one hand-over.
inline constexpr size_t 块门槛 = 16 * 1024;
// A chunk is handed on as soon as it holds this many bytes, even in the
// middle of a read, so the workers start on a long read before it is all
// framed.
inline constexpr size_t 块上限 = 64 * 1024;
// Processor ticks a worker looks for the next chunk in a burst of lines
// before it sleeps: about half a millisecond, a few reads' time.
inline constexpr uint64_t 看刻 = 旋刻 / 2;

class 并行消息批 {
 public:
  // 存后 (may be empty) runs on the pipe thread after the lines of a chunk
  // are stored, and after a read that completed no chunk.
  并行消息批(应用上下文& 应用, size_t 工人数, std::function<void()> 存后 = {});
  // Waits for the workers to finish what they hold, then ends them.
  ~并行消息批();
  并行消息批(const 并行消息批&) = delete;
  并行消息批& operator=(const 并行消息批&) = delete;

  // Pipe thread: one framed line, in pipe order.
  void 收(std::string_view 行);
  // Pipe thread: a read is done. Hands the chunk on when it is large enough
  // and stores the chunks that are ready.
  void 读完();
  // Pipe thread, while no read waits: hands on what was received, stores
  // what is ready and waits for the oldest chunk. True while chunks are left.
  bool 歇一步();
  // Pipe thread: hands on what was received and stores everything.
  void 齐();

 private:
  struct 他项 {
    size_t 前行数 = 0;  // lines of the chunk before it
    入站消息 消息;
  };
  struct 块 {
    std::string 字节;  // the chunk's lines, each ended by '\n'
    std::vector<备好行> 行们;
    size_t 行数 = 0;
    std::vector<他项> 他们;
    size_t 他数 = 0;
    记录批 录;
    bool 完 = false;  // with 锁_ held
  };

  块& 槽(size_t 序) { return *槽_[序 % 槽_.size()]; }
  void 工作();
  // With 锁_ held: waits until a chunk is there to take; false when the
  // workers are to end.
  bool 等活(bool 可看);
  void 备块(块& b, 消息解码器& 解码器);
  void 发();
  // Stores the chunks that are ready, oldest first; how many.
  size_t 存已完();
  void 等存最旧();
  void 存块(块& b);

  应用上下文& 应用_;
  std::function<void()> 存后_;
  std::string 攒_;  // lines received since the last hand-over
  std::vector<std::unique_ptr<块>> 槽_;
  本机锁 锁_;
  本机条件 有活_;
  本机条件 有完_;
  std::atomic<size_t> 发序_ = 0;  // chunks handed on; changed with 锁_ held
  size_t 取序_ = 0;               // chunks taken by a worker
  size_t 看数_ = 0;               // workers looking for the next chunk
  size_t 睡数_ = 0;               // workers asleep
  size_t 存序_ = 0;               // chunks stored (pipe thread only)
  bool 停_ = false;
  std::vector<std::thread> 工人_;
};

}  // namespace judgelog
