#pragma once
// How long something has lasted, in the short form the title uses:
// "35秒" below a minute, "3分" below an hour, "2小时" from then on.
#include <cstdint>
#include <string>

namespace judgelog {

// Whole seconds in, rounded down to the unit shown; negative counts as 0.
std::string 时长文(int64_t 秒);

}  // namespace judgelog
