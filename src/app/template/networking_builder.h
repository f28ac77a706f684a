#pragma once

#include "platform/core/retry/policy.h"

namespace tavrin::cindra {

struct NetworkingBuilder {
    /// Three retries, 2 to 9 seconds apart, of the failures that `CheckNeedRetry` accepts.
    static const pelk::Policy& GetDefaultPolicy();

    /// False only where the server has said that the same request would fail again.
    static bool CheckNeedRetry(const std::exception& exception);
};

} // namespace tavrin::cindra
