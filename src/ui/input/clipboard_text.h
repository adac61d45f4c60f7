#pragma once
// What a copy puts on the clipboard: the lines as coloured pieces, the plain
// text (lines joined by "\r\n") and the same lines as an HTML fragment in the
// clipboard's HTML layout, so a rich editor keeps each piece's colour.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/input/selection.h"

namespace judgelog {

struct 复制稿 {
  std::vector<std::vector<色段>> 行;
};

// Lines joined by "\r\n", pieces joined without separators; UTF-8.
std::string 稿文本(const 复制稿& 稿);

// Background behind the copied lines in the HTML form: the log view's own, so
// light text colours stay readable when pasted.
inline constexpr uint32_t 复制背景色 = 0x1B1B1B;

// The HTML clipboard layout: a header with byte offsets of the document and
// the fragment, then the document; UTF-8.
std::string 拼HTML剪贴板(const 复制稿& 稿, uint32_t 背景色 = 复制背景色);

}  // namespace judgelog
