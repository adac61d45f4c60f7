// The day's record beside the live line path, per reference line: the
// record line made where the line was decoded (stamp, encode), and the
// recorder's writer (classify, fill in, write) must keep up with the pipe
// thread, or a long burst fills its queue and records are lost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/message_router.h"
#include "bench_inputs.h"
#include "log/record_line.h"
#include "log/session_recorder.h"
#include "support/fakes.h"

namespace {

using namespace judgelog;

constexpr int 每批 = 1000;

std::string 参考行() { return 读基准行("reference-line.json"); }

// Takes the bytes and forgets them: the disk is not what is measured.
struct 空盘 : 记录盘 {
  size_t 字节 = 0;
  bool 追加(const std::string&, std::string_view b) override {
    字节 += b.size();
    return true;
  }
  std::vector<记录文件> 列出() override { return {}; }
  void 删除(const std::string&) override {}
};

// A read's worth of reference lines made into record lines, their texts'
// say in the category known from the live line, as the line path has it.
void 备批(记录批& 批, const 消息解码器& 解码器) {
  const 文类型 文 = 看文类型("[开仓 BTCUSDT] 下单成功");
  批.清空();
  for (int i = 0; i < 每批; ++i) 备记录(批, 解码器, 1781683200000 + i, &文);
}

void BM_备记录行(benchmark::State& state) {
  消息解码器 解码器;
  解码器.解码(参考行());
  记录批 批;
  for (auto _ : state) 备批(批, 解码器);
  state.SetItemsProcessed(state.iterations() * 每批);
  benchmark::DoNotOptimize(批.字节.data());
}
BENCHMARK(BM_备记录行);

void BM_记录器写一轮(benchmark::State& state) {
  空盘 盘;
  std::atomic<int32_t> 开{1};
  会话记录器 记(盘, 开);
  消息解码器 解码器;
  解码器.解码(参考行());
  记录批 批;
  备批(批, 解码器);
  for (auto _ : state) {
    记.收批(批);
    记.写一轮();
  }
  state.SetItemsProcessed(state.iterations() * 每批);
  benchmark::DoNotOptimize(盘.字节);
}
BENCHMARK(BM_记录器写一轮);

// The pipe thread's share for the same lines, without recording.
void BM_行路径一批(benchmark::State& state) {
  const std::string l = 参考行();
  test::计数信使 信使;
  test::定宽测量器 测量{7};
  应用上下文 应用{信使, &测量};
  应用.区.高.store(720);
  消息批 批;
  for (auto _ : state) {
    for (int i = 0; i < 每批; ++i) 批.处理(应用, l);
    批.提交(应用);
    应用.重绘.清待绘();
  }
  state.SetItemsProcessed(state.iterations() * 每批);
}
BENCHMARK(BM_行路径一批);

}  // namespace

BENCHMARK_MAIN();
