#pragma once
// Reading the time of a quote record: the fixed date-time layouts and Unix
// seconds or milliseconds.
#include <optional>
#include <string_view>

#include "quote/quote_types.h"

namespace judgelog {

// Nothing when the text is none of the layouts, or out of a 时刻's range.
std::optional<时刻> 解析报价时刻文本(std::string_view s);

}  // namespace judgelog
