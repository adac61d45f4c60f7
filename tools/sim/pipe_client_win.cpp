#include "sim/pipe_client_win.h"

namespace judgelog::sim {

DWORD 管道写端::试连接(const wchar_t* 名) {
  关闭();
  h_ = CreateFileW(名, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  return h_ == INVALID_HANDLE_VALUE ? GetLastError() : 0;
}

bool 管道写端::写(std::string_view 数据) {
  while (!数据.empty()) {
    DWORD 写了 = 0;
    if (!WriteFile(h_, 数据.data(), static_cast<DWORD>(数据.size()), &写了, nullptr)) return false;
    数据.remove_prefix(写了);
  }
  return true;
}

void 管道写端::关闭() {
  if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  h_ = INVALID_HANDLE_VALUE;
}

}  // namespace judgelog::sim
