#pragma once
// The settings file on disk: read once at start, and written whole (beside
// it, then renamed over it) whenever its text would change.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settings.h"

namespace judgelog {

// More than this is never read: the settings take a few hundred bytes, and a
// damaged file must not slow the start.
inline constexpr size_t 设置文件上限 = 64 * 1024;

class 设置存档 {
 public:
  // An empty path: nothing is read and nothing written.
  explicit 设置存档(std::filesystem::path 文件) : 文件_(std::move(文件)) {}

  // The settings in the file; the defaults when it is missing or unreadable.
  // Of a longer file only the lines within the first 设置文件上限 bytes count.
  // Keys this build does not know are kept for 存.
  设置 载入();

  // Writes the settings, with the unknown keys of the file read, when their
  // text differs from what the file holds (the folder is made when missing).
  // Empty on success or when there was nothing to write; else the reason,
  // and the file is as it was.
  std::string 存(设置 值);

  const std::filesystem::path& 文件() const { return 文件_; }

 private:
  std::filesystem::path 文件_;
  std::vector<ini项> 其他项_;
  std::string 已写_;  // what the file holds as far as this run knows
};

}  // namespace judgelog
