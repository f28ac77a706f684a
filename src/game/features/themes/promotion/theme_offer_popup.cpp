/*
 * Shows one preview for each theme type and marks the ones that differ from the current look. The
 * first button reports the click, runs the caller's action and then closes the popup.
 */
#include "game/features/themes/promotion/theme_offer_popup.h"

namespace tavrin::cindra {
namespace {

std::optional<QUrl> PreviewOf(const ThemeConfigs& configs, ThemeType type) {
    if (type == ThemeType::CardFace)
        return FindCardFace(configs[type], ThemeConstants::PreviewCardName);
    return configs[type].ItemSprite;
}

} // namespace

ThemeOfferPopup::ThemeOfferPopup(std::string viewType, PromotionPopupType type, ITrackingManager& tracking,
                                 const ThemeConfigs& current, const ThemeConfigs& offered, TakeAction take)
    : PopupWithMessage(std::move(viewType)) {
    for (const ThemeType kind : ThemeTypes) {
        const auto preview = PreviewOf(offered, kind);
        // A face without the preview card falls back to the current one, and the empty `preview`
        // keeps it from being marked new.
        m_Previews.append(preview ? *preview : PreviewOf(current, kind).value_or(QUrl()));
        // Names decide: when both arguments are the same configurations, as for expired picks,
        // nothing is marked.
        m_IsNew.append(preview && offered[kind].ItemName != current[kind].ItemName);
    }
    AddFirstButtonClickHandler([this, &tracking, type, take = std::move(take)] {
        tracking.PromotionPopupClick(type);
        // Read at the click, so `SetButtonCenter` must have run by then, or the action gets (0,
        // 0).
        take(m_ButtonCenter);
        Close();
    });
    tracking.PromotionPopupOpen(type);
}

PromotionPopup::PromotionPopup(ITrackingManager& tracking, const ThemeConfigs& current, const ThemeConfigs& offered,
                               bool isHoliday, TakeAction select, Action close)
    : ThemeOfferPopup("Cindra.Themes/PromotionPopup", PromotionPopupType::new_styles, tracking, current, offered,
                      std::move(select)) {
    m_IsHoliday = isHoliday;
    SetText(isHoliday ? "Available for\nTWO WEEKS ONLY!" : "Get NEW Customization Styles\nEVERY WEEK!");
    SetDismissHandler([this, close = std::move(close)] {
        close();
        Close();
    });
}

} // namespace tavrin::cindra
