#pragma once
// The named pipe the engine writes into: one instance, one client at a time.
#include <windows.h>

#include <functional>
#include <string_view>

namespace judgelog {

inline constexpr DWORD 管道读块 = 64 * 1024;
inline constexpr DWORD 管道入缓冲 = 1024 * 1024;

using 管道行处理 = std::function<void(std::string_view)>;
using 读完处理 = std::function<void()>;

// Serves one connection until it ends, handing each non-blank line on in
// order, and calling 读完 (if any) after the lines of every read.
void 读管道(HANDLE 管道, char* 缓冲, const 管道行处理& 处理, const 读完处理& 读完 = {});

// One instance of the named pipe as the server makes it; null on failure.
HANDLE 建管道(const wchar_t* 名);
// Waits for a client of the instance, serves it until it leaves, then
// disconnects and closes the instance.
void 服务一个连接(HANDLE 管道, char* 缓冲, const 管道行处理& 处理, const 读完处理& 读完 = {});

// Body of the pipe thread; never returns.
[[noreturn]] void 起管道服务(const 管道行处理& 处理, const 读完处理& 读完);

}  // namespace judgelog
