#pragma once
// What painting reads of the program's state: the log, the quotes, the pause
// switch, the selection and the find field's count text. Painting only reads.
#include "common/view_state.h"
#include "log/log_model.h"
#include "quote/quote_shared.h"
#include "ui/layout/layout.h"

namespace judgelog {

struct 绘制源 {
  日志模型& 日志;
  行情共享& 行情;
  const 暂停状态& 暂停;
  const 选区状态& 选区;
  const 查找状态& 查找;
  布局 局;  // scaled to the window's DPI
};

}  // namespace judgelog
