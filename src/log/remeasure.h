#pragma once
// Keeping the measured widths of stored lines valid when the measuring font
// changes (the window moved to a display of another DPI): lines are measured
// again with the new font, so selection and drawing stay exact.
#include <cstddef>

#include "log/log_line.h"

namespace judgelog {

class 日志模型;

// True when the line's widths belong to the measurer's current font.
inline bool 量度有效(const 日志行& 行, const 文本测量器* 测量器) { return 行.字体代 == 字体代(测量器); }

// Measures again every line of the ring and the task archives whose widths
// are out of date, outside the log lock, and puts the new lines in place of
// the old ones (a line shared by the ring and an archive stays shared).
// Returns how many lines were measured again.
size_t 重测全部行(日志模型& 模型, 文本测量器* 测量器);

}  // namespace judgelog
