#include "app/message_router.h"

#include <span>

#include "app/app_context.h"

namespace judgelog {
namespace {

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

// Hands a decoded message's bytes to the day's record; the pipe thread only
// copies them. The moment it was read is the one its line shows: read once,
// so the record and the live view never differ by a clock tick.
int64_t 记录(应用上下文& 应用, std::string_view 行) {
  const int64_t 读时刻 = 墙钟毫秒();
  if (应用.记录 != nullptr) 应用.记录->收(行, 读时刻);
  return 读时刻;
}

}  // namespace

void 处理消息(应用上下文& 应用, std::string_view 行) {
  // One decoder per thread, reused from line to line so that decoding does
  // not allocate per line.
  thread_local 消息解码器 解码器;
  if (!解码器.解码(行)) return;  // undecodable: dropped without trace
  const int64_t 读时刻 = 记录(应用, 行);
  if (解码器.记录().LeiXing == "行") {
    处理行消息(应用, 解码器, 读时刻);
  } else {
    路由其他(应用, 解码器.消息());
  }
}

void 消息批::处理(应用上下文& 应用, std::string_view 行) {
  if (!解码器_.解码(行)) return;  // undecodable: dropped without trace
  // The lines of one read share the moment it was read, in the record and live.
  const int64_t 读时刻 = 录_.条.empty() ? 墙钟毫秒() : 录_.条.front().毫秒;
  if (应用.记录 != nullptr && 应用.记录->在录()) {
    录_.条.push_back({录_.字节.size(), 行.size(), 读时刻});
    录_.字节.append(行);
  }
  if (解码器_.记录().LeiXing != "行") {
    提交(应用);
    路由其他(应用, 解码器_.消息());
    return;
  }
  if (数_ == 待_.size()) 待_.emplace_back();
  if (备行(应用, 解码器_, 待_[数_], 读时刻)) ++数_;
  if (数_ >= 批上限) 提交(应用);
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
