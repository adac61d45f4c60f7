#include "log/record_line.h"

#include <vector>

#include "common/per_thread.h"
#include "log/message_encoder.h"

namespace judgelog {

bool 备记录(记录批& 批, const 消息解码器& 解码器, int64_t 读时刻, const 文类型* 文) {
  const 入站消息& m = 解码器.记录();
  // The segments' texts stay in the decoder's buffers: nothing is copied out.
  static 每线程<std::vector<std::string_view>> 文们们;
  std::vector<std::string_view>& 文们 = 文们们.取();
  文们.clear();
  记录种类 种 = 记录种类::行;
  文类型 类{};
  const std::string_view 类型 = m.LeiXing;
  if (类型 == "行") {
    for (const 片段文域& d : 解码器.片段文()) 文们.push_back(解码器.文字节(d));
    if (文 != nullptr) {
      类 = *文;
    } else {
      static 每线程<std::string> 合文们;
      std::string& 合文 = 合文们.取();
      合文.clear();
      for (const std::string_view t : 文们) 合文 += t;
      类 = 看文类型(合文);
    }
  } else if (类型 == "上下文") {
    种 = 记录种类::上下文;
  } else if (类型 == "清空") {
    种 = 记录种类::清空;
  } else if (类型 == "状态") {
    种 = 记录种类::状态;
  } else {
    return false;
  }
  const size_t 起 = 批.字节.size();
  记录位置 位;
  if (种 == 记录种类::上下文 && !m.HuanCunMi.empty()) {
    // The cache password never reaches the disk.
    static 每线程<入站消息> 副本们;
    入站消息& 副本 = 副本们.取();
    副本 = m;
    副本.HuanCunMi.clear();
    编码消息到(批.字节, 副本, {}, &位);
  } else {
    编码消息到(批.字节, m, {读时刻, -1}, &位, 文们);
  }
  // Filled where it is kept, not copied there from a local: one copy fewer per message.
  记录批::条目& e = 批.条.emplace_back();
  e.起 = 起;
  e.长 = 批.字节.size() - 起;
  e.毫秒 = 读时刻;
  e.种 = 种;
  e.任务起 = 位.任务起;
  e.任务长 = 位.任务长;
  e.类处 = 位.类处;
  e.文 = 类;
  return true;
}

void 写记录行(std::string& 出, std::string_view 行, const 记录批::条目& e, std::string_view 任务, int64_t 类) {
  出.append(行.substr(0, e.任务起));
  出.append(任务);
  if (e.种 == 记录种类::行) {
    出.append(行.substr(e.任务起 + e.任务长, e.类处 - e.任务起 - e.任务长));
    加类员(出, 类);
    出.append(行.substr(e.类处));
  } else {
    出.append(行.substr(e.任务起 + e.任务长));
  }
  出 += '\n';
}

}  // namespace judgelog
