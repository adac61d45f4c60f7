#include "log/message_encoder.h"

#include <gtest/gtest.h>
#include <rapidjson/allocators.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <random>
#include <string>

#include "log/line_time.h"

namespace judgelog {
namespace {

// The reference writer's buffer. Not rapidjson::StringBuffer: the writer's
// sixteen-byte scan, which exists for that buffer alone, lets the bytes 0x1A
// to 0x1F through unescaped, which no JSON reader takes; with any other
// buffer it escapes every control byte.
using 参照缓冲 = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>>;

// The lines as a general JSON writer makes them, members in the encoder's
// order: day files written before keep these bytes, and find in history
// looks for 串内文's bytes in them.
std::string 参照编码(const 入站消息& m, const 记录附注& 注) {
  参照缓冲 b;
  rapidjson::Writer<参照缓冲> w(b);
  const auto 文 = [&](const char* 键, const std::string& 值) {
    w.Key(键);
    w.String(值.data(), static_cast<rapidjson::SizeType>(值.size()));
  };
  const auto 数 = [&](const char* 键, double 值) {
    if (!std::isfinite(值)) return;
    w.Key(键);
    if (值 == std::trunc(值) && std::fabs(值) < 9.0e15)
      w.Int64(static_cast<int64_t>(值));
    else
      w.Double(值);
  };
  w.StartObject();
  文("类型", m.LeiXing);
  文("任务id", m.RenWuID);
  if (m.LeiXing == "行") {
    if (const int64_t 时 = 行时刻(m, 注.读时刻); 时 != 无行时间) 文("时间", 行时间全文(时));
    if (注.类 >= 0) {
      w.Key("类");
      w.Int64(注.类);
    }
    w.Key("片段");
    w.StartArray();
    for (const 入站片段& s : m.PianDuan) {
      w.StartObject();
      文("文", s.Wen);
      文("色", s.Se);
      w.EndObject();
    }
    w.EndArray();
  } else if (m.LeiXing == "上下文") {
    文("标题", m.BiaoTi);
    文("品种", m.PinZhong);
    文("平台", m.PingTai);
    文("账号", m.ZhangHao);
    if (!m.HuanCunURL.empty()) 文("缓存地址", m.HuanCunURL);
    if (!m.HuanCunMi.empty()) 文("缓存密码", m.HuanCunMi);
    数("开仓价差", m.KaiCangJiaCha);
    文("方向", m.FangXiang);
    w.Key("有开仓价差");
    w.Bool(m.YouKaiCang);
  } else if (m.LeiXing == "状态") {
    数("已开", m.YiKai);
    文("上限", m.ShangXian);
  }
  w.EndObject();
  return {b.GetString(), b.GetSize()};
}

// A text's length as a JSON string, quotes included.
size_t 串长(const std::string& 文) {
  参照缓冲 b;
  rapidjson::Writer<参照缓冲> w(b);
  w.String(文.data(), static_cast<rapidjson::SizeType>(文.size()));
  return b.GetSize();
}

// Random texts over every byte value (quotes, backslashes, control bytes,
// UTF-8 and broken UTF-8 alike), lengths around the 16-byte steps.
std::string 乱文(std::mt19937& g) {
  static const std::string 常见[] = {"\"", "\\", "\n", "\t", "\x01", "\x1f", " ", "价差", "a", "\xff", "/"};
  std::string s;
  const int n = std::uniform_int_distribution<int>(0, 40)(g);
  for (int i = 0; i < n; ++i) {
    if (g() % 3 == 0)
      s += static_cast<char>(g() % 256);
    else
      s += 常见[g() % std::size(常见)];
  }
  return s;
}

double 乱数(std::mt19937& g) {
  switch (g() % 5) {
    case 0:
      return static_cast<double>(static_cast<int64_t>(g()) - (1LL << 31));
    case 1:
      return std::uniform_real_distribution<double>(-1e3, 1e3)(g);
    case 2:
      return std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(g), static_cast<int>(g() % 200) - 100);
    case 3:
      return g() % 2 == 0 ? NAN : -INFINITY;
    default:
      return 1e16 + static_cast<double>(g() % 1000) * 2;
  }
}

TEST(消息编码, 与通用JSON写器逐字节相同) {
  std::mt19937 g(20261217);
  const char* 类型们[] = {"行", "上下文", "状态", "清空", "关闭", "别的"};
  for (int i = 0; i < 20000; ++i) {
    入站消息 m;
    m.LeiXing = 类型们[g() % std::size(类型们)];
    m.RenWuID = 乱文(g);
    m.ShiJian = g() % 2 == 0 ? 无行时间 : 1772704800000 + static_cast<int64_t>(g() % 100000000);
    for (int k = static_cast<int>(g() % 4); k > 0; --k) m.PianDuan.push_back({乱文(g), 乱文(g)});
    m.BiaoTi = 乱文(g);
    m.PinZhong = 乱文(g);
    m.PingTai = 乱文(g);
    m.ZhangHao = 乱文(g);
    if (g() % 2 == 0) m.HuanCunURL = 乱文(g);
    if (g() % 2 == 0) m.HuanCunMi = 乱文(g);
    m.KaiCangJiaCha = 乱数(g);
    m.FangXiang = 乱文(g);
    m.YouKaiCang = g() % 2 == 0;
    m.YiKai = 乱数(g);
    m.ShangXian = 乱文(g);
    const 记录附注 注{g() % 2 == 0 ? INT64_MIN : 1772704800123, g() % 2 == 0 ? -1 : static_cast<int64_t>(g() % 64)};
    ASSERT_EQ(编码消息(m, 注), 参照编码(m, 注)) << "case " << i;
    // The same text alone, as find in history looks for it.
    ASSERT_EQ(串内文(m.RenWuID), 参照编码(m, 注).substr(std::string_view(R"({"类型":)").size() + 串长(m.LeiXing) +
                                                            std::string_view(R"(,"任务id":")").size(),
                                                        串长(m.RenWuID) - 2))
        << "case " << i;
  }
}

}  // namespace
}  // namespace judgelog
