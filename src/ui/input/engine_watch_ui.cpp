#include "ui/input/engine_watch_ui.h"

#include "log/title_tail.h"

namespace judgelog {

std::string 看守界面::评估(看守时刻 现在) {
  const 标题尾巴源 源{共享_.引擎.快照(), 选项_.静默限秒};
  const 引擎健康 健康 = 判引擎(源.引擎, 现在, 源.静默限秒).态;
  const bool 变坏 = 健康 != 上次健康_ && (健康 == 引擎健康::断开 || 健康 == 引擎健康::静默);
  上次健康_ = 健康;
  const int64_t 类别 = 共享_.待提醒类别.exchange(0);
  const auto 在前台 = [this] { return 平台_.在前台(); };
  if ((类别 != 0 || 变坏) && 规则_.该提醒({类别, 变坏}, 选项_.提醒类别, 选项_.提醒引擎, 在前台, 现在)) 平台_.提醒();

  const bool 要定时 = 尾巴会随时间变(源);
  if (要定时 != 定时开_) {
    定时开_ = 要定时;
    平台_.设秒定时(要定时);
  }
  std::string 尾 = 拼标题尾巴(源, 现在);
  共享_.尾巴在示.store(!尾.empty());
  return 尾;
}

std::string 看守界面::标题尾巴(看守时刻 现在) {
  已示_ = 评估(现在);
  return 已示_;
}

void 看守界面::检查(看守时刻 现在) {
  if (评估(现在) != 已示_) 效果_.请求重绘();
}

}  // namespace judgelog
