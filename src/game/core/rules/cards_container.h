#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <string_view>

namespace tavrin::cindra::hint {

// A pile: a home is a foundation, a place a tableau column. Saved games hold these numbers and names.
// clang-format off
enum class CardsContainer {
    Unknown,
    Home0, Home1, Home2, Home3,
    Place0, Place1, Place2, Place3, Place4, Place5, Place6,
    Stock, Waste,
};
BOOST_DESCRIBE_ENUM(CardsContainer, Unknown, Home0, Home1, Home2, Home3,
                    Place0, Place1, Place2, Place3, Place4, Place5, Place6, Stock, Waste)

inline constexpr std::array HomeContainers{
    CardsContainer::Home0, CardsContainer::Home1, CardsContainer::Home2, CardsContainer::Home3};

inline constexpr std::array PlaceContainers{
    CardsContainer::Place0, CardsContainer::Place1, CardsContainer::Place2, CardsContainer::Place3,
    CardsContainer::Place4, CardsContainer::Place5, CardsContainer::Place6};

// The order of every walk over the piles, and so of the moves that the hint search lists.
inline constexpr std::array AllContainers{
    CardsContainer::Stock, CardsContainer::Waste,
    CardsContainer::Home0, CardsContainer::Home1, CardsContainer::Home2, CardsContainer::Home3,
    CardsContainer::Place0, CardsContainer::Place1, CardsContainer::Place2, CardsContainer::Place3,
    CardsContainer::Place4, CardsContainer::Place5, CardsContainer::Place6};
// clang-format on

constexpr bool IsHomeContainer(CardsContainer key) {
    return key >= CardsContainer::Home0 && key <= CardsContainer::Home3;
}

constexpr bool IsPlaceContainer(CardsContainer key) {
    return key >= CardsContainer::Place0 && key <= CardsContainer::Place6;
}

constexpr bool IsDeckContainer(CardsContainer key) {
    return key == CardsContainer::Stock || key == CardsContainer::Waste;
}

std::string_view ToString(CardsContainer key);

} // namespace tavrin::cindra::hint
