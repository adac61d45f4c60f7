#include "quote/price_digits.h"

#include <algorithm>
#include <charconv>

#include "common/number_format.h"

namespace judgelog {
namespace {

// The number a fixed-point text reads as; texts with different digit counts
// ("10.0000" and "10.000") read the same.
double 读回(const std::string& 文) {
  double v = 0;
  std::from_chars(文.data(), 文.data() + 文.size(), v);
  return v;
}

}  // namespace

int 价位基本位数(double v) { return v < 10 ? 4 : v < 100 ? 3 : 2; }

int 记录小数位数(std::string_view 文) {
  const size_t 点 = 文.find('.');
  if (点 == std::string_view::npos) return 0;
  int n = 0;
  for (size_t i = 点 + 1; i < 文.size() && 文[i] >= '0' && 文[i] <= '9' && n < 价位最多位数; ++i) ++n;
  return n;
}

买卖价文 定买卖价文(double 买, double 卖, int 买记录位数, int 卖记录位数) {
  int 买位 = std::min(std::max(价位基本位数(买), 买记录位数), 价位最多位数);
  int 卖位 = std::min(std::max(价位基本位数(卖), 卖记录位数), 价位最多位数);
  for (;;) {
    买卖价文 文{定点文(买, 买位), 定点文(卖, 卖位)};
    const int 位 = std::max(买位, 卖位);
    if (买 == 卖 || 读回(文.买) != 读回(文.卖) || 位 >= 价位最多位数) return 文;
    买位 = 卖位 = 位 + 1;
  }
}

}  // namespace judgelog
