#include "sim/engine_messages.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>

#include "common/text.h"

namespace judgelog::sim {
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

std::string 编码消息(const 入站消息& m) {
  rapidjson::StringBuffer 缓冲;
  写器 w(缓冲);
  w.StartObject();
  写文(w, "类型", m.LeiXing);
  写文(w, "任务id", m.RenWuID);
  if (m.LeiXing == "行") {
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
  return std::string(缓冲.GetString(), 缓冲.GetSize());
}

回放行 整理回放行(std::string_view 原行) {
  回放行 出;
  if (修剪(原行).empty()) {
    出.空行 = true;
    return 出;
  }
  出.字节.assign(原行);
  // Most recorded lines carry no delay; they need no parsing at all.
  if (原行.find(延迟键) == std::string_view::npos) return 出;

  rapidjson::Document 文档;
  文档.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(原行.data(), 原行.size());
  if (文档.HasParseError() || !文档.IsObject()) return 出;
  bool 有 = false;
  for (auto it = 文档.MemberBegin(); it != 文档.MemberEnd();) {
    const std::string_view 键(it->name.GetString(), it->name.GetStringLength());
    if (键 != 延迟键) {
      ++it;
      continue;
    }
    有 = true;
    // A key given twice counts with its later value, as in the viewer.
    出.延迟毫秒.reset();
    if (it->value.IsNumber() && it->value.GetDouble() >= 0) 出.延迟毫秒 = it->value.GetDouble();
    it = 文档.EraseMember(it);
  }
  if (!有) return 出;  // the text was inside a value, not a member of the line
  rapidjson::StringBuffer 缓冲;
  写器 w(缓冲);
  文档.Accept(w);
  出.字节.assign(缓冲.GetString(), 缓冲.GetSize());
  return 出;
}

}  // namespace judgelog::sim
