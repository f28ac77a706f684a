/*
 * Turns the chosen theme item into the picture and video that the backdrop shows, once at
 * construction and again whenever the customization reports a change.
 */
#include "game/core/views/game_background_view.h"

#include "game/core/ports/i_current_themes.h"
#include "game/core/ports/i_customization_listener.h"

namespace tavrin::cindra {

GameBackgroundView::GameBackgroundView(const ICurrentThemes& themes, const ICustomizationListener& customization) {
    connect(&customization, &ICustomizationListener::OnGameBackgroundChanged, this,
            &GameBackgroundView::OnGameBackgroundChanged);
    OnGameBackgroundChanged(themes.GetCurrentBackground());
}

void GameBackgroundView::OnGameBackgroundChanged(const ThemeItemConfig& item) {
    const bool isAnimated = item.ThemeItemType == ThemeItemType::AnimatedBackground;
    if (!isAnimated && item.ThemeItemType != ThemeItemType::StaticBackground)
        return;
    Picture = item.ItemSprite;
    // Emptied for a still background, or the video of an earlier animated one would stay over it.
    Video = isAnimated ? item.ItemVideo : QUrl();
    emit changed();
}

} // namespace tavrin::cindra
