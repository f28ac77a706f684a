/*
 * Holds the gallery's trial state apart from the game's: `m_Picks` and `m_Configs` follow every
 * item tapped, while only unlocked picks are passed on to ThemesController. A tap travels from a
 * tab's `OnPicked` to `SelectTheme`, which loads the item and refreshes the preview. A rewarded ad
 * unlocks all the picks at once, after which the tabs update their locks.
 */
#include "game/features/themes/gallery/theme_preview_manager.h"

#include "game/core/ports/i_ads_policy.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/menus/settings_controller.h"

namespace tavrin::cindra {

constexpr std::array PreviewCardNames{"da", "c7", "sq", "hk"};

ThemePreviewManager::ThemePreviewManager(ThemesController& themes, IAdsPolicy& ads, SolitaireUiController& ui,
                                         MenuController& menus, SettingsController& settings)
    : m_Themes(themes), m_Ads(ads), m_Ui(ui), m_CardFaces(PreviewCardNames.size()) {
    for (const ThemeType type : ThemeTypes) {
        m_CustomizationPopups[type] = new CustomizationPopup(type, themes, this);
        connect(m_CustomizationPopups[type], &CustomizationPopup::OnPicked, this,
                [this, type](const Customization& theme) {
                    // Each kind has its own operation, so a new tap stops the earlier load of that
                    // kind without disturbing the other tabs.
                    m_Operations[type].Stop();
                    m_Operations[type] = SelectTheme(type, theme);
                });
    }
    connect(&menus.Themes, &MenuPanel::OnShow, this, &ThemePreviewManager::Open);
    menus.Themes.Attach("Cindra.Themes/ThemesPage", this,
                        {{"menus", QVariant::fromValue(&menus)}, {"settings", QVariant::fromValue(&settings)}});
}

QList<QObject*> ThemePreviewManager::Tabs() const {
    return {m_CustomizationPopups.Values.begin(), m_CustomizationPopups.Values.end()};
}

QUrl ThemePreviewManager::Video() const {
    const ThemeItemConfig& background = m_Configs[ThemeType::Background];
    return background.ThemeItemType == ThemeItemType::StaticBackground ? QUrl() : background.ItemVideo;
}

// A kind without a pick counts as not locked.
bool ThemePreviewManager::IfAnySelectedCustomizationAreLocked() const {
    return std::ranges::any_of(m_Picks.Values,
                               [this](const auto& pick) { return pick && !m_Themes.IsThemeUnlocked(*pick); });
}

void ThemePreviewManager::Open() {
    // Clearing also matters for `Init`, which does nothing on a tab that still has tiles.
    Disable(); // In case it is opened again before it has faded.
    m_Configs = m_Themes.Current();
    for (const ThemeType type : ThemeTypes) {
        m_CustomizationPopups[type]->Init();
        m_Picks[type] = m_Themes.CurrentPick(type);
    }
    UpdatePreview();
}

void ThemePreviewManager::Disable() {
    for (auto* tab : m_CustomizationPopups.Values)
        tab->Clear();
}

// An item that cannot be loaded leaves the preview and the picks as they were. A locked one
// changes the preview alone, as the loop at the end skips it.
Task<> ThemePreviewManager::SelectTheme(ThemeType type, Customization theme) {
    auto config = co_await m_Themes.Load(type, theme);
    if (!config)
        co_return;

    m_Picks[type] = std::move(theme);
    m_Configs[type] = std::move(*config);
    UpdatePreview();
    for (const ThemeType kind : ThemeTypes)
        if (m_Picks[kind] && m_Themes.IsThemeUnlocked(*m_Picks[kind]))
            m_Themes.SelectTheme(kind, *m_Picks[kind]);
}

void ThemePreviewManager::UpdatePreview() {
    // A pack without one of these cards keeps the image shown before, rather than leaving a gap.
    for (int card = 0; card < m_CardFaces.size(); ++card)
        m_CardFaces[card] =
            FindCardFace(m_Configs[ThemeType::CardFace], PreviewCardNames[card]).value_or(m_CardFaces[card]);
    emit changed();
}

void ThemePreviewManager::UnlockTheme(QPointF button) {
    m_Ads.TryShowAdsPoint(AdsReason::UnlockTheme, {.OnAdsFailed = [this, button] { m_Ui.ShowMissedAds(button); },
                                                   .OnRewarded = [this](const auto&) { OnRewarded(); }});
}

// The unlocks are in the store as soon as `UnlockThemes` returns, so the tabs must refresh after
// it to see them. Free picks pass through it too, but get no dated entry.
void ThemePreviewManager::OnRewarded() {
    m_Themes.UnlockThemes(m_Picks);
    for (auto* tab : m_CustomizationPopups.Values)
        tab->RefreshLocks();
    emit changed();
}

} // namespace tavrin::cindra
