#pragma once
#include <string_view>

namespace judgelog {

// The log window's name; the first title is this text, "v" and the version,
// the running title puts the brand and "-" before it.
inline constexpr std::string_view 窗口名文 = "Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v";
inline constexpr const wchar_t* 窗口类名 = L"ZV判断日志窗口";
inline constexpr const wchar_t* 管道名 = L"\\\\.\\pipe\\ZVZelvane判断日志";
inline constexpr const wchar_t* 单实例互斥名 = L"Global\\ZVZelvane判断日志窗口";

}  // namespace judgelog
