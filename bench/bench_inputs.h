#pragma once
// The inputs kept beside the benchmarks, so that a clone alone can run them.
#include <fstream>
#include <sstream>
#include <string>

// One line of a file in the benchmarks' folder, without its line end; empty
// when the file cannot be read.
inline std::string 读基准行(const char* 文件名) {
  std::ifstream f(std::string(JUDGELOG_BENCH_DIR "/") + 文件名, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}
