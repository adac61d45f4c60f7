#include "app/message_router.h"

#include "app/app_context.h"

namespace judgelog {

// Placeholder until the decoder lands: every line is dropped.
void 处理消息(应用上下文&, std::string_view) {}

}  // namespace judgelog
