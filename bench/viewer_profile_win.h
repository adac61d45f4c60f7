#pragma once
// The viewers a bench starts get settings and a day's record of their own,
// in a folder emptied before the run and removed after it: every run
// measures the viewer as shipped (recording on), however the prefix's own
// profile was left, and bench bursts do not pile up in it.
#include <windows.h>

#include <filesystem>
#include <system_error>

namespace judgelog::bench {

class 独立资料 {
 public:
  独立资料() {
    wchar_t 临时[MAX_PATH + 1]{};
    GetTempPathW(MAX_PATH + 1, 临时);
    根_ = std::filesystem::path(临时) / L"judgelog-bench-profile";
    std::error_code 码;
    std::filesystem::remove_all(根_, 码);
    for (const wchar_t* 名 : {L"APPDATA", L"LOCALAPPDATA"}) {
      const std::filesystem::path 目录 = 根_ / 名;
      std::filesystem::create_directories(目录, 码);
      SetEnvironmentVariableW(名, 目录.c_str());
    }
  }
  ~独立资料() {
    std::error_code 码;
    std::filesystem::remove_all(根_, 码);
  }
  独立资料(const 独立资料&) = delete;
  独立资料& operator=(const 独立资料&) = delete;

 private:
  std::filesystem::path 根_;
};

}  // namespace judgelog::bench
