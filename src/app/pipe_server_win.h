#pragma once
// The named pipe the engine writes into: one instance, one client at a time.
#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>

#include "app/read_ahead.h"

namespace judgelog {

// Under Wine every read is a round trip to the server, and in a burst a
// sleep and wake-up on each side: a read of several of the engine's writes
// at once takes the same data in a quarter of the trips.
inline constexpr DWORD 管道读块 = 256 * 1024;
inline constexpr DWORD 管道入缓冲 = 1024 * 1024;
// Reads that may wait for the pipe thread: a burst keeps the engine writing
// while up to this many reads are handled, 1 MiB in all.
inline constexpr size_t 预读块数 = 4;

using 管道行处理 = std::function<void(std::string_view)>;
using 读完处理 = std::function<void()>;
// One step of finishing what was received; true while more is left.
using 歇处理 = std::function<bool()>;
// What the pipe thread does with a connection's bytes. 读完 and 歇 may be empty.
struct 管道处理 {
  管道行处理 行;  // every non-blank line, in order
  读完处理 读完;  // after the lines of every read
  // While no read waits, step by step until nothing is left (or a read
  // comes); at the end of the connection until nothing is left.
  歇处理 歇;
};
// A client came, or the client left; either may be empty.
struct 连接事件 {
  std::function<void()> 连上;
  std::function<void()> 断开;
};

// The read-ahead of the pipe thread, made once for its life.
std::unique_ptr<预读队列> 造管道预读();

// Serves one connection until it ends, handing each non-blank line on in
// order on the calling thread. A thread of its own reads ahead into 预读
// meanwhile.
void 读管道(HANDLE 管道, 预读队列& 预读, const 管道处理& 处理);

// One instance of the named pipe as the server makes it; null on failure.
HANDLE 建管道(const wchar_t* 名);
// Waits for a client of the instance, serves it until it leaves, then
// disconnects and closes the instance.
void 服务一个连接(HANDLE 管道, 预读队列& 预读, const 管道处理& 处理, const 连接事件& 事件 = {});

// Body of the pipe thread; never returns.
[[noreturn]] void 起管道服务(const 管道处理& 处理, const 连接事件& 事件 = {});

}  // namespace judgelog
