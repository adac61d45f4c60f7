// The pipe server against real named pipes: clients that connected, and even
// wrote and left, before the server waited for them still have their lines read.
#include "app/pipe_server_win.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace judgelog {
namespace {

std::wstring 测试管道名() { return L"\\\\.\\pipe\\judgelog-pipe-test-" + std::to_wstring(GetCurrentProcessId()); }

HANDLE 连上(const std::wstring& 名) {
  HANDLE h = CreateFileW(名.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

bool 写(HANDLE h, const std::string& s) {
  DWORD 数 = 0;
  return WriteFile(h, s.data(), static_cast<DWORD>(s.size()), &数, nullptr) && 数 == s.size();
}

struct 先到客户案例 {
  const char* 名称;
  bool 写完就关;  // closed before the server connects (ConnectNamedPipe then reports ERROR_NO_DATA)
};

class 先到的客户 : public ::testing::TestWithParam<先到客户案例> {};

TEST_P(先到的客户, 服务端连接前写入的行照样读到) {
  const std::wstring 名 = 测试管道名();
  HANDLE 管道 = 建管道(名.c_str());
  ASSERT_NE(管道, nullptr) << GetLastError();
  HANDLE 客户 = 连上(名);
  ASSERT_NE(客户, nullptr) << GetLastError();
  ASSERT_TRUE(写(客户, "{\"类型\":\"行\"}\nsecond\n"));
  std::thread 迟关;
  if (GetParam().写完就关) {
    CloseHandle(客户);
  } else {
    迟关 = std::thread([客户] {
      Sleep(200);
      CloseHandle(客户);
    });
  }
  std::vector<std::string> 行;
  const auto 预读 = 造管道预读();
  服务一个连接(管道, *预读, {[&](std::string_view l) { 行.emplace_back(l); }, {}, {}});
  if (迟关.joinable()) 迟关.join();
  EXPECT_EQ(行, (std::vector<std::string>{"{\"类型\":\"行\"}", "second"}));
}

INSTANTIATE_TEST_SUITE_P(案例, 先到的客户,
                         ::testing::Values(先到客户案例{"wrote_and_closed_before_connect", true},
                                           先到客户案例{"connected_before_connect_still_open", false}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// The pipe thread is told after every read, and before it waits for the
// pipe, so that what it holds is handled while the engine is quiet.
TEST(管道服务, 客户连接后再写_每读之后和空闲之前都告知) {
  const std::wstring 名 = 测试管道名();
  HANDLE 管道 = 建管道(名.c_str());
  ASSERT_NE(管道, nullptr);
  std::thread 客户线程([&] {
    Sleep(100);
    HANDLE h = 连上(名);
    if (h == nullptr) return;
    写(h, "a\n");
    Sleep(300);
    写(h, "b\n");
    CloseHandle(h);
  });
  std::vector<std::string> 事;
  const auto 预读 = 造管道预读();
  服务一个连接(管道, *预读,
               {[&](std::string_view l) { 事.emplace_back(l); }, [&] { 事.emplace_back("读完"); },
                [&] {
                  // Twice in a row when the client leaves while the thread is quiet.
                  if (事.empty() || 事.back() != "歇") 事.emplace_back("歇");
                  return false;
                }});
  客户线程.join();
  std::vector<std::string> 行, 自a起;
  for (const auto& e : 事) {
    if (e == "a" || e == "b") 行.push_back(e);
    if (!自a起.empty() || e == "a") 自a起.push_back(e);
  }
  EXPECT_EQ(行, (std::vector<std::string>{"a", "b"}));
  // Quiet between the two writes, and at the end.
  EXPECT_EQ(自a起, (std::vector<std::string>{"a", "读完", "歇", "b", "读完", "歇"}));
}

}  // namespace
}  // namespace judgelog
