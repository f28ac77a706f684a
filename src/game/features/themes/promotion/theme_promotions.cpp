/*
 * Turns the main screen's promotion check into at most one offer at a time. An unwatched promotion
 * is loaded over the current look and queued as a popup; a watched one leads straight to the
 * expired picks, which also follow when a promotion is dismissed. Both kinds of offer can end in a
 * rewarded video that unlocks the items, while a holiday pack is selected without one.
 */
#include "game/features/themes/promotion/theme_promotions.h"

#include "game/core/ports/i_ads_policy.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/themes/promotion/theme_offer_popup.h"
#include "game/features/widgets/popup_container.h"
#include "game/features/widgets/prompt_queue.h"

namespace tavrin::cindra {

ThemePromotions::ThemePromotions(ThemesController& themes, IAdsPolicy& ads, SolitaireUiController& ui,
                                 ITrackingManager& tracking, PromptQueue& prompts)
    : m_Themes(themes), m_Ads(ads), m_Ui(ui), m_Tracking(tracking), m_Prompts(prompts) {
    connect(&ui, &SolitaireUiController::OnCheckPromotion, this, [this] { CheckPromotion(); });
}

Task<> ThemePromotions::CheckPromotion() {
    const auto promotion = m_Themes.GetCurrentCustomizationPromotion();
    if (!promotion)
        co_return;
    if (promotion->is_promo_popup_watched()) {
        // Has to come before `ShowExpiredTheme`, which reads the expired picks as its first step.
        m_Themes.CheckExpiredThemes();
        co_await ShowExpiredTheme();
    } else {
        co_await ShowPromotion(*promotion);
    }
}

Task<> ThemePromotions::ShowPromotion(CustomizationPromotion promotion) {
    const auto& pack = promotion.pack();
    ThemeItems items;
    items[ThemeType::Background] = m_Themes.GetCustomizationById(ThemeType::Background, pack.background_code());
    items[ThemeType::CardBack] = m_Themes.GetCustomizationById(ThemeType::CardBack, pack.card_back_code());
    items[ThemeType::CardFace] = m_Themes.GetCustomizationById(ThemeType::CardFace, pack.card_front_code());
    const auto offered = co_await LoadOverCurrent(items);
    // One item that fails to load drops the whole offer. `SendShowPromotion` is then not reached
    // either.
    if (!offered)
        co_return;

    // Copied after the load, as the picks could change while it was awaited.
    const ThemeConfigs current = m_Themes.Current();
    m_Themes.CheckExpiredThemes();
    // These callbacks outlive this coroutine, so they hold the promotion and items by value.
    const auto select = [this, promotion, items](QPointF button) {
        OnSelectCustomization(promotion, items, button);
        m_Themes.SendShowPromotion(promotion);
    };
    // Only a dismissal goes on to the expired picks; taking the offer does not.
    const auto close = [this, promotion] {
        m_Themes.SendShowPromotion(promotion);
        ShowExpiredTheme();
    };
    // The queue may run this later, so the configurations are copied in, already taken out of
    // their optional.
    m_Prompts.OpenPopup(*this, [=, this, offered = *offered]() -> PopupWithMessage& {
        return PopupContainer::Open<PromotionPopup>(*this, m_Tracking, current, offered, promotion.is_holiday(), select,
                                                    close);
    });
}

Task<> ThemePromotions::ShowExpiredTheme() {
    const ThemeItems expired = m_Themes.Expired();
    if (std::ranges::none_of(expired.Values, [](const auto& item) { return item.has_value(); }))
        co_return;

    const auto configs = co_await LoadOverCurrent(expired);
    // Getting expired picks back takes a video, whatever promotion they came from.
    const auto getAgain = [this, expired](QPointF button) { UnlockForVideo(expired, button); };
    if (configs)
        m_Prompts.OpenPopup(*this, [this, getAgain, configs = *configs]() -> PopupWithMessage& {
            return PopupContainer::Open<ExpiredPopup>(*this, m_Tracking, configs, getAgain);
        });
}

void ThemePromotions::OnSelectCustomization(const CustomizationPromotion& promotion, const ThemeItems& items,
                                            QPointF button) {
    if (!promotion.is_holiday())
        return UnlockForVideo(items, button);
    for (const ThemeType type : ThemeTypes)
        if (items[type])
            m_Themes.SelectTheme(type, *items[type]);
}

void ThemePromotions::UnlockForVideo(const ThemeItems& items, QPointF button) {
    // Nothing is unlocked until the reward arrives; a failed ad only shows the notice at the
    // button.
    m_Ads.TryShowAdsPoint(AdsReason::UnlockTheme,
                          {.OnAdsFailed = [this, button] { m_Ui.ShowMissedAds(button); },
                           .OnRewarded = [this, items](const auto&) { m_Themes.UnlockThemes(items); }});
}

// `items` is taken by value because a reference could dangle across the awaits. Types without an
// item keep their current configuration: with only a card back given, the background and card face
// stay as they are.
Task<std::optional<ThemeConfigs>> ThemePromotions::LoadOverCurrent(ThemeItems items) {
    ThemeConfigs configs = m_Themes.Current();
    for (const ThemeType type : ThemeTypes) {
        if (!items[type])
            continue;
        auto config = co_await m_Themes.Load(type, *items[type]);
        if (!config)
            co_return std::nullopt;
        configs[type] = std::move(*config);
    }
    co_return configs;
}

} // namespace tavrin::cindra
