#pragma once
// Reading both legs' quote records from the cache, and the spreads.
#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "quote/cache_client.h"
#include "quote/quote_time.h"
#include "quote/quote_types.h"

namespace judgelog {

inline constexpr const char* 币安名 = "币安";
inline constexpr const char* MT5名 = "MT5";

// Trimmed, every U+0020 removed, ASCII letters upper-cased.
std::string 品种规范(std::string_view s);

// "币安", "MT5" or empty, from the key name alone.
std::string 行情平台归类(std::string_view 键);
// One normalised symbol is a prefix of the other; an empty one never matches.
bool 行情品种匹配(std::string_view 目标品种, std::string_view 记录品种);

// A member of a record; null stands for an absent member.
std::string 文本值(const rapidjson::Value* v);
double 取数(const rapidjson::Value* v);
// The quote time of a record member; nothing when it is absent or unreadable.
std::optional<时刻> 解析报价时刻(const rapidjson::Value* v);

// Reads the candidates in order and keeps the newest matching record per
// leg. Spreads are left to 算两向价差.
行情快照 查双腿行情(极简缓存& 客户端, std::span<const std::string> 候选键, std::string_view 品种);
void 算两向价差(行情快照& s);

}  // namespace judgelog
