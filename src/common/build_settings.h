#pragma once

// Fixed when the program is built (CMake cache variables JUDGELOG_*).
namespace judgelog {
extern const char* const 日志版本;      // version text of the window title
extern const char* const 默认缓存地址;  // cache address when a context message names none
extern const char* const 默认缓存密码;  // cache password when a context message names none; never shown or logged
}  // namespace judgelog
