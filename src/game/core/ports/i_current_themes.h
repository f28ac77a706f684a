#pragma once

#include "game/core/ports/theme_item_config.h"

namespace tavrin::cindra {

/// The theme items in use. They are ready before the game scene loads.
class ICurrentThemes {
public:
    virtual ~ICurrentThemes() = default;

    virtual const ThemeItemConfig& GetCurrentBackground() const = 0;
    virtual const ThemeItemConfig& GetCurrentCardBack() const = 0;
    virtual const ThemeItemConfig& GetCurrentCardFace() const = 0;
};

} // namespace tavrin::cindra
