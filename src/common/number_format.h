#pragma once
// Decimal texts of doubles, the same on every C runtime: the quote bar, the
// title and the engine simulator all format through here.
#include <string>

namespace judgelog {

// Exactly 位数 decimals, correctly rounded (an exact tie goes to the even
// digit); a zero never reads "-0".
std::string 定点文(double v, int 位数);

// The shortest fixed-point text that reads back as the same double, never
// with an exponent.
std::string 最短定点文(double v);

}  // namespace judgelog
