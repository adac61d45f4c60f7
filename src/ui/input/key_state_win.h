#pragma once
// Whether Ctrl or Shift is down for the message being handled (the thread's
// key state, which follows the input queue).
#include <windows.h>

namespace judgelog {

inline bool 按下Ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
inline bool 按下Shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

}  // namespace judgelog
