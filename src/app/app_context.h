#pragma once
// The program's shared state, made once at start-up; tests make their own.
#include "common/repaint.h"
#include "common/text_measurer.h"
#include "common/view_state.h"
#include "log/log_model.h"
#include "quote/quote_shared.h"

namespace judgelog {

struct 应用上下文 {
  应用上下文(窗口信使& 信使, 文本测量器* 测量) : 重绘(信使), 行情(重绘), 测量器(测量) {}
  应用上下文(const 应用上下文&) = delete;
  应用上下文& operator=(const 应用上下文&) = delete;

  重绘请求器 重绘;
  日志模型 日志;
  行情共享 行情;
  轮询控制 轮询;
  客户区尺寸 区;
  暂停状态 暂停;
  选区状态 选区;
  查找状态 查找;
  bool 置顶 = false;   // "窗口置顶": off at start, not remembered
  文本测量器* 测量器;  // may be null: no measuring context
};

}  // namespace judgelog
