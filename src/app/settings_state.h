#pragma once
// Between the remembered settings and the running viewer's state.
#include <optional>

#include "app/app_context.h"
#include "app/settings.h"

namespace judgelog {

// The choices the viewer has now, with the frame given (the window side
// measures it); no unknown keys.
设置 现设置(应用上下文& 应用, const std::optional<窗口框>& 窗口);

// Puts the choices into a starting viewer, before its window and threads.
// The options' change notice is left as it is.
void 用设置(const 设置& 值, 应用上下文& 应用);

}  // namespace judgelog
