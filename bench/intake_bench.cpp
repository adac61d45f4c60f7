// The whole line path for the reference line (decode, UTF-16, measure with
// the fixed-width measurer, classify, push, rebuild the display order) beside
// RapidJSON parsing alone of the same line, and the memory one line holds.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/app_context.h"
#include "app/line_framer.h"
#include "app/line_workers.h"
#include "app/message_router.h"
#include "bench_inputs.h"
#include "log/inbound_message.h"
#include "support/fakes.h"

namespace {

using namespace judgelog;

// The reference line (6 segments, 129 characters).
const std::string& 行() {
  static const std::string s = 读基准行("reference-line.json");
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

// 64 KiB of reference lines, as one of the engine's writes reaches the pipe
// thread (a read takes up to four when they wait).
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

// As the program runs: each read framed on the pipe thread, its lines made
// ready by the workers and stored on the pipe thread in read order. Timed by
// the wall clock, as the pipe thread's own time leaves out the workers'. A
// burst of 16 reads, then everything stored, as when the pipe goes quiet.
void BM_整条行路径_工人并行(benchmark::State& state) {
  基准应用 a;
  并行消息批 批(a.应用, 工人数目(std::thread::hardware_concurrency()));
  行分帧器 帧([&](std::string_view l) { 批.收(l); });
  constexpr int 读数 = 16;
  for (auto _ : state) {
    for (int i = 0; i < 读数; ++i) {
      帧.喂入(读块().data(), 读块().size());
      批.读完();
      a.应用.重绘.清待绘();
    }
    批.齐();
  }
  state.SetItemsProcessed(state.iterations() * 读数 * static_cast<int64_t>(读块().size() / (行().size() + 1)));
  state.SetBytesProcessed(state.iterations() * 读数 * static_cast<int64_t>(读块().size()));
}
BENCHMARK(BM_整条行路径_工人并行)->UseRealTime();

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
  static const std::string s = 读基准行("status-message.json");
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
// memory per line, from the runs of this one process. Each figure is the
// median over the repetitions, which main interleaves at random, so that a
// slow spell of a shared machine falls on all of them alike.
class 比值报告 : public benchmark::ConsoleReporter {
 public:
  // Plain text, so that the summary lines below can be read by scripts too.
  比值报告() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Single runs, or the median of repetitions when only aggregates come.
      const bool 中位值 = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if ((r.run_type != Run::RT_Iteration && !中位值) || r.error_occurred) continue;
      const std::string& 名 = r.run_name.function_name;
      // Per line: items per second, so a batch of a read counts its lines.
      if (auto it = r.counters.find("items_per_second"); it != r.counters.end() && it->second.value > 0)
        每行ns_[名].push_back(1e9 / it->second.value);
      if (auto it = r.counters.find("bytes_per_line"); it != r.counters.end()) 每行字节_ = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double 路径 = 中位("BM_整条行路径"), 分帧 = 中位("BM_整条行路径_逐行经分帧"),
                 批 = 中位("BM_整条行路径_每读一批"), 并行 = 中位("BM_整条行路径_工人并行"),
                 解析 = 中位("BM_仅解析_SAX空处理器"), DOM = 中位("BM_仅解析_DOM");
    const auto 比 = [](const char* 名, double 分子, double 分母) {
      if (分子 > 0 && 分母 > 0) std::printf("%s: %.2f  (%.0f ns / %.0f ns per line)\n", 名, 分子 / 分母, 分子, 分母);
    };
    比("whole line path, line by line / parse-only (SAX)", 路径, 解析);
    比("whole line path, framed reads line by line / parse-only (SAX)", 分帧, 解析);
    比("whole line path, a batch per read / parse-only (SAX)", 批, 解析);
    // The target: the whole path within 1.25 x a DOM parse of the same line.
    比("whole line path, line by line / DOM parse alone", 路径, DOM);
    比("whole line path, a batch per read / DOM parse alone", 批, DOM);
    比("whole line path, reads on the workers / a batch per read", 并行, 批);
    if (每行字节_ > 0) std::printf("heap per reference line in the ring: %.0f bytes\n", 每行字节_);
  }

 private:
  double 中位(const std::string& 名) const {
    const auto it = 每行ns_.find(名);
    if (it == 每行ns_.end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  }
  std::map<std::string, std::vector<double>> 每行ns_;
  double 每行字节_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (行().empty()) {
    std::fprintf(stderr, "reference line not found in " JUDGELOG_BENCH_DIR "\n");
    return 2;
  }
  // Unless told otherwise: thirty short repetitions of each, interleaved at
  // random (a few long ones still scatter by a third on a shared machine).
  std::vector<char*> 参数(argv, argv + argc);
  const bool 有重复 = std::any_of(参数.begin(), 参数.end(), [](const char* a) {
    return std::string_view(a).starts_with("--benchmark_repetitions");
  });
  static char 重复[] = "--benchmark_repetitions=30";
  static char 交错[] = "--benchmark_enable_random_interleaving=true";
  static char 只汇总[] = "--benchmark_report_aggregates_only=true";
  static char 短[] = "--benchmark_min_time=0.1";
  if (!有重复) 参数.insert(参数.begin() + 1, {重复, 交错, 只汇总, 短});
  int n = static_cast<int>(参数.size());
  参数.push_back(nullptr);
  benchmark::Initialize(&n, 参数.data());
  if (benchmark::ReportUnrecognizedArguments(n, 参数.data())) return 1;
  比值报告 报告;
  benchmark::RunSpecifiedBenchmarks(&报告);
  benchmark::Shutdown();
  return 0;
}
