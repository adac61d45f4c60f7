// A measured run of the history window's model on a session file: open to
// the first screen (indexing in the background), the whole index, F8 and find
// both ways from the file's end, and paging at random places.
//   history_view_bench <file> <find word>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "common/mapped_file.h"
#include "ui/input/history_view.h"

namespace {

using namespace judgelog;
using 钟 = std::chrono::steady_clock;

double 毫秒(钟::time_point 起) { return std::chrono::duration<double, std::milli>(钟::now() - 起).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: history_view_bench <file> <find word>\n");
    return 2;
  }
  const std::filesystem::path 文件 = argv[1];
  constexpr int64_t 屏 = 40;
  const auto 起 = 钟::now();
  会话索引 索引([文件] { return 映射文件(文件, nullptr); });
  历史视图 视(索引);
  索引.开始();
  while (索引.行数() < static_cast<size_t>(屏) && !索引.读完()) std::this_thread::yield();
  视.追上(屏);
  for (uint64_t p = 0; p < std::min<uint64_t>(视.显示数(), 屏); ++p) 视.行(p);
  const double 首屏 = 毫秒(起);
  while (!索引.读完()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  视.追上(屏);
  const double 全索引 = 毫秒(起);
  std::printf("lines %zu, skipped %lld, index memory %.1f bytes/line\n", 索引.行数(),
              static_cast<long long>(索引.跳过数()), static_cast<double>(索引.内存字节()) / 索引.行数());
  std::printf("open to first screen %.2f ms, whole index %.1f ms\n", 首屏, 全索引);

  // From the last line: F8 and find go round to the top, Shift+F8 and
  // Shift+F3 look back from there.
  const uint64_t 末 = 视.显示数() - 1;
  视.选(末, 末);
  for (const 查找方向 向 : {查找方向::下一个, 查找方向::上一个}) {
    const char* 名 = 向 == 查找方向::下一个 ? "next" : "previous";
    auto t = 钟::now();
    const auto 错 = 视.找错误(向);
    std::printf("%s ERR from the last line: row %lld in %.2f ms\n", 名, 错 ? static_cast<long long>(*错) : -1LL,
                毫秒(t));
    t = 钟::now();
    const auto 中 = 视.找(argv[2], 向);
    std::printf("%s find from the last line: row %lld in %.2f ms\n", 名, 中 ? static_cast<long long>(*中) : -1LL,
                毫秒(t));
    t = 钟::now();
    const auto 无 = 视.找("没有哪一行有这句话", 向);
    std::printf("%s find of a word no line holds (the whole file): %s in %.1f ms\n", 名, 无 ? "found?" : "none",
                毫秒(t));
  }
  std::mt19937_64 随(1);
  double 最慢 = 0;
  for (int i = 0; i < 1000; ++i) {
    const auto t = 钟::now();
    视.设顶(static_cast<int64_t>(随() % 视.显示数()), 屏);
    for (int64_t k = 0; k < 屏 && 视.顶() + static_cast<uint64_t>(k) < 视.显示数(); ++k) 视.行(视.顶() + k);
    最慢 = std::max(最慢, 毫秒(t));
  }
  std::printf("a page of %lld rows at a random place: slowest of 1000 %.2f ms\n", static_cast<long long>(屏), 最慢);
  const auto t = 钟::now();
  视.设筛选({-1, 4});
  std::printf("filter change to ERR: %.1f ms (%llu rows)\n", 毫秒(t), static_cast<unsigned long long>(视.显示数()));
  return 0;
}
