/*
 * Looks up a pile's name in the enum's Boost.Describe data, giving "Unknown" for undescribed
 * numbers.
 */
#include "game/core/rules/cards_container.h"

#include <boost/describe/enum_to_string.hpp>

namespace tavrin::cindra::hint {

std::string_view ToString(CardsContainer key) {
    return boost::describe::enum_to_string(key, "Unknown");
}

} // namespace tavrin::cindra::hint
