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

std::string 最短定点文(double v) {
  char 缓[缓长];
  const auto r = std::to_chars(缓, 缓 + sizeof 缓, v, std::chars_format::fixed);
  if (r.ec != std::errc{}) return {};
  return std::string(缓, r.ptr);
}

}  // namespace judgelog
