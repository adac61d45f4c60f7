#include "common/number_format.h"

#include <charconv>

namespace judgelog {
namespace {

// The largest double in fixed notation with a few decimals fits.
constexpr size_t 缓长 = 400;

}  // namespace

std::string 定点文(double v, int 位数) {
  char 缓[缓长];
  // Adding 0.0 turns -0 into +0.
  const auto r = std::to_chars(缓, 缓 + sizeof 缓, v + 0.0, std::chars_format::fixed, 位数);
  if (r.ec != std::errc{}) return {};
  return std::string(缓, r.ptr);
}

std::string 计数文(int64_t n) {
  if (n < 0) n = 0;
  constexpr int64_t 万 = 10'000;
  constexpr int64_t 亿 = 万 * 万;
  if (n < 万) return std::to_string(n);
  const bool 用亿 = n >= 亿;
  const int64_t 单位 = 用亿 ? 亿 : 万;
  const char* 字 = 用亿 ? "亿" : "万";
  const int64_t 整 = n / 单位;
  if (整 >= 10) return std::to_string(整) + 字;
  const int64_t 十分 = n % 单位 / (单位 / 10);
  return std::to_string(整) + (十分 > 0 ? "." + std::to_string(十分) : std::string()) + 字;
}

std::string 最短定点文(double v) {
  char 缓[缓长];
  const auto r = std::to_chars(缓, 缓 + sizeof 缓, v, std::chars_format::fixed);
  if (r.ec != std::errc{}) return {};
  return std::string(缓, r.ptr);
}

}  // namespace judgelog
