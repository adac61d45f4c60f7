#pragma once
// The display DPI of the Wine prefix for the programs started while an
// object of this type lives. Wine reads HKCU\Control Panel\Desktop LogPixels
// when a process starts, so a viewer started under it keeps that DPI after
// the value is put back; programs already running keep theirs.
#include <windows.h>

#include <optional>

namespace judgelog::e2e {

class 临时显示DPI {
 public:
  explicit 临时显示DPI(DWORD dpi);
  ~临时显示DPI();  // puts back the earlier value, or removes it
  临时显示DPI(const 临时显示DPI&) = delete;
  临时显示DPI& operator=(const 临时显示DPI&) = delete;

  bool 已设() const { return 已设_; }

 private:
  std::optional<DWORD> 原值_;
  bool 已设_ = false;
};

}  // namespace judgelog::e2e
