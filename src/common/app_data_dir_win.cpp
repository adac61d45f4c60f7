#include <windows.h>

#include <string>

#include "common/app_data_dir.h"

namespace judgelog {

std::filesystem::path 记录目录() {
  std::wstring 值(MAX_PATH, L'\0');
  DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", 值.data(), static_cast<DWORD>(值.size()));
  if (n > 值.size()) {
    值.resize(n);
    n = GetEnvironmentVariableW(L"LOCALAPPDATA", 值.data(), static_cast<DWORD>(值.size()));
  }
  if (n == 0 || n >= 值.size()) return std::filesystem::path(L"sessions");
  值.resize(n);
  return std::filesystem::path(值) / L"judgelog" / L"sessions";
}

}  // namespace judgelog
