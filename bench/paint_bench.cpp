// One full paint of the client area on the recording surface: quote bar with
// both legs and spreads, toolbar, and 30 rows of the reference line.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>

#include "app/app_context.h"
#include "bench_inputs.h"
#include "support/fakes.h"
#include "support/quote_samples.h"
#include "support/recording_surface.h"
#include "ui/paint/log_view.h"

using namespace judgelog;

namespace {

constexpr int 行数 = 30;

// The reference line's segments, measured.
行构建器 读参考行(文本测量器* 测量器) {
  const std::string 文 = 读基准行("reference-line.json");
  rapidjson::Document d;
  d.Parse(文.data(), 文.size());
  行构建器 构;
  if (d.HasParseError() || !d.IsObject() || !d.HasMember("片段")) return 构;
  for (const auto& p : d["片段"].GetArray()) 构.加片段(p["文"].GetString(), p["色"].GetString());
  构.量(测量器);
  return 构;
}

using test::有价腿;

struct 场景 {
  explicit 场景(bool 有选区) {
    应用.区.宽.store(944);
    应用.区.高.store(64 + 21 * 行数);
    const 行构建器 构 = 读参考行(&测);
    for (int i = 0; i < 200; ++i) {
      日志行 行 = 构.造行();
      行.类型 = 类_开仓 | 类_开仓成功;
      应用.日志.访问()->压入行(std::move(行));
    }
    应用.日志.访问()->滚到(200 - 行数, 行数);
    行情快照 s;
    s.品种 = "BTCUSDT";
    s.币安 = 有价腿("币安", 65012.5, 65013.1, 1.234, 2500.25);
    s.MT5 = 有价腿("MT5", 65020.1, 65020.6, 0, 0);
    s.B多A空价差 = 7.0;
    s.A多B空价差 = -7.6;
    s.有价差 = true;
    s.有价 = true;
    应用.行情.置行情(s);
    应用.行情.设任务开仓("多", true, 6.5);
    if (有选区) {
      应用.选区.锚 = {行序{175}, 2, 3};
      应用.选区.光标 = {行序{195}, 5, 40};
      应用.选区.激活 = true;
    }
    面.记录们.reserve(512);
  }
  test::定宽测量器 测{7};
  test::计数信使 信使;
  应用上下文 应用{信使, &测};
  test::记录面 面{&测};
};

void 完整绘制(benchmark::State& state, bool 有选区) {
  场景 景(有选区);
  for (auto _ : state) {
    景.面.记录们.clear();
    画客户区(景.面, 景.应用.绘制(), 944, 64 + 21 * 行数);
    benchmark::DoNotOptimize(景.面.记录们.data());
  }
  state.counters["pieces"] = static_cast<double>(景.面.记录们.size());
}

void BM_full_paint(benchmark::State& state) { 完整绘制(state, false); }
void BM_full_paint_with_selection(benchmark::State& state) { 完整绘制(state, true); }

}  // namespace

BENCHMARK(BM_full_paint);
BENCHMARK(BM_full_paint_with_selection);
BENCHMARK_MAIN();
