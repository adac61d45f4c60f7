#pragma once
// A line's category bits from its joined text and the base type of the line
// before it in the same task's log: the rule the live log applies when it
// stores a line, for readers that classify outside the log (recorder, index).
#include <cstdint>
#include <string_view>

namespace judgelog {

// The bits of a line whose own base type is 自类型 (0: inherits 上次类型)
// and whose text earned 附加 (both success tests when inheriting).
// 上次类型 is updated when the line has a base type of its own.
int64_t 合成类型(int64_t 自类型, int64_t 附加, int64_t& 上次类型);

// Classifies the joined text of a line in one step.
int64_t 判行类型(std::string_view 合文, int64_t& 上次类型);

}  // namespace judgelog
