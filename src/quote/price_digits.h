#pragma once
// How many decimals a bid and an ask show. A fixed count per magnitude keeps
// the bar steady, but it must never round a real bid/ask difference away:
// the pair gets more digits when its two texts would read the same, and a
// record that writes more digits keeps them.
#include <string>
#include <string_view>

namespace judgelog {

inline constexpr int 价位最多位数 = 8;

// 4 below 10, 3 below 100, else 2.
int 价位基本位数(double v);

// Digits after the point in a record's own price text ("65012.50" gives 2),
// at most 价位最多位数; 0 for a text without a point.
int 记录小数位数(std::string_view 文);

struct 买卖价文 {
  std::string 买;
  std::string 卖;
  bool operator==(const 买卖价文&) const = default;
};

// Each price with at least its magnitude's digits and its record's digits;
// while the two texts read as the same number although the prices differ,
// both get one digit more, up to 价位最多位数.
买卖价文 定买卖价文(double 买, double 卖, int 买记录位数 = 0, int 卖记录位数 = 0);

}  // namespace judgelog
