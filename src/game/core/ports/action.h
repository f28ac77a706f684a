#pragma once

#include <functional>

namespace tavrin::cindra {

using Action = std::function<void()>;

} // namespace tavrin::cindra
