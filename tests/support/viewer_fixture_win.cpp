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

}  // namespace judgelog::e2e
