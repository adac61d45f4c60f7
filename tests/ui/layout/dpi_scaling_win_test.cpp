// The portable scaling against the system's own MulDiv over every length the
// layout could hold and the usual display scalings.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/layout/dpi_scaling.h"

namespace judgelog {
namespace {

TEST(按DPI缩放, 与MulDiv一致) {
  for (int dpi : {72, 96, 120, 144, 168, 192, 216, 240, 288, 384}) {
    for (int 长 = -3000; 长 <= 3000; ++长) {
      ASSERT_EQ(按DPI缩放(长, static_cast<uint32_t>(dpi)), MulDiv(长, dpi, 96)) << 长 << " at " << dpi;
    }
  }
}

}  // namespace
}  // namespace judgelog
