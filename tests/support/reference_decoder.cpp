// The message decoder as it was before it read lines in one pass: RapidJSON's
// SAX reader over a prepared copy of the line. Kept only as the reference
// that the product's decoder must agree with, line for line.
#include "support/reference_decoder.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "common/text.h"
#include "common/utf8_valid.h"
#include "log/message_fields.h"
#include "support/reference_json_prescan.h"

namespace judgelog::test {
namespace {

// Stores a JSON string's bytes; every byte that is not part of valid UTF-8
// becomes U+FFFD on its own, so the record holds valid UTF-8 only.
void 存文本(std::string& 出, const char* str, size_t n) {
  const std::string_view 文(str, n);
  const auto* s = reinterpret_cast<const unsigned char*>(str);
  // Almost every text is valid: check it whole first, then copy it at once.
  size_t i = 有效UTF8长(文);
  if (i == n) {
    出.assign(str, n);
    return;
  }
  出.assign(str, i);
  while (i < n) {
    if (s[i] < 0x80) {
      出.push_back(static_cast<char>(s[i++]));
      continue;
    }
    const size_t len = 有效序列长(文, i);
    if (len == 0) {
      出.append("\xEF\xBF\xBD");
      ++i;
    } else {
      出.append(str + i, len);
      i += len;
    }
  }
}

// The old decoder knew no "时间": its value was skipped as any unknown key's.
using 字段 = 消息字段;

}  // namespace

// Segments kept for reuse between lines. A real line has a handful; the
// storage of a line with more is released, so that one huge line does not
// pin its memory in the pipe thread for good.
constexpr size_t 留用片段上限 = 64;

// The SAX handler: a small state machine over where in the record the reader is.
struct 参照解码器::内部 {
  enum class 处 : unsigned char { 根, 消息, 片段组, 片段 };

  rapidjson::Reader 读者;
  入站消息* 消息 = nullptr;
  std::vector<入站片段> 备用;  // segments of earlier lines, kept for their storage
  // Segments of this line so far. The record's segments stay in place from
  // line to line and are filled again (moving a short text is a library
  // call per text); those left over go to 备用 when the line is done.
  size_t 已用片段 = 0;
  入站片段 弃片段;  // takes the fields of segments past the limit
  bool 在弃片段 = false;
  std::string 副本;          // the line as the reader sees it, parsed in place
  std::vector<size_t> 数位;  // where each number of the line starts
  size_t 下个数 = 0;
  std::string_view 原行;
  处 在 = 处::根;
  字段 待值 = 字段::无;  // the field whose value comes next
  int 深度 = 0;
  int 跳过深度 = 0;  // > 0 while inside a value under an unknown key

  void 重置(入站消息& m) {
    消息 = &m;
    if (m.PianDuan.size() + 备用.size() > 留用片段上限) {
      // A line of very many segments: let its storage go instead of keeping it.
      m.PianDuan = {};
      备用 = {};
    }
    已用片段 = 0;
    m.LeiXing.clear(), m.RenWuID.clear(), m.BiaoTi.clear(), m.ShangXian.clear();
    m.PinZhong.clear(), m.PingTai.clear(), m.ZhangHao.clear(), m.HuanCunURL.clear();
    m.HuanCunMi.clear(), m.FangXiang.clear();
    m.YiKai = 0, m.KaiCangJiaCha = 0, m.YouKaiCang = false;
    在 = 处::根, 待值 = 字段::无, 深度 = 0, 跳过深度 = 0;
    在弃片段 = false, 下个数 = 0;
  }

  std::string* 文本位(字段 f) {
    if (f == 字段::文) return 在弃片段 ? &弃片段.Wen : &消息->PianDuan[已用片段 - 1].Wen;
    if (f == 字段::色) return 在弃片段 ? &弃片段.Se : &消息->PianDuan[已用片段 - 1].Se;
    return 消息文本位(*消息, f);
  }

  void 新片段() {
    // Past the limit a segment is still read and type-checked, but not kept.
    在弃片段 = 已用片段 >= 每行片段上限;
    if (在弃片段) return;
    std::vector<入站片段>& 段们 = 消息->PianDuan;
    if (已用片段 == 段们.size()) {
      if (备用.empty()) {
        段们.emplace_back();
      } else {
        段们.push_back(std::move(备用.back()));
        备用.pop_back();
      }
    }
    入站片段& 段 = 段们[已用片段++];
    段.Wen.clear();
    段.Se.clear();
  }

  // The line is read: the record keeps exactly its own segments.
  void 收尾() {
    std::vector<入站片段>& 段们 = 消息->PianDuan;
    while (段们.size() > 已用片段) {
      备用.push_back(std::move(段们.back()));
      段们.pop_back();
    }
  }

  // A scalar value arrived. 种 says which kind for the type checks.
  enum class 种 : unsigned char { 空, 真假, 数, 文 };

  bool 标量(种 k, bool b, const char* s, size_t n) {
    if (跳过深度 > 0) return true;
    switch (在) {
      case 处::根:
        return k == 种::空;  // a bare null is the empty record; any other scalar fails
      case 处::片段组:
        if (k != 种::空) return false;  // an element must be a segment object
        新片段();                       // null: a segment whose fields stay empty
        return true;
      case 处::消息:
      case 处::片段: {
        const 字段 f = 待值;
        待值 = 字段::无;
        if (f == 字段::无) return true;
        if (是文本字段(f)) {
          std::string* t = 文本位(f);
          if (k == 种::空) return t->clear(), true;
          if (k != 种::文) return false;
          存文本(*t, s, n);
          return true;
        }
        if (f == 字段::已开 || f == 字段::开仓价差) {
          double& x = f == 字段::已开 ? 消息->YiKai : 消息->KaiCangJiaCha;
          if (k == 种::空) return x = 0, true;
          return k == 种::数 && 读JSON数(std::string_view(s, n), x);
        }
        if (f == 字段::有开仓价差) {
          if (k == 种::空) return 消息->YouKaiCang = false, true;
          if (k != 种::真假) return false;
          消息->YouKaiCang = b;
          return true;
        }
        // 片段
        if (k == 种::空) {
          已用片段 = 0;
          return true;
        }
        return false;
      }
    }
    return false;
  }

  bool 进容器(bool 是对象) {
    if (++深度 > JSON嵌套上限) return false;
    if (跳过深度 > 0) return ++跳过深度, true;
    switch (在) {
      case 处::根:
        if (!是对象) return false;
        在 = 处::消息;
        return true;
      case 处::片段组:
        if (!是对象) return false;
        新片段();
        在 = 处::片段;
        return true;
      case 处::消息:
      case 处::片段: {
        const 字段 f = 待值;
        待值 = 字段::无;
        if (f == 字段::无) return 跳过深度 = 1, true;
        if (f != 字段::片段 || 是对象) return false;
        // A repeated 片段 replaces the earlier one.
        已用片段 = 0;
        在 = 处::片段组;
        return true;
      }
    }
    return false;
  }

  bool 出容器() {
    --深度;
    if (跳过深度 > 0) return --跳过深度, true;
    switch (在) {
      case 处::片段:
        在 = 处::片段组;
        break;
      case 处::片段组:
        在 = 处::消息;
        break;
      case 处::消息:
        在 = 处::根;
        break;
      case 处::根:
        return false;
    }
    return true;
  }

  // RapidJSON handler interface. Numbers arrive as their text
  // (kParseNumbersAsStringsFlag): the reader's own conversion is not used.
  bool Null() { return 标量(种::空, false, nullptr, 0); }
  bool Bool(bool b) { return 标量(种::真假, b, nullptr, 0); }
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    // 预读 made every number "0"; anything else is a number it did not see.
    if (n != 1 || *s != '0' || 下个数 >= 数位.size()) return false;
    const std::string_view 文 = 数文(原行, 数位[下个数++]);
    return 标量(种::数, false, 文.data(), 文.size());
  }
  bool String(const char* s, rapidjson::SizeType n, bool) { return 标量(种::文, false, s, n); }
  bool StartObject() { return 进容器(true); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    if (跳过深度 > 0) return true;
    const std::string_view 键(s, n);
    待值 = 在 == 处::消息 ? 查消息键(键) : 查片段键(键);
    if (待值 == 字段::时间) 待值 = 字段::无;
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return 出容器(); }
  bool StartArray() { return 进容器(false); }
  bool EndArray(rapidjson::SizeType) { return 出容器(); }
};

参照解码器::参照解码器() : 内_(std::make_unique<内部>()) {}
参照解码器::~参照解码器() = default;

bool 参照解码器::解码(std::string_view 行) {
  // No raw zero byte may stand anywhere in JSON text; the reader's stream
  // would take it for the end of the line.
  if (含零字节(行)) return false;
  内部& 内 = *内_;
  内.重置(消息_);
  内.原行 = 行;
  // The reader parses in place from its own copy, so that it need not copy
  // each string onto its stack first. Its SSE2 scans load aligned 16-byte
  // blocks, which may reach up to 15 bytes past the closing zero byte: the
  // spare capacity keeps those loads inside the copy's storage.
  内.副本.reserve(行.size() + 16);
  内.副本.assign(行);
  bool 成 = 预读(行, 内.副本, 内.数位);
  if (成) {
    rapidjson::InsituStringStream 流(内.副本.data());
    // Numbers as text: 读JSON数 alone judges them, with correct rounding.
    constexpr unsigned 方式 = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    成 = !内.读者.Parse<方式>(流, 内).IsError();
  }
  内.收尾();
  // A huge line's scratch storage is not kept for good.
  if (内.副本.capacity() > 64 * 1024) 内.副本 = {};
  if (内.数位.capacity() > 4096) 内.数位 = {};
  return 成;
}

}  // namespace judgelog::test
