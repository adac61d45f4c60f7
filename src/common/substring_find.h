#pragma once
// A fixed run of bytes in a larger one, sixteen positions at a time: the
// history's find goes over whole day files at the speed the disk reads them.
#include <cstddef>
#include <string_view>

namespace judgelog {

// Position of the first 词 in 字节 at or after 起, or std::string_view::npos.
// An empty 词 is found at 起.
size_t 找串(std::string_view 字节, std::string_view 词, size_t 起 = 0);

// Lines of 字节 (ended by '\n', the last one perhaps not) holding 词.
size_t 计含串行(std::string_view 字节, std::string_view 词);

}  // namespace judgelog
