#pragma once

#include "game/features/themes/catalogue/themes_controller.h"

#include <QPointF>

namespace tavrin::cindra {

class PromptQueue;
class SolitaireUiController;

/// When the main screen checks for a promotion: offers an unseen one, or else the picks whose week has run out, each in
/// its turn among the game's prompts.
class ThemePromotions : public QObject {
public:
    ThemePromotions(ThemesController& themes, IAdsPolicy& ads, SolitaireUiController& ui, ITrackingManager& tracking,
                    PromptQueue& prompts);

private:
    Task<> CheckPromotion();
    Task<> ShowPromotion(CustomizationPromotion promotion);
    Task<> ShowExpiredTheme();
    void OnSelectCustomization(const CustomizationPromotion& promotion, const ThemeItems& items, QPointF button);
    void UnlockForVideo(const ThemeItems& items, QPointF button);

    /// The current configurations with those of `items` in their place; none when one of them cannot be loaded.
    Task<std::optional<ThemeConfigs>> LoadOverCurrent(ThemeItems items);

    ThemesController& m_Themes;
    IAdsPolicy& m_Ads;
    SolitaireUiController& m_Ui;
    ITrackingManager& m_Tracking;
    PromptQueue& m_Prompts;
};

} // namespace tavrin::cindra
