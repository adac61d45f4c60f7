// The whole line path for the reference line (decode, UTF-16, measure with
// the fixed-width measurer, classify, push, rebuild the display order) beside
// RapidJSON parsing alone of the same line, and the memory one line holds.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <fstream>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/app_context.h"
#include "app/message_router.h"
#include "support/fakes.h"

namespace {

using namespace judgelog;

// The shared reference line (6 segments, 129 characters); a copy stands in
// when the shared folder is not beside the source tree.
std::string 参考行() {
  std::string s;
#ifdef JUDGELOG_SHARED_DIR
  std::ifstream f(JUDGELOG_SHARED_DIR "/bench/reference-line.json", std::ios::binary);
  if (f) {
    std::stringstream ss;
    ss << f.rdbuf();
    s = ss.str();
  }
#endif
  if (s.empty()) {
    s = R"({"类型": "行", "任务id": "", "片段": [{"文": "[开仓 BTCUSDT]", "色": "#80DE4A"}, {"文": " 币安 买一 ", "色": "#C8C8C8"}, )"
        R"({"文": "65012.50", "色": "#E6E6E6"}, {"文": " MT5 卖一 ", "色": "#C8C8C8"}, {"文": "65020.10", "色": "#E6E6E6"}, )"
        R"({"文": " 价差 +7.60 ≥ 阈值 6.50，样本 48/50 满足开仓条件，下单成功 order=88127341 account=hedge-01 latency=3.2ms", "色": "#24BFFB"}]})";
  }
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

const std::string& 行() {
  static const std::string s = 参考行();
  return s;
}

struct 基准应用 {
  test::计数信使 信使;
  test::定宽测量器 测量{7};
  应用上下文 应用{信使, &测量};
  基准应用() { 应用.区.高.store(720); }
};

void BM_整条行路径(benchmark::State& state) {
  基准应用 a;
  const std::string& l = 行();
  for (auto _ : state) {
    处理消息(a.应用, l);
    a.应用.重绘.清待绘();  // as the UI tick would, so every line also posts a repaint
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(l.size()));
}
BENCHMARK(BM_整条行路径);

void BM_仅解析_SAX空处理器(benchmark::State& state) {
  const std::string& l = 行();
  rapidjson::Reader r;
  rapidjson::BaseReaderHandler<> h;
  for (auto _ : state) {
    rapidjson::MemoryStream ms(l.data(), l.size());
    benchmark::DoNotOptimize(r.Parse<rapidjson::kParseFullPrecisionFlag>(ms, h));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(l.size()));
}
BENCHMARK(BM_仅解析_SAX空处理器);

void BM_仅解析_DOM(benchmark::State& state) {
  const std::string& l = 行();
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(l.data(), l.size());
    benchmark::DoNotOptimize(d.HasParseError());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(l.size()));
}
BENCHMARK(BM_仅解析_DOM);

// Heap held per line: 1,000 reference lines pushed into a fresh log, the
// allocator's in-use bytes (chunk overhead included) before and after.
void BM_每行内存(benchmark::State& state) {
#if defined(__GLIBC__)
  {
    基准应用 暖;  // the pipe thread's decoder and scratch are made once
    处理消息(暖.应用, 行());
  }
  double 每行 = 0;
  for (auto _ : state) {
    auto* a = new 基准应用;
    const size_t 前 = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i) 处理消息(a->应用, 行());
    const size_t 后 = mallinfo2().uordblks;
    每行 = static_cast<double>(后 - 前) / 1000.0;
    delete a;
  }
  state.counters["bytes_per_line"] = 每行;
#else
  for (auto _ : state) {
  }
  state.SkipWithError("needs glibc mallinfo2");
#endif
}
BENCHMARK(BM_每行内存)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
