/*
 * Fixes the kinds of theme items, a container with a value for each kind, and the keys and paths
 * by which themes are stored and fetched.
 */
#pragma once

#include <array>
#include <string>

namespace tavrin::cindra {

enum class ThemeType { Background, CardBack, CardFace };

// A new kind must be added here too: the size of this array is the size of PerThemeType, whose
// operator[] does not check its range.
inline constexpr std::array ThemeTypes{ThemeType::Background, ThemeType::CardBack, ThemeType::CardFace};

/// One value for each kind of theme item.
template <class T>
struct PerThemeType {
    T& operator[](ThemeType type) { return Values[static_cast<std::size_t>(type)]; }
    const T& operator[](ThemeType type) const { return Values[static_cast<std::size_t>(type)]; }

    std::array<T, ThemeTypes.size()> Values{};
};

struct ThemeConstants {
    static constexpr char UnlockedThemesKey[] = "UnlockedThemes";
    static constexpr int GalleryCachedIconsCount = 9;
    static constexpr char PreviewCardName[] = "hk";

    static constexpr char GetAvailableCustomizationsUrl[] = "/game/api/v1/customizations/get-available-customizations";
    static constexpr char GetCustomizationPromotionUrl[] = "/game/api/v1/customizations/get-customization-promotion";
    static constexpr char CustomizationPromotionPopupWatchedUrl[] =
        "/game/api/v1/customizations/customization-promotion-popupWatched";

    // An address is only ever looked up in a catalogue, so a server's code cannot lead to a file.
    static std::string LocalPath(ThemeType type, const std::string& code) {
        return Address({{"Local/Background/", "Local/CardBacks/", "Local/CardFaces/"}}, type, code);
    }

    static std::string RemotePath(ThemeType type, const std::string& code) {
        return Address({{"Themes/Backgrounds/", "Themes/CardBacks/", "Themes/CardFaces/"}}, type, code);
    }

private:
    // Picks the folder by kind, so the braced lists above must follow the order of ThemeType. A
    // card back with the code abc gives Themes/CardBacks/abc/ThemeItemConfig.asset from
    // RemotePath.
    static std::string Address(PerThemeType<const char*> folders, ThemeType type, const std::string& code) {
        return folders[type] + code + "/ThemeItemConfig.asset";
    }
};

} // namespace tavrin::cindra
