#pragma once
#include <windows.h>

namespace judgelog {

// The window icon from the drawn pixels; null when CreateIcon fails. It is
// the class icon for the life of the process and never destroyed.
HICON 造窗口图标();

}  // namespace judgelog
