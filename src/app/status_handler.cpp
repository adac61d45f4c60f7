// The status message: the engine's open count and limit in the title.
#include <string>

#include "app/app_context.h"
#include "app/handlers.h"
#include "common/per_thread.h"
#include "common/text.h"
#include "log/inbound_message.h"
#include "log/title.h"

namespace judgelog {

void 处理状态消息(应用上下文& 应用, const 入站消息& 消息) {
  // Storage kept from message to message: the engine may send a status per
  // decision, and a burst of them then allocates nothing.
  static 每线程<std::string> 尾们;
  std::string& 尾 = 尾们.取();
  拼状态尾巴到(尾, 消息.YiKai, 修剪(消息.ShangXian));
  {
    auto 态 = 应用.日志.访问();
    if (态->是他任务(消息.RenWuID)) return;
    // A status naming neither keeps the text shown before.
    if (!尾.empty()) 态->活.状态尾巴 = 尾;
    // The status shows only in the title: an unchanged title needs no repaint.
    if (!更新待设标题(*态)) return;
  }
  应用.重绘.请求重绘();
}

}  // namespace judgelog
