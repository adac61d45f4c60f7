// Find over a full ring of long lines: the time grows with the text searched,
// not with the text searched times the search text's length. The quadratic
// case of a naive search is 1,000 lines of 8,192 "a" and "a" × N + "b"; the
// plain search beside it shows what the two-way matcher saves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "log/log_line.h"
#include "log/log_search.h"

namespace judgelog {
namespace {

std::vector<行指针> 满环a行() {
  std::vector<行指针> 行们;
  const std::u16string 文(8192, u'a');
  for (int i = 0; i < 1000; ++i) {
    行构建器 构;
    构.加片段(文, 0);
    auto l = std::make_shared<日志行>(构.造行());
    l->序 = i;
    行们.push_back(std::move(l));
  }
  return 行们;
}

std::u16string 词(int64_t N) { return std::u16string(static_cast<size_t>(N), u'a') + u"b"; }

void 双向查找(benchmark::State& state) {
  static const std::vector<行指针> 行们 = 满环a行();
  const std::u16string w = 词(state.range(0));
  for (auto _ : state) {
    const 查找结果 果 = 查找(行们, w, {{行序{0}, 0, 0}, true}, 查找方向::下一个);
    benchmark::DoNotOptimize(果);
  }
  state.SetBytesProcessed(state.iterations() * 1000 * 8192 * 2);
}
// N up to the search text's limit; 4,095 is cut to it.
BENCHMARK(双向查找)->Arg(1)->Arg(63)->Arg(255)->Arg(1023)->Arg(4095)->Unit(benchmark::kMillisecond);

// The plain search (std::u16string::find per start) on the same lines, for the ratio.
void 朴素查找(benchmark::State& state) {
  static const std::vector<行指针> 行们 = 满环a行();
  const std::u16string w = 词(state.range(0));
  for (auto _ : state) {
    int64_t n = 0;
    for (const 行指针& l : 行们) {
      const std::u16string_view 文 = l->片段()[0].码();
      for (size_t i = 0; (i = 文.find(w, i)) != std::u16string_view::npos; ++i) ++n;
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(朴素查找)->Arg(1)->Arg(63)->Arg(255)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace judgelog

BENCHMARK_MAIN();
