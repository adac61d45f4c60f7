#include "log/session_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "log/log_line.h"
#include "log/message_encoder.h"

namespace judgelog {
namespace {

// A folder in memory that can be made to fail like a full disk.
struct 假盘 : 记录盘 {
  std::map<std::string, std::string> 文件;
  bool 满 = false;
  int 写次 = 0;
  bool 追加(const std::string& 名, std::string_view 字节) override {
    ++写次;
    if (满) return false;
    文件[名] += 字节;
    return true;
  }
  std::vector<记录文件> 列出() override {
    std::vector<记录文件> v;
    for (const auto& [名, 文] : 文件) v.push_back({名, 文.size()});
    return v;
  }
  void 删除(const std::string& 名) override { 文件.erase(名); }
};

std::vector<std::string> 分行(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

std::string 行(std::string_view 任务, std::string_view 文) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = std::string(任务);
  m.PianDuan.push_back({std::string(文), "#C8C8C8"});
  return 编码消息(m);
}

std::string 上下文(std::string_view 任务, std::string_view 密码) {
  入站消息 m;
  m.LeiXing = "上下文";
  m.RenWuID = std::string(任务);
  m.BiaoTi = "Zelvane 一号";
  m.HuanCunURL = "10.0.0.5:6390";
  m.HuanCunMi = std::string(密码);
  return 编码消息(m);
}

// A fixed moment (2026-03-05 10:00 UTC) and its local day file.
constexpr int64_t 时刻 = 1772704800000;
std::string 当日文件() { return 日文件名(取本地时刻(时刻)); }

struct 记录夹具 : ::testing::Test {
  假盘 盘;
  std::atomic<int32_t> 开{1};
  std::vector<int64_t> 通知;
  会话记录器 记{盘, 开, [this](int64_t n) { 通知.push_back(n); }, 1 << 16, 8};
};

TEST_F(记录夹具, 四种消息按序写入当日文件_密码与关闭和坏行不写) {
  记.收(上下文("T1", "s3cretPW"), 时刻);
  记.收(R"({"类型":"状态","任务id":"T1","已开":2,"上限":"10"})", 时刻 + 1);
  记.收(行("T1", "[开仓 BTC] 下单"), 时刻 + 2);
  记.收(行("", "继续 下单成功"), 时刻 + 3);  // no task: the current one's, and inherits 开仓
  记.收(R"({"类型":"清空","任务id":"T1"})", 时刻 + 4);
  记.收(行("T1", "继续 下单成功"), 时刻 + 5);  // nothing to inherit after a clear
  记.收(R"({"类型":"关闭"})", 时刻 + 6);
  记.收("不是 JSON", 时刻 + 7);
  记.写一轮();

  ASSERT_EQ(盘.文件.size(), 1u);
  const std::string& 文 = 盘.文件[当日文件()];
  EXPECT_EQ(文.find("s3cretPW"), std::string::npos);
  const auto 行们 = 分行(文);
  ASSERT_EQ(行们.size(), 6u);
  const std::string 时文 = 时间文(取本地时刻(时刻 + 2));
  入站消息 m;
  ASSERT_TRUE(解码消息(行们[0], m));
  EXPECT_EQ(m.LeiXing, "上下文");
  EXPECT_EQ(m.HuanCunURL, "10.0.0.5:6390");
  EXPECT_TRUE(m.HuanCunMi.empty());
  EXPECT_NE(行们[1].find("\"类型\":\"状态\""), std::string::npos);
  EXPECT_NE(行们[2].find("\"时间\":\"" + 时文 + "\",\"类\":1,"), std::string::npos) << 行们[2];
  EXPECT_NE(行们[3].find("\"类\":9,"), std::string::npos) << 行们[3];
  EXPECT_NE(行们[4].find("\"类型\":\"清空\""), std::string::npos);
  EXPECT_NE(行们[5].find("\"类\":0,"), std::string::npos) << 行们[5];
  ASSERT_TRUE(解码消息(行们[3], m));
  EXPECT_EQ(m.RenWuID, "T1");
  ASSERT_EQ(m.PianDuan.size(), 1u);
  EXPECT_EQ(m.PianDuan[0].Wen, "继续 下单成功");
  EXPECT_EQ(记.丢失数(), 0);
  EXPECT_TRUE(通知.empty());
}

TEST_F(记录夹具, 关掉开关时什么也不收) {
  开.store(0);
  记.收(行("T1", "a"), 时刻);
  记.写一轮();
  EXPECT_TRUE(盘.文件.empty());
  EXPECT_EQ(记.丢失数(), 0);
}

TEST_F(记录夹具, 队列满时计丢失并通知_腾空后继续记录) {
  for (int i = 0; i < 11; ++i) 记.收(行("T1", std::to_string(i)), 时刻);
  记.写一轮();
  EXPECT_EQ(分行(盘.文件[当日文件()]).size(), 8u);
  EXPECT_EQ(记.丢失数(), 3);
  EXPECT_EQ(通知, std::vector<int64_t>{3});
  记.收(行("T1", "后来"), 时刻);
  记.写一轮();
  EXPECT_EQ(分行(盘.文件[当日文件()]).size(), 9u);
  EXPECT_EQ(通知, std::vector<int64_t>{3});  // unchanged: no second notice
}

TEST_F(记录夹具, 磁盘满时计丢失_恢复后接着写) {
  盘.满 = true;
  for (int i = 0; i < 5; ++i) 记.收(行("T1", std::to_string(i)), 时刻);
  记.写一轮();
  EXPECT_EQ(记.丢失数(), 5);
  盘.满 = false;
  记.收(行("T1", "恢复"), 时刻);
  记.写一轮();
  EXPECT_EQ(分行(盘.文件[当日文件()]).size(), 1u);
  EXPECT_EQ(通知, std::vector<int64_t>{5});
}

TEST_F(记录夹具, 按消息的本地日期分文件) {
  const int64_t 次日 = 时刻 + 24LL * 3600 * 1000;
  记.收(行("T1", "今天"), 时刻);
  记.收(行("T1", "明天"), 次日);
  记.写一轮();
  ASSERT_EQ(盘.文件.size(), 2u);
  EXPECT_EQ(分行(盘.文件[日文件名(取本地时刻(次日))]).size(), 1u);
}

TEST_F(记录夹具, 线程收尾时写完队列) {
  记.启动();
  记.收(行("T1", "a"), 时刻);
  记.收尾();
  EXPECT_EQ(分行(盘.文件[当日文件()]).size(), 1u);
}

// One message as a batch of its own: whether the writer should come now.
bool 放一条(记录队列& q, std::string_view 文, int64_t 毫秒) {
  记录批 批;
  记录批::条目 e;
  e.长 = 文.size();
  e.毫秒 = 毫秒;
  e.种 = 记录种类::清空;
  e.任务起 = 1;
  e.任务长 = 2;
  批.条.push_back(e);
  批.字节 = 文;
  return q.放批(批);
}

TEST(记录队列, 满了计丢_到四分之一时催一次_取走后再催) {
  记录队列 q(100, 8);
  EXPECT_FALSE(放一条(q, "a", 1));
  EXPECT_TRUE(放一条(q, "b", 2));  // 2 of 8 messages
  EXPECT_FALSE(放一条(q, "c", 3));
  EXPECT_FALSE(放一条(q, std::string(98, 'x'), 4));  // bytes would pass 100: lost
  EXPECT_EQ(q.丢弃数(), 1);
  记录批 批;
  q.取全部(批);
  ASSERT_EQ(批.条.size(), 3u);
  EXPECT_EQ(批.文(批.条[2]), "c");
  EXPECT_EQ(批.条[2].毫秒, 3);
  // What the writer needs of a message goes with it.
  EXPECT_EQ(批.条[2].种, 记录种类::清空);
  EXPECT_EQ(批.条[2].任务起, 1u);
  EXPECT_EQ(批.条[2].任务长, 2u);
  EXPECT_TRUE(放一条(q, std::string(30, 'y'), 5));  // 30 of 100 bytes
  EXPECT_EQ(q.丢弃数(), 1);
}

// A read's messages go in under one hold of the lock, each kept or lost on
// its own: one too large is lost, the smaller ones after it still fit.
TEST(记录队列, 整批放入_放不下的逐条计丢) {
  记录队列 q(100, 8);
  记录批 入;
  for (const std::string& m : {std::string("a"), std::string(100, 'x'), std::string("b")}) {
    记录批::条目 e;
    e.起 = 入.字节.size();
    e.长 = m.size();
    e.毫秒 = 7;
    入.条.push_back(e);
    入.字节 += m;
  }
  EXPECT_TRUE(q.放批(入));  // 2 of 8 messages: the writer should come
  EXPECT_EQ(q.丢弃数(), 1);
  记录批 出;
  q.取全部(出);
  ASSERT_EQ(出.条.size(), 2u);
  EXPECT_EQ(出.文(出.条[0]), "a");
  EXPECT_EQ(出.文(出.条[1]), "b");
  EXPECT_EQ(出.条[1].毫秒, 7);
  EXPECT_FALSE(q.放批(记录批{}));  // nothing kept, nothing to hurry
}

// The writer makes room once it runs, which may be after the first messages
// came: they stay, and so do the writer's own.
TEST(记录队列, 备足后已排的仍在_满了仍计丢) {
  记录队列 q(1024, 16);
  放一条(q, "a", 1);
  记录批 写方;
  写方.字节 = "w";
  q.备足(写方);
  EXPECT_EQ(写方.字节, "w");
  EXPECT_GE(写方.字节.capacity(), 1024u);
  放一条(q, "b", 2);
  记录批 出;
  q.取全部(出);
  ASSERT_EQ(出.条.size(), 2u);
  EXPECT_EQ(出.文(出.条[0]), "a");
  EXPECT_EQ(出.文(出.条[1]), "b");
  // The room is the bound's, not more: the limit still counts.
  EXPECT_FALSE(放一条(q, std::string(1025, 'x'), 3));
  EXPECT_EQ(q.丢弃数(), 1);
}

TEST(记录轮换, 选出待删) {
  const int64_t 今日 = 日序(2026, 3, 20);
  struct 例 {
    const char* 名;
    std::vector<记录文件> 文件;
    uint64_t 总上限;
    std::vector<std::string> 删;
  };
  const std::vector<例> 例们 = {
      {"都新且小", {{"2026-03-20.jsonl", 10}, {"2026-03-06.jsonl", 10}}, 100, {}},
      {"超过十四天的删",
       {{"2026-03-20.jsonl", 10}, {"2026-03-05.jsonl", 10}, {"2026-02-01.jsonl", 10}},
       100,
       {"2026-02-01.jsonl", "2026-03-05.jsonl"}},
      {"超总量时从最旧删起",
       {{"2026-03-19.jsonl", 40}, {"2026-03-18.jsonl", 40}, {"2026-03-20.jsonl", 40}},
       90,
       {"2026-03-18.jsonl"}},
      {"正在写的文件不删", {{"2026-03-20.jsonl", 500}, {"2026-03-19.jsonl", 10}}, 100, {"2026-03-19.jsonl"}},
      {"别的文件不碰", {{"notes.txt", 1000}, {"2026-3-1.jsonl", 1000}, {"2026-03-20.jsonl", 1}}, 100, {}},
      {"跨年", {{"2025-12-31.jsonl", 1}, {"2026-01-05.jsonl", 1}}, 100, {"2025-12-31.jsonl"}},
  };
  for (const 例& e : 例们) {
    const int64_t 日 = std::string(e.名) == "跨年" ? 日序(2026, 1, 15) : 今日;
    EXPECT_EQ(选出待删(e.文件, 日, "2026-03-20.jsonl", 14, e.总上限), e.删) << e.名;
  }
}

TEST(记录轮换, 记录器按日期清理盘上旧文件) {
  假盘 盘;
  盘.文件["2000-01-01.jsonl"] = "x\n";
  std::atomic<int32_t> 开{1};
  会话记录器 记(盘, 开);
  记.收(行("T1", "a"), 时刻);
  记.写一轮();
  记.清理(时刻);
  EXPECT_EQ(盘.文件.count("2000-01-01.jsonl"), 0u);
  EXPECT_EQ(盘.文件.count(当日文件()), 1u);
}

TEST(目录记录盘, 断了的末行先补换行_列出与删除) {
  const auto 目录 = std::filesystem::temp_directory_path() / "judgelog_record_disk_test";
  std::filesystem::remove_all(目录);
  {
    目录记录盘 盘(目录);
    ASSERT_TRUE(盘.追加("2026-03-20.jsonl", "{\"a\":1}\n{\"torn"));
  }
  {
    目录记录盘 盘(目录);
    ASSERT_TRUE(盘.追加("2026-03-20.jsonl", "{\"b\":2}\n"));
    const auto 列 = 盘.列出();
    ASSERT_EQ(列.size(), 1u);
    EXPECT_EQ(列[0].名, "2026-03-20.jsonl");
    {
      std::ifstream in(目录 / "2026-03-20.jsonl", std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      EXPECT_EQ(ss.str(), "{\"a\":1}\n{\"torn\n{\"b\":2}\n");
    }
    盘.删除("2026-03-20.jsonl");
    EXPECT_TRUE(盘.列出().empty());
  }
  std::filesystem::remove_all(目录);
}

}  // namespace
}  // namespace judgelog
