#pragma once
// Decimal texts of doubles, the same on every C runtime: the quote bar, the
// title and the engine simulator all format through here.
#include <cstdint>
#include <string>

namespace judgelog {

// Exactly 位数 decimals, correctly rounded (an exact tie goes to the even
// digit); a zero never reads "-0".
std::string 定点文(double v, int 位数);

// The shortest fixed-point text that reads back as the same double, never
// with an exponent.
std::string 最短定点文(double v);

// A count as the toolbar shows it: plain up to 9,999, then in 万 (ten
// thousand) and 亿 (hundred million), one decimal below ten of the unit
// ("1.2万", "12万"). Rounded down, so a count never reads more than it is;
// a negative count reads "0".
std::string 计数文(int64_t n);

}  // namespace judgelog
