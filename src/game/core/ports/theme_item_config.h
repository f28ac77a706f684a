#pragma once

#include <QUrl>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace tavrin::cindra {

enum class ThemeItemType { StaticBackground, AnimatedBackground, CardBack, CardFace };

/// The pictures of one background, card back or face pack. One that the item lacks is an empty address.
struct ThemeItemConfig {
    std::string ItemName;
    cindra::ThemeItemType ThemeItemType = cindra::ThemeItemType::StaticBackground;
    QUrl ItemIcon;
    QUrl ItemSprite; ///< Of an animated background, its still picture.
    QUrl ItemVideo;
    std::vector<QUrl> CardFaces; ///< By `CardType`.

    /// `locate` turns a path that the JSON gives into a file's address. Raises when the JSON is not such an item.
    static ThemeItemConfig FromJson(const nlohmann::ordered_json& json,
                                    const std::function<QUrl(const std::string&)>& locate);
};

} // namespace tavrin::cindra
