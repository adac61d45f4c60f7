// The history's scale on session files of 100 MiB and 1 GiB (more on the
// command line, in MiB), made by session_file_gen beside this program:
// open to first screen, index speed and bytes per line, find speed beside
// `rg -c` on the same file (exact beside `rg -c -F`, without case beside
// `rg -c -i -F`), the whole-file scans of find in both directions, and
// filter changes. The file is read once
// before the runs, so every figure is for a warm file.
//   session_index_bench [MiB ...]     (files go to $TMPDIR or /tmp, deleted after)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/mapped_file.h"
#include "common/substring_find.h"
#include "log/session_index.h"

namespace {

using namespace judgelog;
using 钟 = std::chrono::steady_clock;

double 秒自(钟::time_point t) { return std::chrono::duration<double>(钟::now() - t).count(); }

// Rows of a tall window: the first screen is ready when this many lines are.
constexpr size_t 一屏行数 = 60;

// A text the simulator writes often, one it writes in another case only
// ("WebSocket"), and one it never writes (a whole scan).
constexpr const char* 词们[] = {"对冲完成", "websocket", "ZZ-never-written-ZZ"};
constexpr const char* 没有的词 = "ZZ-never-written-ZZ";

size_t rg计数(const std::filesystem::path& 文件, const char* 选项, const char* 词, double& 秒) {
  const std::string 命令 = std::string("rg -c ") + 选项 + " '" + 词 + "' '" + 文件.string() + "'";
  const auto t = 钟::now();
  std::FILE* p = popen(命令.c_str(), "r");
  if (p == nullptr) return 0;
  char 文[64] = {};
  const bool 读到 = std::fgets(文, sizeof 文, p) != nullptr;
  pclose(p);
  秒 = 秒自(t);
  return 读到 ? std::strtoull(文, nullptr, 10) : 0;
}

void 测一个(const std::filesystem::path& 生成器, const std::filesystem::path& 文件, uint64_t MiB) {
  const std::string 命令 = 生成器.string() + " '" + 文件.string() + "' " + std::to_string(MiB) + " > /dev/null";
  if (std::system(命令.c_str()) != 0) {
    std::printf("生成失败: %s\n", 命令.c_str());
    return;
  }
  // Warm: every page once in the page cache.
  {
    const auto 视 = 映射文件(文件, nullptr);
    volatile size_t 数 = 计含串行(视->字节(), 串查找器("\n"));
    (void)数;
  }
  const double 字节 = static_cast<double>(std::filesystem::file_size(文件));
  const double GB = 字节 / 1e9;

  const auto t0 = 钟::now();
  会话索引 索引([文件] { return 映射文件(文件, nullptr); });
  索引.开始();
  while (索引.行数() < 一屏行数 && !索引.读完()) std::this_thread::yield();
  const double 首屏 = 秒自(t0);
  while (!索引.读完()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  const double 全索引 = 秒自(t0);
  const size_t 行数 = 索引.行数();

  const auto 视 = 索引.视图();
  struct 一比 {
    const char* 名;
    字母比较 比;
    const char* rg选项;
    double 秒 = 0, rg秒 = 0;
    size_t 数 = 0, rg数 = 0;
  };
  std::vector<std::vector<一比>> 比们;
  for (const char* 词 : 词们) {
    比们.push_back({{"区分", 字母比较::区分大小写, "-F"}, {"不分", 字母比较::不分大小写, "-i -F"}});
    for (一比& b : 比们.back()) {
      const 串查找器 查(词, b.比);
      const auto t = 钟::now();
      b.数 = 计含串行(视->字节(), 查);
      b.秒 = 秒自(t);
      b.rg数 = rg计数(文件, b.rg选项, 词, b.rg秒);
    }
  }
  // Finding the next and the previous line from an end when no line holds
  // the text: a whole scan each.
  const 串查找器 无查(没有的词, 字母比较::不分大小写);
  const auto t找 = 钟::now();
  const size_t 下一 = 索引.找含串行(无查, 0, 行数);
  const double 找行秒 = 秒自(t找);
  const auto t反找 = 钟::now();
  const size_t 上一 = 索引.反找含串行(无查, 0, 行数);
  const double 反找行秒 = 秒自(t反找);

  std::vector<uint32_t> 出;
  出.reserve(行数);
  const auto t筛1 = 钟::now();
  索引.筛出({-1, 4}, 0, SIZE_MAX, 出);  // ERR
  const double 筛类 = 秒自(t筛1);
  const size_t ERR数 = 出.size();
  出.clear();
  const auto t筛2 = 钟::now();
  索引.筛出({1, 0}, 0, SIZE_MAX, 出);  // one task
  const double 筛任务 = 秒自(t筛2);

  std::printf("%6llu MiB  %9zu 行  跳过 %lld  任务 %zu\n", static_cast<unsigned long long>(MiB), 行数,
              static_cast<long long>(索引.跳过数()), 索引.任务表().size());
  std::printf("  打开到首屏     %8.3f ms\n", 首屏 * 1e3);
  std::printf("  索引           %8.3f s   %6.2f GB/s   %5.2f 字节/行\n", 全索引, GB / 全索引,
              static_cast<double>(索引.内存字节()) / static_cast<double>(行数));
  for (size_t k = 0; k < 比们.size(); ++k) {
    std::printf("  查找 %s\n", 词们[k]);
    for (const 一比& b : 比们[k])
      std::printf("    %s %6.2f GB/s (%zu 行)   rg -c %-5s %6.2f GB/s (%zu 行)   比 %.2f\n", b.名, GB / b.秒, b.数,
                  b.rg选项, GB / b.rg秒, b.rg数, b.rg秒 / b.秒);
  }
  std::printf("  找下一行(无)   %8.3f ms   %6.2f GB/s%s\n", 找行秒 * 1e3, GB / 找行秒,
              下一 == SIZE_MAX ? "" : "  (found?)");
  std::printf("  找上一行(无)   %8.3f ms   %6.2f GB/s%s\n", 反找行秒 * 1e3, GB / 反找行秒,
              上一 == SIZE_MAX ? "" : "  (found?)");
  std::printf("  换筛选 ERR     %8.3f ms (%zu 行)   一个任务 %8.3f ms (%zu 行)\n", 筛类 * 1e3, ERR数, 筛任务 * 1e3,
              出.size());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint64_t> 大小们;
  for (int i = 1; i < argc; ++i) 大小们.push_back(std::strtoull(argv[i], nullptr, 10));
  if (大小们.empty()) 大小们 = {100, 1024};
  const auto 生成器 = std::filesystem::absolute(argv[0]).parent_path() / "session_file_gen";
  const char* 临时 = std::getenv("TMPDIR");
  const std::filesystem::path 目录 = 临时 != nullptr ? 临时 : "/tmp";
  for (const uint64_t m : 大小们) {
    const auto 文件 = 目录 / ("judgelog-bench-" + std::to_string(m) + "MiB.jsonl");
    测一个(生成器, 文件, m);
    std::filesystem::remove(文件);
  }
  return 0;
}
