#include "log/session_index.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "log/log_line.h"
#include "log/message_encoder.h"
#include "log/session_recorder.h"
#include "support/fakes.h"

namespace judgelog {
namespace {

// What reading the file line by line and decoding every line gives.
struct 朴素结果 {
  struct 行 {
    uint64_t 偏移;
    int64_t 类;
    std::string 任务;
  };
  std::vector<行> 行们;
  int64_t 跳过 = 0;
  std::map<std::string, std::string> 标题;
};

朴素结果 朴素读(const std::string& 文) {
  朴素结果 r;
  std::map<std::string, int64_t> 上次;
  std::string 当前;
  size_t 位 = 0;
  while (位 < 文.size()) {
    const size_t 尾 = 文.find('\n', 位);
    if (尾 == std::string::npos) {
      ++r.跳过;  // torn last line
      break;
    }
    std::string 行 = 文.substr(位, 尾 - 位);
    const uint64_t 起 = 位;
    位 = 尾 + 1;
    if (!行.empty() && 行.back() == '\r') 行.pop_back();
    if (行.empty()) continue;
    入站消息 m;
    if (行.size() > 会话行上限 || !解码消息(行, m)) {
      ++r.跳过;
      continue;
    }
    if (m.LeiXing == "行") {
      std::string 合;
      for (const auto& s : m.PianDuan) 合 += s.Wen;
      // A recorded line carries the category the live log gave it.
      rapidjson::Document d;
      d.Parse(行.data(), 行.size());
      int64_t 类 = 0;
      if (d.IsObject() && d.HasMember("类") && d["类"].IsInt64()) {
        类 = d["类"].GetInt64();
        if ((类 & 3) != 0) 上次[m.RenWuID] = 类 & 3;
      } else {
        类 = 判行类型(合, 上次[m.RenWuID]);
      }
      r.行们.push_back({起, 类, m.RenWuID});
    } else if (m.LeiXing == "上下文") {
      当前 = m.RenWuID;
      r.标题[m.RenWuID] = m.BiaoTi;
    } else if (m.LeiXing == "清空") {
      上次[当前] = 0;
    } else if (m.LeiXing != "状态") {
      ++r.跳过;
    }
  }
  return r;
}

void 对照(会话索引& 索引, const std::string& 文, const std::string& 名) {
  const 朴素结果 r = 朴素读(文);
  ASSERT_EQ(索引.行数(), r.行们.size()) << 名;
  EXPECT_EQ(索引.跳过数(), r.跳过) << 名;
  const auto 任务 = 索引.任务表();
  消息解码器 解码器;
  for (size_t i = 0; i < r.行们.size(); ++i) {
    const auto 元 = 索引.元(i);
    ASSERT_EQ(元.偏移, r.行们[i].偏移) << 名 << " line " << i;
    EXPECT_EQ(元.类, r.行们[i].类) << 名 << " line " << i;
    ASSERT_LT(元.任务, 任务.size());
    EXPECT_EQ(任务[元.任务].任务id, r.行们[i].任务) << 名 << " line " << i;
    // Decoding the indexed line gives what decoding the plain line gives.
    ASSERT_TRUE(索引.解码行(i, 解码器)) << 名 << " line " << i;
    入站消息 m;
    std::string 原 = 文.substr(元.偏移, 文.find('\n', 元.偏移) - 元.偏移);
    if (!原.empty() && 原.back() == '\r') 原.pop_back();
    ASSERT_TRUE(解码消息(原, m));
    ASSERT_EQ(解码器.消息().PianDuan.size(), m.PianDuan.size());
    for (size_t k = 0; k < m.PianDuan.size(); ++k) EXPECT_EQ(解码器.消息().PianDuan[k].Wen, m.PianDuan[k].Wen);
  }
  for (const auto& [id, 标题] : r.标题) {
    bool 见 = false;
    for (const auto& t : 任务)
      if (t.任务id == id) {
        见 = true;
        EXPECT_EQ(t.标题, 标题) << 名;
      }
    EXPECT_TRUE(见) << 名 << " " << id;
  }
  EXPECT_DOUBLE_EQ(索引.进度(), 1.0);
}

std::string 读文件(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void 写文件(const std::filesystem::path& p, const std::string& s, bool 追加 = false) {
  std::ofstream out(p, std::ios::binary | (追加 ? std::ios::app : std::ios::trunc));
  out << s;
}

// The file mapped as the program maps it; the Windows mapping lives in the
// Win32 layer (tested on its own), so there the file is read whole instead.
std::shared_ptr<const 映射视图> 映射(const std::filesystem::path& p) {
#ifdef _WIN32
  if (!std::filesystem::exists(p)) return nullptr;
  return 内存视图(读文件(p));
#else
  return 映射文件(p, nullptr);
#endif
}

// A day as the recorder writes it: contexts, statuses, clears and lines of
// several tasks, with texts that earn every category and inherit.
std::string 录一天(uint64_t 种子, int 条数) {
  std::mt19937_64 r(种子);
  test::收集盘 盘;
  std::atomic<int32_t> 开{1};
  会话记录器 记(盘, 开, {}, size_t{64} << 20, 1 << 20);
  const char* 文们[] = {"[开仓 BTC] A多B空 +3.1",
                        "[平仓 ETH] 对冲完成",
                        "下单成功",
                        "下单失败 拒单",
                        "价差不符合 过滤",
                        "普通一行",
                        "[开仓] 已成交",
                        "已平",
                        "含\"引号\"",
                        "含\\反斜杠"};
  const char* 任务们[] = {"btc-01", "eth-02", "任务三"};
  std::string 当前 = "btc-01";
  for (int i = 0; i < 条数; ++i) {
    const int k = static_cast<int>(r() % 100);
    入站消息 m;
    if (k < 3) {
      当前 = 任务们[r() % 3];
      m.LeiXing = "上下文";
      m.RenWuID = 当前;
      m.BiaoTi = "Zelvane " + 当前;
      m.HuanCunMi = "pw";
    } else if (k < 5) {
      m.LeiXing = "清空";
      m.RenWuID = 当前;
    } else if (k < 8) {
      m.LeiXing = "状态";
      m.RenWuID = 当前;
      m.YiKai = 2;
      m.ShangXian = "10";
    } else {
      m.LeiXing = "行";
      m.RenWuID = r() % 10 == 0 ? 任务们[r() % 3] : 当前;
      const int 段数 = 1 + static_cast<int>(r() % 3);
      for (int s = 0; s < 段数; ++s) m.PianDuan.push_back({文们[r() % std::size(文们)], "#C8C8C8"});
    }
    记.收(编码消息(m), 1772704800000 + i);
  }
  记.写一轮();
  return 盘.全;
}

// Lines spoilt the ways a file on disk can be.
std::string 弄坏(std::string 文, uint64_t 种子) {
  std::mt19937_64 r(种子);
  std::string 出;
  std::istringstream in(文);
  for (std::string l; std::getline(in, l);) {
    switch (r() % 16) {
      case 0:
        出 += l.substr(0, l.size() / 2) + "\n";  // torn in the middle
        break;
      case 1:
        出 += l + "\r\n";
        break;
      case 2: {
        // Invalid UTF-8 inside a text.
        const size_t k = l.find("\"文\":\"");
        if (k != std::string::npos) l.insert(k + 7, "\xFF\xC3");
        出 += l + "\n";
        break;
      }
      case 3:
        出 += "\n\n";  // blank lines
        出 += l + "\n";
        break;
      case 4:
        出 += "不是 JSON\n" + l + "\n";
        break;
      case 5:
        出 += R"({"类型":"关闭"})"
              "\n" +
              l + "\n";
        break;
      default:
        出 += l + "\n";
    }
  }
  return 出;
}

std::string 巨行(size_t 文长) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = "btc-01";
  m.PianDuan.push_back({std::string(文长, 'x'), "#C8C8C8"});
  return 编码消息(m);
}

TEST(会话索引, 与逐行朴素读取一致) {
  struct 例 {
    std::string 名;
    std::string 文;
  };
  std::vector<例> 例们;
  for (const char* f : {"hello.jsonl", "session.jsonl"})
    例们.push_back({f, 读文件(std::filesystem::path(JUDGELOG_SOURCE_DIR) / "tools/samples" / f)});
  例们.push_back({"录下的一天", 录一天(1, 3000)});
  for (uint64_t s = 2; s < 6; ++s) 例们.push_back({"弄坏的一天 " + std::to_string(s), 弄坏(录一天(s, 800), s)});
  例们.push_back({"断了的末行", 录一天(7, 50) + R"({"类型":"行","任务id":"btc-01","时)"});
  例们.push_back({"巨行", 巨行(会话行上限 - 100) + "\n" + 巨行(会话行上限 + 10) + "\n" + 录一天(8, 20)});
  例们.push_back({"空文件", ""});
  例们.push_back({"无换行的一行", 巨行(10)});
  例们.push_back({"只有换行", "\n\r\n\n"});
  for (const 例& e : 例们) {
    会话索引 索引([&e] { return 内存视图(e.文); });
    索引.索引到底();
    对照(索引, e.文, e.名);
  }
}

TEST(会话索引, 后台线程读真文件_文件变长时读进新行) {
  const auto 路径 = std::filesystem::temp_directory_path() / "judgelog_session_index_test.jsonl";
  const std::string 前 = 录一天(11, 5000);
  const std::string 后 = 录一天(12, 500);
  // The file ends inside a line, which the appended part then finishes.
  const size_t 切 = 后.find('\n', 100) - 10;
  写文件(路径, 前 + 后.substr(0, 切));
  会话索引 索引([路径] { return 映射(路径); });
  索引.开始();
  while (!索引.读完()) std::this_thread::yield();
  对照(索引, 前 + 后.substr(0, 切), "前半");
  写文件(路径, 后.substr(切), true);
  const size_t 期望 = 朴素读(前 + 后).行们.size();
  索引.请刷新();
  for (int i = 0; i < 5000 && 索引.行数() < 期望; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  对照(索引, 前 + 后, "变长后");
  std::filesystem::remove(路径);
}

TEST(会话索引, 打不开的文件) {
  会话索引 索引([] { return 映射("/nonexistent/judgelog.jsonl"); });
  索引.索引到底();
  EXPECT_TRUE(索引.打不开());
  EXPECT_EQ(索引.行数(), 0u);
  EXPECT_EQ(索引.找含串行(串查找器("x"), 0, SIZE_MAX), SIZE_MAX);
  EXPECT_EQ(索引.反找含串行(串查找器("x"), 0, SIZE_MAX), SIZE_MAX);
}

TEST(会话索引, 按任务和类别筛出) {
  const std::string 文 = 弄坏(录一天(21, 3000), 21);
  会话索引 索引([&文] { return 内存视图(文); });
  索引.索引到底();
  const 朴素结果 r = 朴素读(文);
  const auto 任务 = 索引.任务表();
  struct 例 {
    const char* 名;
    int32_t 任务;
    uint8_t 类位;
  };
  const 例 例们[] = {
      {"全部", -1, 0}, {"一个任务", 1, 0}, {"ERR", -1, 4}, {"任务且开仓或成功", 0, 1 | 8}, {"过滤", 2, 32}};
  for (const 例& e : 例们) {
    std::vector<uint32_t> 出;
    // In two pieces, as a view filled while indexing would be.
    索引.筛出({e.任务, e.类位}, 0, 1000, 出);
    索引.筛出({e.任务, e.类位}, 1000, SIZE_MAX, 出);
    std::vector<uint32_t> 期望;
    for (size_t i = 0; i < r.行们.size(); ++i) {
      if (e.任务 >= 0 && r.行们[i].任务 != 任务[static_cast<size_t>(e.任务)].任务id) continue;
      if (e.类位 != 0 && (r.行们[i].类 & e.类位) == 0) continue;
      期望.push_back(static_cast<uint32_t>(i));
    }
    EXPECT_EQ(出, 期望) << e.名;
    EXPECT_FALSE(期望.empty()) << e.名;
  }
}

std::string 单段行(std::string_view 文) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = "a";
  m.PianDuan.push_back({std::string(文), ""});
  return 编码消息(m);
}

TEST(会话索引, 找含串的行两个方向都只落在范围内的日志行上) {
  入站消息 上下文;
  上下文.LeiXing = "上下文";
  上下文.RenWuID = "a";
  上下文.BiaoTi = "对冲完成 gamma";
  // Lines 0, 1 and 2; a context message and a bad line between them hold
  // texts too, and the torn last line is no line.
  const std::string 文 = 单段行("Alpha 对冲完成") + "\n" + 编码消息(上下文) + "\n" + 单段行("beta") + "\n坏行 gamma\n" +
                         单段行("ALPHA gamma") + "\n" + 单段行("alpha gamma");
  会话索引 索引([&文] { return 内存视图(文); });
  索引.索引到底();
  ASSERT_EQ(索引.行数(), 3u);
  constexpr auto 区分 = 字母比较::区分大小写;
  constexpr auto 不分 = 字母比较::不分大小写;
  constexpr size_t 无 = SIZE_MAX;
  struct 例 {
    const char* 名;
    std::string 词;
    字母比较 比;
    bool 反;
    size_t 起, 止, 期望;
  };
  const 例 例们[] = {
      {"区分大小写且断尾不算", "alpha", 区分, false, 0, 3, 无},
      {"不分大小写", "alpha", 不分, false, 0, 3, 0},
      {"反找从末行起_断尾不算", "alpha", 不分, true, 0, 3, 2},
      {"从后一行起", "alpha", 不分, false, 1, 3, 2},
      {"反找止于止行前", "alpha", 不分, true, 0, 2, 0},
      {"跳过上下文和坏行里的", "gamma", 不分, false, 0, 3, 2},
      {"反找跳过坏行里的", "gamma", 不分, true, 0, 3, 2},
      {"反找跳过上下文里的到头", "gamma", 不分, true, 0, 2, 无},
      {"起行前的上下文不算", "对冲完成", 不分, false, 1, 3, 无},
      {"反找起行前的上下文不算", "对冲完成", 不分, true, 1, 3, 无},
      {"反找越过上下文到前一行", "对冲完成", 不分, true, 0, 3, 0},
      {"空范围", "alpha", 不分, false, 2, 2, 无},
      {"止行越界按行数", "beta", 区分, true, 0, 99, 1},
      {"原样的JSON", R"({"类型":"行")", 区分, false, 0, 3, 0},
  };
  for (const 例& e : 例们) {
    const 串查找器 查(e.词, e.比);
    EXPECT_EQ(e.反 ? 索引.反找含串行(查, e.起, e.止) : 索引.找含串行(查, e.起, e.止), e.期望) << e.名;
  }
}

}  // namespace
}  // namespace judgelog
