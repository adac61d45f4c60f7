#include "app/pipe_server_win.h"

#include <memory>

#include "app/line_framer.h"
#include "common/product_texts.h"

namespace judgelog {

void 读管道(HANDLE 管道, char* 缓冲, const 管道行处理& 处理, const 读完处理& 读完) {
  行分帧器 帧(处理);
  for (;;) {
    DWORD 数 = 0;
    const BOOL 成 = ReadFile(管道, 缓冲, 管道读块, &数, nullptr);
    if (数 > 0) {
      帧.喂入(缓冲, 数);
      if (读完) 读完();
    }
    // Every error ends the connection alike; a client that leaves shows as
    // ERROR_BROKEN_PIPE. An unfinished last line dies with the framer.
    if (!成) return;
  }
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

void 服务一个连接(HANDLE 管道, char* 缓冲, const 管道行处理& 处理, const 读完处理& 读完) {
  if (ConnectNamedPipe(管道, nullptr) || 已有客户(GetLastError())) {
    读管道(管道, 缓冲, 处理, 读完);
    DisconnectNamedPipe(管道);
  }
  CloseHandle(管道);
}

void 起管道服务(const 管道行处理& 处理, const 读完处理& 读完) {
  auto 缓冲 = std::make_unique<char[]>(管道读块);
  for (;;) {
    HANDLE 管道 = 建管道(管道名);
    if (管道 == nullptr) {
      Sleep(1000);
      continue;
    }
    服务一个连接(管道, 缓冲.get(), 处理, 读完);
  }
}

}  // namespace judgelog
