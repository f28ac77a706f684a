#include "game/features/update/version.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>
#include <stdexcept>

namespace tavrin::cindra {

Version::Version(std::string_view text) {
    bool isValid = true;
    for (const auto part : std::views::split(text, '.')) {
        const auto [end, error] = std::from_chars(part.begin(), part.end(), m_Components.emplace_back());
        isValid = isValid && error == std::errc() && end == part.end();
    }
    if (!isValid || m_Components.size() < 2 || m_Components.size() > 4)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
}

} // namespace tavrin::cindra
