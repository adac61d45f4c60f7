// The context and clear messages: task switching with archives, the task
// title, and what the quote feed needs of the new task.
#include "app/app_context.h"
#include "app/handlers.h"
#include "common/text.h"
#include "log/inbound_message.h"
#include "log/title.h"
#include "ui/layout/layout.h"

namespace judgelog {

void 处理上下文消息(应用上下文& 应用, const 入站消息& 消息) {
  const std::string id = 修剪串(消息.RenWuID);
  std::string 标题;
  {
    auto 态 = 应用.日志.访问();
    态->切换任务(id, 可视行数(应用.区));
    态->任务标题 = 修剪串(消息.BiaoTi);
    标题 = 拼标题(*态);
  }
  应用.行情.设行情目标(消息.PinZhong, 消息.PingTai, 消息.ZhangHao, 消息.HuanCunURL, 消息.HuanCunMi);
  应用.行情.设任务开仓(消息.FangXiang, 消息.YouKaiCang, 消息.KaiCangJiaCha);
  设标题(应用.日志, 应用.重绘, std::move(标题));
  应用.重绘.请求重绘();
}

void 处理清空消息(应用上下文& 应用) {
  应用.日志.访问()->清空日志();
  应用.重绘.请求重绘();
}

}  // namespace judgelog
