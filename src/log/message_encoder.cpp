#include "log/message_encoder.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>

#include "log/line_time.h"

namespace judgelog {
namespace {

using 写器 = rapidjson::Writer<rapidjson::StringBuffer>;

void 写文(写器& w, std::string_view 键, std::string_view 值) {
  w.Key(键.data(), static_cast<rapidjson::SizeType>(键.size()));
  w.String(值.data(), static_cast<rapidjson::SizeType>(值.size()));
}

// Whole numbers go out without a fraction, as the engine writes counts; a
// value JSON cannot hold is left out, so the viewer sees its default.
void 写数(写器& w, std::string_view 键, double 值) {
  if (!std::isfinite(值)) return;
  w.Key(键.data(), static_cast<rapidjson::SizeType>(键.size()));
  if (值 == std::trunc(值) && std::fabs(值) < 9.0e15)
    w.Int64(static_cast<int64_t>(值));
  else
    w.Double(值);
}

}  // namespace

std::string 编码消息(const 入站消息& m) { return 编码消息(m, {}); }

std::string 编码消息(const 入站消息& m, const 记录附注& 附注) {
  std::string 出;
  编码消息到(出, m, 附注);
  return 出;
}

void 编码消息到(std::string& 出, const 入站消息& m, const 记录附注& 附注) {
  // Kept from message to message: the recorder encodes every one.
  thread_local rapidjson::StringBuffer 缓冲;
  缓冲.Clear();
  写器 w(缓冲);
  w.StartObject();
  写文(w, "类型", m.LeiXing);
  写文(w, "任务id", m.RenWuID);
  if (m.LeiXing == "行") {
    // The message's own time, else the moment it was read, when the caller gives one.
    if (const int64_t 时 = 行时刻(m, 附注.读时刻); 时 != 无行时间) 写文(w, "时间", 行时间全文(时));
    if (附注.类 >= 0) {
      w.Key("类");
      w.Int64(附注.类);
    }
    w.Key("片段");
    w.StartArray();
    for (const auto& 段 : m.PianDuan) {
      w.StartObject();
      写文(w, "文", 段.Wen);
      写文(w, "色", 段.Se);
      w.EndObject();
    }
    w.EndArray();
  } else if (m.LeiXing == "上下文") {
    写文(w, "标题", m.BiaoTi);
    写文(w, "品种", m.PinZhong);
    写文(w, "平台", m.PingTai);
    写文(w, "账号", m.ZhangHao);
    if (!m.HuanCunURL.empty()) 写文(w, "缓存地址", m.HuanCunURL);
    if (!m.HuanCunMi.empty()) 写文(w, "缓存密码", m.HuanCunMi);
    写数(w, "开仓价差", m.KaiCangJiaCha);
    写文(w, "方向", m.FangXiang);
    w.Key("有开仓价差");
    w.Bool(m.YouKaiCang);
  } else if (m.LeiXing == "状态") {
    写数(w, "已开", m.YiKai);
    写文(w, "上限", m.ShangXian);
  }
  w.EndObject();
  出.append(缓冲.GetString(), 缓冲.GetSize());
}

std::string 串内文(std::string_view 文) {
  rapidjson::StringBuffer 缓冲;
  写器 w(缓冲);
  w.String(文.data(), static_cast<rapidjson::SizeType>(文.size()));
  const std::string_view 全(缓冲.GetString(), 缓冲.GetSize());
  return std::string(全.substr(1, 全.size() - 2));
}

}  // namespace judgelog
