/*
 * Parses dotted version text into numbers, noting faults as it goes and throwing once after the
 * loop.
 */
#include "game/features/update/version.h"

#include "engine/text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace tavrin::cindra {

Version::Version(std::string_view text) {
    bool isValid = true;
    for (const std::string_view part : Split(text, '.')) {
        const char* const last = part.data() + part.size();
        const auto [end, error] = std::from_chars(part.data(), last, m_Components.emplace_back());
        // A sign, a space, an overflow or an empty part fails, and so does "2x", where parsing
        // stops before `last`.
        isValid = isValid && error == std::errc() && end == last;
    }
    if (!isValid || m_Components.size() < 2 || m_Components.size() > 4)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
}

} // namespace tavrin::cindra
