#pragma once

#include <boost/describe/enum.hpp>

namespace tavrin::cindra {

/// What a rewarded ad of the table pays for.
enum class AdsTrigger { Hint, Shuffle };
BOOST_DESCRIBE_ENUM(AdsTrigger, Hint, Shuffle)

} // namespace tavrin::cindra
