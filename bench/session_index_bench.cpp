// The history's scale on session files of 100 MiB and 1 GiB (more on the
// command line, in MiB), made by session_file_gen beside this program:
// open to first screen, index speed and bytes per line, find speed beside
// `rg -c -F` on the same file, and filter changes. The file is read once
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

// A line the simulator writes often, and one it never writes (a whole scan).
constexpr const char* 常见词 = "对冲完成";
constexpr const char* 没有的词 = "ZZ-never-written-ZZ";

size_t rg计数(const std::filesystem::path& 文件, const char* 词, double& 秒) {
  const std::string 命令 = std::string("rg -c -F '") + 词 + "' '" + 文件.string() + "'";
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
    volatile size_t 数 = 计含串行(视->字节(), "\n");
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
  double 找秒[2] = {};
  size_t 找数[2] = {};
  double rg秒[2] = {};
  size_t rg数[2] = {};
  const char* 词们[2] = {常见词, 没有的词};
  for (int k = 0; k < 2; ++k) {
    const auto t = 钟::now();
    找数[k] = 计含串行(视->字节(), 词们[k]);
    找秒[k] = 秒自(t);
    rg数[k] = rg计数(文件, 词们[k], rg秒[k]);
  }
  // Finding the next line from the top when no line holds the text: a whole scan.
  const auto t找 = 钟::now();
  const size_t 下一 = 索引.找含串行(没有的词, 0);
  const double 找行秒 = 秒自(t找);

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
  for (int k = 0; k < 2; ++k)
    std::printf("  查找 %-20s %6.2f GB/s (%zu 行)   rg -c %6.2f GB/s (%zu 行)   比 %.2f\n", 词们[k], GB / 找秒[k],
                找数[k], GB / rg秒[k], rg数[k], rg秒[k] / 找秒[k]);
  std::printf("  找下一行(无)   %8.3f ms   %6.2f GB/s%s\n", 找行秒 * 1e3, GB / 找行秒,
              下一 == SIZE_MAX ? "" : "  (found?)");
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
