#pragma once

#include <boost/describe/enum.hpp>

namespace tavrin::cindra {

/// The level map that the adaptive difficulty has put the player on.
enum class CurrentCurve { Null = -1, Simple, Middle, Hard };
BOOST_DESCRIBE_ENUM(CurrentCurve, Null, Simple, Middle, Hard)

} // namespace tavrin::cindra
