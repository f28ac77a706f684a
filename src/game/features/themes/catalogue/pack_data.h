#pragma once

#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

// The forms in which packs were kept before each item had a `ThemeItemConfig`. The game no longer reads them.
namespace tavrin::cindra {

struct SpritesPackData {
    std::vector<QUrl> Sprites;
};

struct AnimatedBackgroundData {
    int ID = 0;
    QUrl Clip;
};

struct AnimatedBackgroundPackData {
    std::optional<QUrl> GetVideoClipById(int id) const {
        const auto found = std::ranges::find(AnimatedBackgroundData, id, &cindra::AnimatedBackgroundData::ID);
        return found == AnimatedBackgroundData.end() ? std::nullopt : std::optional(found->Clip);
    }

    std::vector<cindra::AnimatedBackgroundData> AnimatedBackgroundData;
};

} // namespace tavrin::cindra
