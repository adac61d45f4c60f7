#pragma once
// The members of an inbound message as every reader of messages knows them:
// which key names which field, how keys match, where a text field lands in
// the record, and a JSON number's text as a double.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text.h"
#include "log/inbound_message.h"

namespace judgelog {

enum class 消息字段 : unsigned char {
  无,  // a key the record does not know: its value is skipped
  类型,
  任务id,
  标题,
  片段,
  已开,
  上限,
  品种,
  平台,
  账号,
  缓存地址,
  缓存密码,
  开仓价差,
  方向,
  有开仓价差,
  时间,
  文,
  色,
};

namespace 消息键细节 {
struct 键项 {
  std::string_view 键;
  消息字段 值;
};

inline constexpr 键项 消息键[] = {
    {"类型", 消息字段::类型},         {"任务id", 消息字段::任务id},
    {"标题", 消息字段::标题},         {"片段", 消息字段::片段},
    {"已开", 消息字段::已开},         {"上限", 消息字段::上限},
    {"品种", 消息字段::品种},         {"平台", 消息字段::平台},
    {"账号", 消息字段::账号},         {"缓存地址", 消息字段::缓存地址},
    {"缓存密码", 消息字段::缓存密码}, {"开仓价差", 消息字段::开仓价差},
    {"方向", 消息字段::方向},         {"有开仓价差", 消息字段::有开仓价差},
    {"时间", 消息字段::时间},
};
inline constexpr 键项 片段键[] = {{"文", 消息字段::文}, {"色", 消息字段::色}};

// Keys are a few bytes long: a byte loop beats a call into the C runtime's
// memcmp, which string_view equality makes for every key of the same length
// (a dozen per line, and slow under Wine).
inline bool 同字节(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

inline bool 同字母不计大小写(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ASCII小写(a[i]) != ASCII小写(b[i])) return false;
  }
  return true;
}

// Exact match first, then without regard to letter case. The keys' only
// letters are ASCII, and no other code point folds to them except the Kelvin
// sign and long s, which fold to k and s: ASCII folding is exact here.
template <size_t N>
消息字段 查键(const 键项 (&表)[N], std::string_view 键) {
  for (const auto& e : 表)
    if (同字节(e.键, 键)) return e.值;
  for (const auto& e : 表)
    if (同字母不计大小写(e.键, 键)) return e.值;
  return 消息字段::无;
}

}  // namespace 消息键细节

// The field a key names at the message's top level, or inside a segment.
// Inline: a line has a dozen keys, and the decoder's loop is the hot path.
inline 消息字段 查消息键(std::string_view 键) { return 消息键细节::查键(消息键细节::消息键, 键); }
inline 消息字段 查片段键(std::string_view 键) { return 消息键细节::查键(消息键细节::片段键, 键); }

// Whether the field's value is a JSON string.
bool 是文本字段(消息字段 f);

// The record's member for a top-level text field; null for any other field
// (a segment's texts are the caller's to place).
std::string* 消息文本位(入站消息& m, 消息字段 f);

// A JSON number's text (grammar already checked by the reader) to a double,
// correctly rounded. False when a double cannot hold it; a value too small
// for the smallest double becomes 0 (with its sign), as it rounds there.
bool 读JSON数(std::string_view 文, double& 出);

}  // namespace judgelog
