/*
 * Numbers the kinds of deal from 0, with -1 for none.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace tavrin::cindra {

enum class DeckType { None = -1, Levels, Winnable, DailyChallenge };
BOOST_DESCRIBE_ENUM(DeckType, None, Levels, Winnable, DailyChallenge)

} // namespace tavrin::cindra
