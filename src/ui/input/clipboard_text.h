#pragma once
// What a copy puts on the clipboard: the lines as coloured pieces, the plain
// text (lines joined by "\r\n") and the same lines as an HTML fragment in the
// clipboard's HTML layout, so a rich editor keeps each piece's colour.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/input/selection.h"
#include "ui/paint/surface.h"

namespace judgelog {

struct 复制稿 {
  std::vector<std::vector<色段>> 行;
};

// Lines joined by "\r\n", pieces joined without separators; UTF-8.
std::string 稿文本(const 复制稿& 稿);

// The HTML clipboard layout: a header with byte offsets of the document and
// the fragment, then the document; UTF-8. The background behind the copied
// lines is the log view's own, so light text colours stay readable when
// pasted.
std::string 拼HTML剪贴板(const 复制稿& 稿, uint32_t 底色 = 背景色);

}  // namespace judgelog
