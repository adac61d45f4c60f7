#pragma once
// The timings of repeated trials of one kind, printed as median, min and max
// (a trial that timed out is counted apart). Included by the measured runs.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace judgelog::bench {

struct 统计 {
  std::vector<double> 毫秒;
  int 失败 = 0;
  void 记(double ms) {
    if (ms < 0)
      ++失败;
    else
      毫秒.push_back(ms);
  }
  double 中位() {
    std::sort(毫秒.begin(), 毫秒.end());
    return 毫秒.empty() ? -1 : 毫秒[毫秒.size() / 2];
  }
  void 印(const char* 名, double 分辨) {
    std::sort(毫秒.begin(), 毫秒.end());
    if (毫秒.empty()) {
      std::printf("%-20s no result (%d timed out)\n", 名, 失败);
      return;
    }
    std::printf("%-20s median %6.1f ms  min %6.1f  max %6.1f  (%zu trials, %d timed out, poll %.2f ms)\n", 名,
                毫秒[毫秒.size() / 2], 毫秒.front(), 毫秒.back(), 毫秒.size(), 失败, 分辨);
  }
};

}  // namespace judgelog::bench
