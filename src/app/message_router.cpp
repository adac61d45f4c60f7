#include "app/message_router.h"

#include <algorithm>
#include <span>

#include "app/app_context.h"
#include "common/per_thread.h"
#include "log/line_limits.h"
#include "log/line_time.h"
#include "log/record_line.h"

namespace judgelog {

namespace {

// Whether the live line keeps the whole text, so the category its text earns
// there is the record's too.
bool 文全留(const 消息解码器& 解码器) {
  size_t n = 0;
  for (const 片段文域& d : 解码器.片段文()) n += d.字节;
  return n <= 每行字节上限;
}

}  // namespace

备果 备消息(应用上下文& 应用, 消息解码器& 解码器, std::string_view 行, 备好行& 出, 记录批* 录) {
  if (!解码器.解码(行)) return 备果::坏;
  // The moment it was read, taken once: the line shows it (unless it carries
  // its own time) and the record keeps the same. A batch's messages came in
  // one read and share the time of its first.
  const int64_t 读时刻 = 录 != nullptr && !录->条.empty() ? 录->条.front().毫秒 : 现在毫秒();
  const 入站消息& m = 解码器.记录();
  if (m.LeiXing != "行") {
    if (录 != nullptr) 备记录(*录, 解码器, 读时刻);
    return 备果::他;
  }
  const bool 存 = 备行(应用, 解码器, 出, 读时刻);
  if (录 != nullptr) 备记录(*录, 解码器, 读时刻, 存 && 文全留(解码器) ? &出.类 : nullptr);
  return 存 ? 备果::行 : 备果::略;
}

// Every type but "行". Routed by the exact bytes of 类型: no trimming, no case folding.
void 路由其他(应用上下文& 应用, const 入站消息& 消息) {
  const std::string_view 类型 = 消息.LeiXing;
  if (类型 == "上下文") {
    处理上下文消息(应用, 消息);
  } else if (类型 == "清空") {
    处理清空消息(应用);
  } else if (类型 == "状态") {
    处理状态消息(应用, 消息);
  } else if (类型 == "关闭") {
    应用.重绘.信使().投递关闭();
  }
}

记录批* 在录批(应用上下文& 应用, 记录批& 录) { return 应用.记录 != nullptr && 应用.记录->在录() ? &录 : nullptr; }

void 处理消息(应用上下文& 应用, std::string_view 行) {
  static 每线程<单条草稿> 草稿们;
  单条草稿& 草 = 草稿们.取();
  消息解码器& 解码器 = 草.解码器;
  记录批& 录 = 草.批;
  录.清空();
  备好行 备;
  const 备果 果 = 备消息(应用, 解码器, 行, 备, 在录批(应用, 录));
  if (果 == 备果::坏) return;
  // The pipe thread only copies the record lines for the day's record.
  if (!录.条.empty()) 应用.记录->收批(录);
  if (果 == 备果::行) {
    存行(应用, std::span<备好行>(&备, 1));
  } else if (果 == 备果::他) {
    路由其他(应用, 解码器.消息());
  }
}

void 分批存行(应用上下文& 应用, std::span<备好行> 行们) {
  for (size_t 起 = 0; 起 < 行们.size(); 起 += 批上限) {
    存行(应用, 行们.subspan(起, std::min(批上限, 行们.size() - 起)));
  }
}

void 消息批::处理(应用上下文& 应用, std::string_view 行) {
  if (数_ == 待_.size()) 待_.emplace_back();
  switch (备消息(应用, 解码器_, 行, 待_[数_], 在录批(应用, 录_))) {
    case 备果::行:
      if (++数_ >= 批上限) 提交(应用);
      break;
    case 备果::他:
      提交(应用);
      路由其他(应用, 解码器_.消息());
      break;
    case 备果::坏:
    case 备果::略:
      break;
  }
}

void 消息批::交记录(应用上下文& 应用) {
  if (录_.条.empty()) return;
  if (应用.记录 != nullptr) 应用.记录->收批(录_);
  录_.清空();
}

void 消息批::提交(应用上下文& 应用) {
  交记录(应用);
  if (数_ == 0) return;
  存行(应用, std::span<备好行>(待_.data(), 数_));
  数_ = 0;
}

}  // namespace judgelog
