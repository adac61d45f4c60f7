#pragma once
// Puts a copy on the clipboard: Unicode text, lines joined by "\r\n", and the
// same lines as HTML with each piece in its colour.
#include <windows.h>

#include "ui/input/clipboard_text.h"

namespace judgelog {

// True when the clipboard now holds the text. An empty text, or one that
// cannot reach the window system (a zero byte), leaves the clipboard alone.
// A busy clipboard is tried three times, 20 ms apart.
bool 复制到剪贴板(HWND 窗口, const 复制稿& 稿);

}  // namespace judgelog
