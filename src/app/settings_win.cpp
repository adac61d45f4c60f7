#include "app/settings_win.h"

#include <string>

namespace judgelog {

std::filesystem::path 设置文件路径() {
  const DWORD 长 = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
  if (长 == 0) return {};
  std::wstring 目录(长, L'\0');
  const DWORD 实长 = GetEnvironmentVariableW(L"APPDATA", 目录.data(), 长);
  if (实长 == 0 || 实长 >= 长) return {};
  目录.resize(实长);
  return std::filesystem::path(目录) / L"judgelog" / L"judgelog.ini";
}

std::optional<窗口框> 窗口常态框(HWND 窗口) {
  if (窗口 == nullptr) return std::nullopt;
  if (!IsIconic(窗口) && !IsZoomed(窗口)) {
    RECT 框{};
    if (!GetWindowRect(窗口, &框)) return std::nullopt;
    return 窗口框{框.left, 框.top, 框.right - 框.left, 框.bottom - 框.top};
  }
  WINDOWPLACEMENT 摆放{};
  摆放.length = sizeof(摆放);
  if (!GetWindowPlacement(窗口, &摆放)) return std::nullopt;
  // The restored frame is in work-area coordinates: shifted by the taskbar
  // on the left or top of its monitor.
  RECT 框 = 摆放.rcNormalPosition;
  MONITORINFO 信息{};
  信息.cbSize = sizeof(信息);
  if (GetMonitorInfoW(MonitorFromRect(&框, MONITOR_DEFAULTTONEAREST), &信息)) {
    OffsetRect(&框, 信息.rcWork.left - 信息.rcMonitor.left, 信息.rcWork.top - 信息.rcMonitor.top);
  }
  return 窗口框{框.left, 框.top, 框.right - 框.left, 框.bottom - 框.top};
}

}  // namespace judgelog
