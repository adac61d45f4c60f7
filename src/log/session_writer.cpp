#include "log/session_writer.h"

#include "common/text.h"
#include "log/inbound_message.h"
#include "log/log_model.h"
#include "log/message_encoder.h"
#include "log/title.h"

namespace judgelog {

会话稿 取会话稿(const 日志状态& 态) {
  会话稿 稿;
  稿.任务.任务id = 态.当前任务id;
  稿.任务.标题 = 态.任务标题;
  稿.状态尾巴 = 态.活.状态尾巴;
  稿.行.reserve(static_cast<size_t>(态.活.环数));
  for (int64_t k = 0; k < 态.活.环数; ++k) 稿.行.push_back(态.取行(k));
  return 稿;
}

std::string 写会话(const 会话稿& 稿) {
  std::string 出;
  auto 写 = [&出](const 入站消息& m) {
    出 += 编码消息(m);
    出 += '\n';
  };
  const 会话任务& 任 = 稿.任务;
  入站消息 上下文;
  上下文.LeiXing = "上下文";
  上下文.RenWuID = 任.任务id;
  上下文.BiaoTi = 任.标题;
  上下文.PinZhong = 任.品种;
  上下文.FangXiang = 任.方向;
  上下文.YouKaiCang = 任.有开仓价差;
  上下文.KaiCangJiaCha = 任.开仓价差;
  写(上下文);

  if (!稿.状态尾巴.empty()) {
    const 状态值 值 = 拆状态尾巴(稿.状态尾巴);
    入站消息 状态;
    状态.LeiXing = "状态";
    状态.RenWuID = 任.任务id;
    状态.YiKai = 值.已开;
    状态.ShangXian = 值.上限;
    写(状态);
  }

  入站消息 行;
  行.LeiXing = "行";
  行.RenWuID = 任.任务id;
  for (const 行指针& l : 稿.行) {
    if (!l) continue;
    行.ShiJian = l->时间;
    行.PianDuan.clear();
    for (const 日志片段 段 : l->片段()) 行.PianDuan.push_back({转窄(段.码()), 色转文(段.色())});
    写(行);
  }
  return 出;
}

}  // namespace judgelog
