#include "app/pipe_server_win.h"

#include <memory>
#include <span>
#include <thread>

#include "app/line_framer.h"
#include "common/product_texts.h"

namespace judgelog {

std::unique_ptr<预读队列> 造管道预读() { return std::make_unique<预读队列>(预读块数, 管道读块); }

void 读管道(HANDLE 管道, 预读队列& 预读, const 管道处理& 处理) {
  预读.重置();
  std::thread 读者([管道, &预读] {
    for (;;) {
      const std::span<char> 块 = 预读.等空块();
      DWORD 数 = 0;
      const BOOL 成 = ReadFile(管道, 块.data(), static_cast<DWORD>(块.size()), &数, nullptr);
      if (数 > 0) 预读.交满块(数);
      // Every error ends the connection alike; a client that leaves shows as
      // ERROR_BROKEN_PIPE.
      if (!成) {
        预读.结束();
        return;
      }
    }
  });
  // An unfinished last line dies with the framer.
  行分帧器 帧(处理.行);
  for (;;) {
    // A read that comes while the workers finish is taken at the next step,
    // so a short gap in the engine's writes does not stall them.
    while (处理.歇 && !预读.有满块() && 处理.歇()) {
    }
    const auto 块 = 预读.等满块();
    if (!块) break;
    帧.喂入(块->data(), 块->size());
    if (处理.读完) 处理.读完();
    预读.归还();
  }
  while (处理.歇 && 处理.歇()) {
  }
  读者.join();
}

namespace {

bool 已有客户(DWORD 连接错误) {
  // A client that connected before us counts as connected; so does one that
  // has already written and closed (ERROR_NO_DATA): what it wrote is still
  // there to be read before the disconnect.
  return 连接错误 == ERROR_PIPE_CONNECTED || 连接错误 == ERROR_NO_DATA;
}

}  // namespace

HANDLE 建管道(const wchar_t* 名) {
  // Only local processes may write the log.
  HANDLE 管道 = CreateNamedPipeW(名, PIPE_ACCESS_INBOUND,
                                 PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
                                 管道读块, 管道入缓冲, 0, nullptr);
  return 管道 == INVALID_HANDLE_VALUE ? nullptr : 管道;
}

void 服务一个连接(HANDLE 管道, 预读队列& 预读, const 管道处理& 处理, const 连接事件& 事件) {
  if (ConnectNamedPipe(管道, nullptr) || 已有客户(GetLastError())) {
    if (事件.连上) 事件.连上();
    读管道(管道, 预读, 处理);
    DisconnectNamedPipe(管道);
    if (事件.断开) 事件.断开();
  }
  CloseHandle(管道);
}

void 起管道服务(const 管道处理& 处理, const 连接事件& 事件) {
  const auto 预读 = 造管道预读();
  for (;;) {
    HANDLE 管道 = 建管道(管道名);
    if (管道 == nullptr) {
      Sleep(1000);
      continue;
    }
    服务一个连接(管道, *预读, 处理, 事件);
  }
}

}  // namespace judgelog
