// The one-pass decoder and the line path built on it give exactly what the
// earlier decoder (RapidJSON's reader over a prepared copy) and the earlier
// line building (UTF-8 texts cut, converted and measured one by one) gave:
// the same record, and the same segments, units, widths, colours, base type
// and category bits, on the sample sessions, the bench messages, the fuzz
// seeds and 100,000 random lines, hostile ones included.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/handlers.h"
#include "common/text.h"
#include "log/inbound_message.h"
#include "support/intake_fixture.h"
#include "support/reference_decoder.h"

namespace judgelog {
namespace {

// Widths that depend on each unit, so that a unit out of place shows.
class 按码测量器 : public 文本测量器 {
 public:
  bool 可用() const override { return true; }
  int32_t 测宽(const char16_t* s, size_t n) override {
    int32_t w = 0;
    for (size_t i = 0; i < n; ++i) w += 宽(s[i]);
    return w;
  }
  void 测前缀宽(const char16_t* s, size_t n, int32_t* out) override {
    out[0] = 0;
    for (size_t i = 0; i < n; ++i) out[i + 1] = out[i] + 宽(s[i]);
  }

 private:
  static int32_t 宽(char16_t u) { return 1 + u % 23; }
};

// The line path as it was: each kept text cut at 8 KiB of the line (每行字节上限), joined
// for classification, converted to UTF-16 and measured segment by segment.
struct 参照行 {
  日志行 行;
  int64_t 自类型 = 0;
  int64_t 附加 = 0;
};

参照行 参照备行(const 入站消息& 消息, 文本测量器* 测量器) {
  const auto 截到 = [](std::string_view s, size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
  };
  std::string 合文;
  行构建器 构;
  size_t 余量 = 每行字节上限;
  for (const 入站片段& s : 消息.PianDuan) {
    if (余量 == 0) break;
    const std::string_view 文 = 截到(s.Wen, 余量);
    余量 = 文.size() < s.Wen.size() ? 0 : 余量 - 文.size();
    合文 += 文;
    构.加片段(文, s.Se);
  }
  参照行 r;
  r.行 = 构.造量好的行(测量器);
  r.自类型 = 判类型(合文);
  r.附加 = 判附加类型(合文, r.自类型 != 0 ? r.自类型 : 类_开仓 | 类_平仓);
  return r;
}

bool 同记录(const 入站消息& a, const 入站消息& b) {
  if (a.PianDuan.size() != b.PianDuan.size()) return false;
  for (size_t i = 0; i < a.PianDuan.size(); ++i)
    if (a.PianDuan[i].Wen != b.PianDuan[i].Wen || a.PianDuan[i].Se != b.PianDuan[i].Se) return false;
  const auto 同数 = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return a.LeiXing == b.LeiXing && a.RenWuID == b.RenWuID && a.BiaoTi == b.BiaoTi && 同数(a.YiKai, b.YiKai) &&
         a.ShangXian == b.ShangXian && a.PinZhong == b.PinZhong && a.PingTai == b.PingTai && a.ZhangHao == b.ZhangHao &&
         a.HuanCunURL == b.HuanCunURL && a.HuanCunMi == b.HuanCunMi && 同数(a.KaiCangJiaCha, b.KaiCangJiaCha) &&
         a.FangXiang == b.FangXiang && a.YouKaiCang == b.YouKaiCang;
}

// "" when the lines agree, else what differs.
std::string 比行(const 日志行& a, const 日志行& b) {
  const 片段表 x = a.片段(), y = b.片段();
  if (x.size() != y.size()) return "segment count";
  for (size_t i = 0; i < x.size(); ++i) {
    const 日志片段 p = x[i], q = y[i];
    const std::string 处 = "segment " + std::to_string(i) + ": ";
    if (p.码() != q.码()) return 处 + "units";
    if (p.宽() != q.宽()) return 处 + "width";
    if (p.色() != q.色()) return 处 + "colour";
    if (p.已量() != q.已量()) return 处 + "measured";
    if (p.已量())
      for (int64_t k = 1; k <= p.单位数(); ++k)
        if (p.前缀宽(k) != q.前缀宽(k)) return 处 + "prefix width " + std::to_string(k);
  }
  if (a.块字节() != b.块字节()) return "block bytes";
  return "";
}

// Decodes the line both ways and, for a line message, makes its line both
// ways; "" when everything agrees.
class 对照器 {
 public:
  std::string 比(const std::string& 行) {
    const bool 新成 = 新_.解码(行);
    const bool 旧成 = 旧_.解码(行);
    if (新成 != 旧成) return 新成 ? "decodes, the reference refuses" : "refused, the reference decodes";
    if (!新成) return "";
    ++解码数;
    // The line path reads the record before its texts are copied out.
    const bool 是行 = 新_.记录().LeiXing == "行";
    std::string 差;
    if (是行) {
      ++行数;
      备好行 备;
      if (!备行(应用_.应用, 新_, 备, 0)) return "line not made";
      const 参照行 参 = 参照备行(旧_.消息(), &测量_);
      差 = 比行(*备.行, 参.行);
      if (差.empty() && 备.类.自类型 != 参.自类型) 差 = "base type";
      if (差.empty() && 备.类.附加 != 参.附加) 差 = "category bits";
      if (差.empty() && 备.任务id != 旧_.消息().RenWuID) 差 = "task id";
    }
    if (差.empty() && !同记录(新_.消息(), 旧_.消息())) 差 = "record";
    return 差;
  }

  size_t 解码数 = 0, 行数 = 0;  // lines decoded, line messages among them

 private:
  消息解码器 新_;
  test::参照解码器 旧_;
  按码测量器 测量_;
  test::测试应用 应用_;

 public:
  对照器() { 应用_.应用.测量器 = &测量_; }
};

std::vector<std::string> 文件行(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<std::string> 行们;
  std::string l;
  while (std::getline(f, l)) 行们.push_back(l);
  return 行们;
}

TEST(一遍解码对照, 样本会话与基准消息与种子) {
  const std::filesystem::path 根 = JUDGELOG_SOURCE_DIR;
  std::vector<std::filesystem::path> 文件;
  for (const char* 目录 : {"tools/samples", "bench", "fuzz/corpus/intake"})
    for (const auto& e : std::filesystem::directory_iterator(根 / 目录))
      if (e.is_regular_file() && e.path().extension() != ".cpp" && e.path().extension() != ".txt")
        文件.push_back(e.path());
  对照器 对;
  size_t 数 = 0;
  for (const auto& p : 文件)
    for (const std::string& l : 文件行(p)) {
      ++数;
      for (const std::string& 变体 : {l, l + "\r", " " + l})
        EXPECT_EQ(对.比(变体), "") << p.filename() << ": " << 变体.substr(0, 200);
    }
  EXPECT_GT(数, 50u);
}

// Random messages from the pieces that matter: known, case-folded, escaped
// and unknown keys; texts of ASCII, CJK, four-byte characters, invalid bytes,
// escapes and surrogate halves, control characters and zero units; numbers
// good and bad; nesting; repeated keys; the segment and text limits; and
// afterwards a byte changed, cut or doubled now and then.
class 随机行 {
 public:
  explicit 随机行(uint32_t 种子) : 随_(种子) {}

  std::string 造() {
    std::string s;
    if (掷(50) == 0) return 值(0);
    s = "{";
    const int 键数 = 掷(6);
    bool 首 = true;
    const auto 加 = [&](const std::string& k, const std::string& v) {
      if (!首) s += ",";
      首 = false;
      s += 空白() + "\"" + k + "\"" + 空白() + ":" + 空白() + v + 空白();
    };
    if (掷(8) != 0) 加("类型", 掷(10) == 0 ? 串值() : "\"行\"");
    for (int i = 0; i < 键数; ++i) {
      static const char* 键们[] = {"任务id", "标题",     "已开",           "上限",     "品种", "平台",
                                   "账号",   "缓存地址", "缓存密码",       "开仓价差", "方向", "有开仓价差",
                                   "任务ID", "未知",     "\\u7c7b\\u578b", "片段",     "文",   "色"};
      const std::string k = 键们[掷(std::size(键们))];
      加(k, 该值(k));
    }
    if (掷(4) != 0) 加("片段", 片段们());
    s += "}";
    return 变异(s);
  }

 private:
  std::mt19937 随_;
  int 掷(size_t n) { return static_cast<int>(随_() % n); }

  std::string 空白() {
    static const char* 们[] = {"", "", "", " ", "\t", "\r\n "};
    return 们[掷(std::size(们))];
  }

  std::string 文() {
    static const char* 块[] = {"[开仓 BTCUSDT]",
                               "[平仓",
                               "[",
                               "下单成功",
                               "已成交",
                               "失败",
                               "panic",
                               "过滤",
                               "样本不足",
                               "成功",
                               "价差 +7.60 ≥ 阈值",
                               "abc",
                               " ",
                               "order=88127341",
                               "😀",
                               "\xF0\x9F\x98",
                               "\xFF",
                               "\xC0\xAF",
                               "\xED\xA0\x80",
                               "\xE4\xB8",
                               "\\u884c",
                               "\\ud83d\\ude00",
                               "\\ud800",
                               "\\udc00x",
                               "\\udbff\\udfff",
                               "\\u0000",
                               "\\\"",
                               "\\\\",
                               "\\n\\t\\/\\b\\f\\r",
                               "é",
                               "\x7F",
                               "\\u00e9",
                               "，",
                               "开仓",
                               "平仓成功"};
    std::string t;
    const int n = 掷(400) == 0 ? 600 + 掷(2500) : 掷(10);
    for (int i = 0; i < n; ++i) t += 块[掷(std::size(块))];
    if (掷(400) == 0) t += "\x1F";
    if (掷(600) == 0) t += "\\x";
    if (掷(600) == 0) t += "\\u12";
    return t;
  }
  // Mostly a value of the key's own kind, now and then any value.
  std::string 该值(const std::string& k) {
    if (k == "片段") return 片段们();
    if (k == "未知" || 掷(8) == 0) return 值(1);
    if (k == "已开" || k == "开仓价差") return 数();
    if (k == "有开仓价差") return 掷(2) ? "true" : "false";
    return 串值();
  }
  std::string 串值() { return "\"" + 文() + "\""; }

  std::string 数() {
    static const char* 好[] = {"0", "-1", "3", "2.5", "1e5", "-0.0E+99999", "4.9e-324", "0.1", "1e-400"};
    if (掷(4) != 0) return 好[掷(std::size(好))];
    static const char* 们[] = {"0",
                               "-1",
                               "3",
                               "2.5",
                               "1e5",
                               "-0.0E+99999",
                               "1e400",
                               "4.9e-324",
                               "01",
                               "1.",
                               ".5",
                               "+1",
                               "-",
                               "1e",
                               "1x",
                               "0.1",
                               "1e-400",
                               "1-2",
                               "123456789012345678901234567890"};
    return 们[掷(std::size(们))];
  }

  std::string 值(int 深) {
    switch (掷(深 > 3 ? 6 : 9)) {
      case 0:
      case 1:
        return 串值();
      case 2:
        return 数();
      case 3:
        return "null";
      case 4:
        return 掷(2) ? "true" : "false";
      case 5:
        return 掷(10) == 0 ? "nul" : "[]";
      case 6:
        return "[" + 值(深 + 1) + "," + 值(深 + 1) + "]";
      case 7:
        return "{\"a\":" + 值(深 + 1) + ",\"文\":" + 值(深 + 1) + "}";
      default:
        return std::string(static_cast<size_t>(掷(70)), '[') + std::string(static_cast<size_t>(掷(70)), ']');
    }
  }

  std::string 片段们() {
    if (掷(15) == 0) return 值(1);
    std::string s = "[";
    const int n = 掷(10) == 0 ? 30 + 掷(10) : 掷(8);
    for (int i = 0; i < n; ++i) {
      if (i) s += ",";
      if (掷(30) == 0) {
        s += 掷(2) ? "null" : 值(2);
        continue;
      }
      s += "{";
      bool 首 = true;
      const auto 加 = [&](const std::string& k, const std::string& v) {
        if (!首) s += ",";
        首 = false;
        s += "\"" + k + "\":" + v;
      };
      if (掷(10) != 0) 加(掷(20) == 0 ? "WEN" : "文", 掷(20) == 0 ? 值(2) : 串值());
      if (掷(5) != 0) {
        static const char* 色们[] = {"\"#80DE4A\"", "\"24bffb\"", "\" #0000ff \"", "\"#FFF\"", "\"\"",
                                     "\"red\"",     "null",       "\"#12345G\"",   "1",        "\"\\u0023123456\""};
        加("色", 色们[掷(std::size(色们))]);
      }
      if (掷(10) == 0) 加("文", 串值());
      if (掷(10) == 0) 加("x", 值(2));
      s += "}";
    }
    return s + "]";
  }

  std::string 变异(std::string s) {
    switch (掷(20)) {
      case 0:
        if (!s.empty()) s[static_cast<size_t>(掷(s.size()))] = static_cast<char>(掷(256));
        break;
      case 1:
        s.resize(static_cast<size_t>(掷(s.size() + 1)));
        break;
      case 2:
        s += s.substr(0, static_cast<size_t>(掷(s.size() + 1)));
        break;
      default:
        break;
    }
    return s;
  }
};

TEST(一遍解码对照, 十万随机行) {
  对照器 对;
  随机行 造(20261217);
  size_t 差数 = 0;
  for (int i = 0; i < 100000 && 差数 < 10; ++i) {
    const std::string l = 造.造();
    const std::string 差 = 对.比(l);
    if (!差.empty()) {
      ++差数;
      ADD_FAILURE() << 差 << ": " << l.substr(0, 300);
    }
  }
  // Both sides of every check are exercised: many lines decode, many fail.
  EXPECT_GT(对.解码数, 30000u);
  EXPECT_LT(对.解码数, 90000u);
  EXPECT_GT(对.行数, 20000u);
}

// The limits and the refusals, each against the reference.
TEST(一遍解码对照, 极端行) {
  std::vector<std::string> 行们;
  const std::string 长文(9000, 'a');
  std::string 长中(3000 * 3, '\0');
  for (size_t i = 0; i < 3000; ++i) 长中.replace(i * 3, 3, "中");
  for (const std::string& t : {长文, 长中, std::string(8191, 'a') + "中", std::string(8190, 'a') + "😀"}) {
    行们.push_back(test::行消息(t));
    行们.push_back(test::行消息(std::vector<std::string>{"abc", t, "def"}));
    行们.push_back(test::行消息(std::vector<std::string>{t.substr(0, 4000), t.substr(0, 4000), t}));
  }
  行们.push_back(R"({"类型":"行","片段":[{"文":"a\u0000b"},{"文":"c"}]})");
  行们.push_back(R"({"类型":"行","片段":[{"文":")" + std::string(8190, 'x') + R"(\u0000"}]})");
  行们.push_back(R"({"片段":[{"文":"a"}],"类型":"行","片段":[{"文":"b","文":"c"},{"文":"d"}]})");
  行们.push_back(R"({"类型":"行","片段":[{"文":"a"},{"文":null},{"文":"b"}]})");
  行们.push_back(R"({"类型":"行","片段":null,"片段":[{"色":"#123456","文":"x"}]})");
  std::string 多 = R"({"类型":"行","片段":[)";
  for (int i = 0; i < 100; ++i) 多 += std::string(i ? "," : "") + R"({"文":"段)" + std::to_string(i) + R"("})";
  行们.push_back(多 + "]}");
  行们.push_back(std::string(R"({"类型":"行"})") + std::string(1, '\0'));
  行们.push_back(R"({"类型":"行","x":)" + std::string(63, '[') + std::string(63, ']') + "}");
  行们.push_back(R"({"类型":"行","x":)" + std::string(64, '[') + std::string(64, ']') + "}");
  行们.push_back("\xEF\xBB\xBF{}");
  行们.push_back(R"({"类型":"\udbff\udfff"})");
  for (char c = 1; c < 0x20; ++c) 行们.push_back(std::string(R"({"类型":"a)") + c + R"(b"})");
  对照器 对;
  for (const std::string& l : 行们) EXPECT_EQ(对.比(l), "") << l.substr(0, 200);
}

}  // namespace
}  // namespace judgelog
