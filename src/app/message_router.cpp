#include "app/message_router.h"

#include "app/app_context.h"
#include "app/handlers.h"
#include "log/inbound_message.h"

namespace judgelog {

void 处理消息(应用上下文& 应用, std::string_view 行) {
  // One decoder per thread (in the program, the pipe thread's), reused
  // from line to line so that decoding does not allocate per line.
  thread_local 消息解码器 解码器;
  if (!解码器.解码(行)) return;  // undecodable: dropped without trace
  const 入站消息& 消息 = 解码器.消息();
  // Routed by the exact bytes of 类型: no trimming, no case folding.
  const std::string_view 类型 = 消息.LeiXing;
  if (类型 == "行") {
    处理行消息(应用, 消息);
  } else if (类型 == "上下文") {
    处理上下文消息(应用, 消息);
  } else if (类型 == "清空") {
    处理清空消息(应用);
  } else if (类型 == "状态") {
    处理状态消息(应用, 消息);
  } else if (类型 == "关闭") {
    应用.重绘.信使().投递关闭();
  }
}

}  // namespace judgelog
