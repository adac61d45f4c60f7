#include "log/log_model.h"

namespace judgelog {
// Filled in with the ring operations.
}  // namespace judgelog
