// The status message: the engine's open count and limit in the title.
#include "app/app_context.h"
#include "app/handlers.h"
#include "common/text.h"
#include "log/inbound_message.h"
#include "log/title.h"

namespace judgelog {

void 处理状态消息(应用上下文& 应用, const 入站消息& 消息) {
  std::string 标题;
  {
    auto 态 = 应用.日志.访问();
    if (态->是他任务(消息.RenWuID)) return;
    // A status naming neither keeps the text shown before.
    if (std::string 尾 = 拼状态尾巴(消息.YiKai, 修剪(消息.ShangXian)); !尾.empty()) 态->活.状态尾巴 = std::move(尾);
    标题 = 拼标题(*态);
  }
  设标题(应用.日志, 应用.重绘, std::move(标题));
}

}  // namespace judgelog
