#pragma once
// What the viewer remembers between runs, and its file text: one "key=value"
// line per setting. Reading never fails: a value that is missing, damaged or
// out of range gives that setting's default, and keys this build does not
// know are kept and written back as they were.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini_text.h"
#include "common/ui_state.h"
#include "ui/layout/window_placement.h"

namespace judgelog {

// The defaults are those of a fresh viewer.
struct 设置 {
  窗口选项 选项;               // always on top, last save folder, and the other window choices
  std::optional<窗口框> 窗口;  // the outer frame at the last exit, screen pixels; none: the opening place
  int64_t 轮询间隔毫秒 = 50;   // one of the quote menu's choices
  int64_t 每类上限 = 50;       // one of the log menu's choices
  std::vector<ini项> 其他项;   // keys this build does not know, in file order
};

// A frame no smaller than this is kept; a smaller one is taken for damage.
inline constexpr int32_t 记住框最小边 = 100;
// Coordinates and sides past this are taken for damage too.
inline constexpr int32_t 记住框最大值 = 1'000'000;

// Unknown keys past this many are dropped, leaving room for the known ones
// within the entries a file is read to.
inline constexpr size_t 最多未知项 = ini最多项 - 32;

// The settings in a file's text.
设置 读设置(std::string_view 文);

// The text of a settings file: the known keys in a fixed order (the frame
// only when there is one), then the unknown ones.
std::string 写设置(const 设置& 值);

}  // namespace judgelog
