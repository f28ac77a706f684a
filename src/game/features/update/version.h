#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace tavrin::cindra {

/// Two to four numbers between points. A missing one is lower than any other, so 1.2 comes before 1.2.0.
class Version {
public:
    /// Raises `std::invalid_argument` for any other text.
    explicit Version(std::string_view text);

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const Version&) const = default;

private:
    std::vector<unsigned> m_Components;
};

} // namespace tavrin::cindra
