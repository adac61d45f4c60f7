#include "sim/viewer_process_win.h"

#include <cstdio>

#include "common/product_texts.h"

namespace judgelog::sim {
namespace {

struct 找窗口上下文 {
  DWORD 进程号;
  HWND 结果;
};

BOOL CALLBACK 找进程窗口(HWND 窗口, LPARAM l) {
  auto* 上下文 = reinterpret_cast<找窗口上下文*>(l);
  wchar_t 类名[64]{};
  GetClassNameW(窗口, 类名, 64);
  if (std::wstring(类名) != 窗口类名) return TRUE;
  DWORD 进程号 = 0;
  GetWindowThreadProcessId(窗口, &进程号);
  if (上下文->进程号 != 0 && 进程号 != 上下文->进程号) return TRUE;
  上下文->结果 = 窗口;
  return FALSE;
}

}  // namespace

HWND 找查看器窗口(DWORD 进程号) {
  找窗口上下文 上下文{进程号, nullptr};
  EnumWindows(找进程窗口, reinterpret_cast<LPARAM>(&上下文));
  return 上下文.结果;
}

bool 查看器进程::启动(const std::wstring& 程序) {
  std::wstring 命令行 = L"\"" + 程序 + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  // Wine now and then refuses a start just after the previous viewer ended
  // (ERROR_INTERNAL_ERROR); a second try a moment later goes through.
  bool 成 = CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  if (!成 && GetLastError() == ERROR_INTERNAL_ERROR) {
    Sleep(200);
    成 = CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  }
  if (!成) {
    std::fprintf(stderr, "CreateProcessW failed: %lu\n", GetLastError());
    return false;
  }
  CloseHandle(pi.hThread);
  进程_ = pi.hProcess;
  进程号_ = pi.dwProcessId;
  for (int i = 0; i < 300; ++i) {
    const HWND 窗口 = 找查看器窗口(进程号_);
    if (窗口 != nullptr && IsWindowVisible(窗口)) {
      窗口_ = 窗口;
      return true;
    }
    if (WaitForSingleObject(进程_, 0) == WAIT_OBJECT_0) break;
    Sleep(50);
  }
  std::fprintf(stderr, "viewer window did not appear\n");
  return false;
}

void 查看器进程::结束() {
  if (进程_ != nullptr && WaitForSingleObject(进程_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(进程_, 9);
    WaitForSingleObject(进程_, 5000);
  }
}

查看器进程::~查看器进程() {
  结束();
  if (进程_ != nullptr) CloseHandle(进程_);
}

}  // namespace judgelog::sim
