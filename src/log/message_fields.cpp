#include "log/message_fields.h"

#include <algorithm>
#include <charconv>

namespace judgelog {

bool 是文本字段(消息字段 f) {
  switch (f) {
    case 消息字段::类型:
    case 消息字段::任务id:
    case 消息字段::标题:
    case 消息字段::上限:
    case 消息字段::品种:
    case 消息字段::平台:
    case 消息字段::账号:
    case 消息字段::缓存地址:
    case 消息字段::缓存密码:
    case 消息字段::方向:
    case 消息字段::文:
    case 消息字段::色:
      return true;
    default:
      return false;
  }
}

bool 读JSON数(std::string_view 文, double& 出) {
  const auto r = std::from_chars(文.data(), 文.data() + 文.size(), 出);
  if (r.ec == std::errc()) return r.ptr == 文.data() + 文.size();
  if (r.ec != std::errc::result_out_of_range) return false;
  // Out of range: too large or too small? The decimal exponent's sign tells.
  size_t i = 文.starts_with('-') ? 1 : 0;
  const bool 负 = i == 1;
  long 量级 = 0;  // position of the first non-zero digit relative to the point
  bool 见非零 = false;
  for (; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) {
    if (文[i] != '0') 见非零 = true;
    if (见非零) ++量级;
  }
  if (i < 文.size() && 文[i] == '.') {
    for (++i; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) {
      if (见非零) continue;
      if (文[i] != '0')
        见非零 = true;
      else
        --量级;
    }
  }
  long 指数 = 0;
  if (i < 文.size() && (文[i] == 'e' || 文[i] == 'E')) {
    ++i;
    const bool 指负 = i < 文.size() && 文[i] == '-';
    if (i < 文.size() && (文[i] == '-' || 文[i] == '+')) ++i;
    for (; i < 文.size() && 文[i] >= '0' && 文[i] <= '9'; ++i) 指数 = std::min(指数 * 10 + (文[i] - '0'), 100000L);
    if (指负) 指数 = -指数;
  }
  if (量级 + 指数 > 0) return false;  // beyond the largest double
  出 = 负 ? -0.0 : 0.0;
  return true;
}

std::string* 消息文本位(入站消息& m, 消息字段 f) {
  switch (f) {
    case 消息字段::类型:
      return &m.LeiXing;
    case 消息字段::任务id:
      return &m.RenWuID;
    case 消息字段::标题:
      return &m.BiaoTi;
    case 消息字段::上限:
      return &m.ShangXian;
    case 消息字段::品种:
      return &m.PinZhong;
    case 消息字段::平台:
      return &m.PingTai;
    case 消息字段::账号:
      return &m.ZhangHao;
    case 消息字段::缓存地址:
      return &m.HuanCunURL;
    case 消息字段::缓存密码:
      return &m.HuanCunMi;
    case 消息字段::方向:
      return &m.FangXiang;
    default:
      return nullptr;
  }
}

}  // namespace judgelog
