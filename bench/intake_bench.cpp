// The whole line path for the reference line (decode, UTF-16, measure with
// the fixed-width measurer, classify, push, rebuild the display order) beside
// RapidJSON parsing alone of the same line, and the memory one line holds.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/app_context.h"
#include "app/line_framer.h"
#include "app/message_router.h"
#include "log/inbound_message.h"
#include "support/fakes.h"

namespace {

using namespace judgelog;

// One line of a file kept beside the benchmarks, without its line end.
std::string 读行(const char* 文件名) {
  std::ifstream f(std::string(JUDGELOG_BENCH_DIR "/") + 文件名, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// The reference line (6 segments, 129 characters).
const std::string& 行() {
  static const std::string s = 读行("reference-line.json");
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

// 64 KiB reads of reference lines, as the pipe thread gets them.
const std::string& 读块() {
  static const std::string 块 = [] {
    std::string b;
    while (b.size() + 行().size() + 1 <= 64 * 1024) b += 行() + "\n";
    return b;
  }();
  return 块;
}

// The reads cut into lines, each line handled on its own (the framer's share
// of the batch benchmark below).
void BM_整条行路径_逐行经分帧(benchmark::State& state) {
  基准应用 a;
  行分帧器 帧([&](std::string_view l) { 处理消息(a.应用, l); });
  for (auto _ : state) {
    帧.喂入(读块().data(), 读块().size());
    a.应用.重绘.清待绘();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(读块().size() / (行().size() + 1)));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(读块().size()));
}
BENCHMARK(BM_整条行路径_逐行经分帧);

// As the pipe thread works: the lines of a read made ready one by one and
// stored as one batch.
void BM_整条行路径_每读一批(benchmark::State& state) {
  基准应用 a;
  消息批 批;
  行分帧器 帧([&](std::string_view l) { 批.处理(a.应用, l); });
  for (auto _ : state) {
    帧.喂入(读块().data(), 读块().size());
    批.提交(a.应用);
    a.应用.重绘.清待绘();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(读块().size() / (行().size() + 1)));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(读块().size()));
}
BENCHMARK(BM_整条行路径_每读一批);

// The decoder alone, the largest share of the line path: the reference line
// and a status message (one long text, a number).
void 解码基准(benchmark::State& state, const std::string& l) {
  消息解码器 d;
  for (auto _ : state) benchmark::DoNotOptimize(d.解码(l));
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(l.size()));
}
void BM_仅解码_参考行(benchmark::State& state) { 解码基准(state, 行()); }
BENCHMARK(BM_仅解码_参考行);
void BM_仅解码_状态消息(benchmark::State& state) {
  static const std::string s = 读行("status-message.json");
  解码基准(state, s);
}
BENCHMARK(BM_仅解码_状态消息);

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

// Prints, after the table, the whole path against parsing alone and the
// memory per line, from the runs of this one process.
class 比值报告 : public benchmark::ConsoleReporter {
 public:
  // Plain text, so that the summary lines below can be read by scripts too.
  比值报告() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string 名 = r.benchmark_name();
      // Per line: items per second, so a batch of a read counts its lines.
      double 每行ns = 0;
      if (auto it = r.counters.find("items_per_second"); it != r.counters.end() && it->second.value > 0)
        每行ns = 1e9 / it->second.value;
      if (名 == "BM_整条行路径") 路径ns_ = 每行ns;
      if (名 == "BM_整条行路径_逐行经分帧") 分帧ns_ = 每行ns;
      if (名 == "BM_整条行路径_每读一批") 批ns_ = 每行ns;
      if (名 == "BM_仅解析_SAX空处理器") 解析ns_ = 每行ns;
      if (名 == "BM_仅解析_DOM") DOMns_ = 每行ns;
      if (auto it = r.counters.find("bytes_per_line"); it != r.counters.end()) 每行字节_ = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (解析ns_ > 0) {
      if (路径ns_ > 0)
        std::printf("whole line path, line by line / parse-only (SAX): %.2f  (%.0f ns / %.0f ns per line)\n",
                    路径ns_ / 解析ns_, 路径ns_, 解析ns_);
      if (分帧ns_ > 0)
        std::printf(
            "whole line path, framed reads line by line / parse-only (SAX): %.2f  (%.0f ns / %.0f ns per line)\n",
            分帧ns_ / 解析ns_, 分帧ns_, 解析ns_);
      if (批ns_ > 0)
        std::printf("whole line path, a batch per read / parse-only (SAX): %.2f  (%.0f ns / %.0f ns per line)\n",
                    批ns_ / 解析ns_, 批ns_, 解析ns_);
    }
    // The target: the whole path within 1.25 x a DOM parse of the same line.
    if (DOMns_ > 0) {
      if (路径ns_ > 0)
        std::printf("whole line path, line by line / DOM parse alone: %.2f  (%.0f ns / %.0f ns per line)\n",
                    路径ns_ / DOMns_, 路径ns_, DOMns_);
      if (批ns_ > 0)
        std::printf("whole line path, a batch per read / DOM parse alone: %.2f  (%.0f ns / %.0f ns per line)\n",
                    批ns_ / DOMns_, 批ns_, DOMns_);
    }
    if (每行字节_ > 0) std::printf("heap per reference line in the ring: %.0f bytes\n", 每行字节_);
  }

 private:
  double 路径ns_ = 0, 分帧ns_ = 0, 批ns_ = 0, 解析ns_ = 0, DOMns_ = 0, 每行字节_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (行().empty()) {
    std::fprintf(stderr, "reference line not found in " JUDGELOG_BENCH_DIR "\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  比值报告 报告;
  benchmark::RunSpecifiedBenchmarks(&报告);
  benchmark::Shutdown();
  return 0;
}
