#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {

void 查看器测试::SetUp() {
  // The viewer is one per machine: wait for an earlier test's viewer to go.
  for (int i = 0; i < 300 && 找查看器窗口() != nullptr; ++i) 等待(100);
  ASSERT_EQ(找查看器窗口(), nullptr) << "another viewer still runs";
  查看 = 查看器::启动();
  ASSERT_NE(查看, nullptr);
  客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
}

void 查看器测试::TearDown() {
  客户.reset();
  查看.reset();
  // Give the mutex and pipe of the ended process time to go away.
  for (int i = 0; i < 100 && 找查看器窗口() != nullptr; ++i) 等待(20);
}

void 查看器测试::等到过状态(int 毫秒) {
  ++状态号_;
  const std::string 状态 = R"({"类型":"状态","任务id":"","已开":)" + std::to_string(状态号_) + R"(,"上限":"9999"})";
  ASSERT_TRUE(客户->写行(状态));
  const std::wstring 期望 = 宽("已开 " + std::to_string(状态号_) + " / 9999");
  ASSERT_TRUE(等到([&] { return 查看->标题().find(期望) != std::wstring::npos; }, 毫秒))
      << "the status after the lines never reached the title";
  等待(150);  // the repaint tick after the lines
}

HWND 查看器测试::打开记录(const std::filesystem::path& 文件) {
  const HWND 窗口 = 查看->窗口();
  RECT 区{};
  GetClientRect(窗口, &区);
  左键单击(窗口, POINT{300, 区.bottom / 2});
  按键('O', true);
  HWND 框 = nullptr;
  if (!等到([&] { return (框 = FindWindowW(L"#32770", nullptr)) != nullptr && IsWindowVisible(框); }, 5000))
    return nullptr;
  等待(300);
  打字(文件.wstring());
  按键(VK_RETURN);
  HWND w = nullptr;
  等到([&] { return (w = FindWindowW(L"judgelog.历史", nullptr)) != nullptr && IsWindowVisible(w); }, 5000);
  return w;
}

}  // namespace judgelog::e2e
