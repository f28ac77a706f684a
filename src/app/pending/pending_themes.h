/*
 * Loads three theme items from JSON assets while the object is built, and then hands out
 * references to them. Those references are good for as long as the object lives.
 */
#pragma once

#include "engine/files.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "game/core/ports/i_current_themes.h"
#include "game/core/ports/i_customization_listener.h"

namespace tavrin::cindra {

/// The first item of each kind, which never changes.
struct PendingThemes : ICustomizationListener, ICurrentThemes {
    const ThemeItemConfig& GetCurrentBackground() const override { return Background; }
    const ThemeItemConfig& GetCurrentCardBack() const override { return CardBack; }
    const ThemeItemConfig& GetCurrentCardFace() const override { return CardFace; }

    // `background_0` is read from `themes/background_0.json`, and paths inside it are resolved
    // against `themes/`. `value()` raises if the read gave nothing, so the object can't be built
    // without its files.
    static ThemeItemConfig Load(const std::string& code) {
        const auto json = nlohmann::ordered_json::parse(ReadFile(AssetPath("themes/" + code + ".json")).value());
        return ThemeItemConfig::FromJson(
            json, [](const std::string& path) { return ToFileUrl(AssetPath("themes/" + path).lexically_normal()); });
    }

    ThemeItemConfig Background = Load("background_0");
    ThemeItemConfig CardBack = Load("cardback_0");
    ThemeItemConfig CardFace = Load("cardface_0");
};

} // namespace tavrin::cindra
