#pragma once

#include "game/features/themes/catalogue/customization.h"
#include "game/features/themes/catalogue/theme_constants.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace tavrin::cindra {

struct UnlockedThemeItem {
    Customization Theme;
    std::optional<QDateTime> ExpiredDate; ///< None for an unlock that never lapses.
};

/// The unlock store: what the player may use, and what is in use.
struct ThemeDataWrapper {
    /// Raises for a text that is not a whole store.
    static ThemeDataWrapper FromJson(const std::string& text);
    std::string ToJson() const;

    std::vector<UnlockedThemeItem> UnlockedThemeItems;
    PerThemeType<Customization> Current;
};

} // namespace tavrin::cindra
