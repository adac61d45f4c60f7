#include "sim/engine_messages.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "common/text.h"
#include "sim/json_buffer.h"

namespace judgelog::sim {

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
  JSON缓冲 缓冲;
  rapidjson::Writer<JSON缓冲> w(缓冲);
  文档.Accept(w);
  出.字节.assign(缓冲.GetString(), 缓冲.GetSize());
  return 出;
}

}  // namespace judgelog::sim
