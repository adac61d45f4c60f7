#include "support/display_dpi_win.h"

namespace judgelog::e2e {
namespace {

constexpr const wchar_t* 桌面键 = L"Control Panel\\Desktop";
constexpr const wchar_t* 值名 = L"LogPixels";

}  // namespace

临时显示DPI::临时显示DPI(DWORD dpi) {
  DWORD 值 = 0;
  DWORD 长 = sizeof 值;
  if (RegGetValueW(HKEY_CURRENT_USER, 桌面键, 值名, RRF_RT_REG_DWORD, nullptr, &值, &长) == ERROR_SUCCESS) 原值_ = 值;
  已设_ = RegSetKeyValueW(HKEY_CURRENT_USER, 桌面键, 值名, REG_DWORD, &dpi, sizeof dpi) == ERROR_SUCCESS;
}

临时显示DPI::~临时显示DPI() {
  if (!已设_) return;
  if (原值_) {
    const DWORD 值 = *原值_;
    RegSetKeyValueW(HKEY_CURRENT_USER, 桌面键, 值名, REG_DWORD, &值, sizeof 值);
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, 桌面键, 值名);
  }
}

}  // namespace judgelog::e2e
