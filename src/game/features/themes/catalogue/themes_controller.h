#pragma once

#include "analytics/tracking/tracking_sources.h"
#include "engine/task.h"
#include "game/core/ports/i_current_themes.h"
#include "game/features/themes/catalogue/theme_data_wrapper.h"

namespace tavrin::pelk {
class IAssetSystem;
}

namespace tavrin::cindra {

class IAdsPolicy;
class ICustomizationController;
class IThemeService;
class ITrackingManager;

/// An item for some of the three kinds.
using ThemeItems = PerThemeType<std::optional<Customization>>;
using ThemeConfigs = PerThemeType<ThemeItemConfig>;

/// The catalogue of theme items, what the player has unlocked and picked, and the server's promotion.
class ThemesController : public QObject, public ICurrentThemes, public IThemeTrackingSource {
public:
    static constexpr int UnlockDays = 7;

    ThemesController(IThemeService& service, ITrackingManager& tracking, pelk::IAssetSystem& assets)
        : m_Service(service), m_Tracking(tracking), m_Assets(assets) {}

    /// The game scene's share. Selecting and the expiry check need it.
    void Construct(ICustomizationController& customization, const IAdsPolicy& ads);

    /// Fails only when a built-in default cannot be loaded.
    Task<> Init();

    /// The built-in items, then the server's.
    const std::vector<Customization>& Catalogue(ThemeType type) const { return m_Catalogue[type]; }
    std::optional<Customization> GetCustomizationById(ThemeType type, const std::string& code) const;

    /// None, with a warning logged, when the item cannot be loaded or is not of that kind.
    Task<std::optional<ThemeItemConfig>> Load(ThemeType type, Customization theme);

    /// The catalogue's item for the player's pick; none when that is not listed, or another is standing in for it.
    std::optional<Customization> CurrentPick(ThemeType type) const;

    const ThemeConfigs& Current() const { return m_Current; }
    const ThemeItemConfig& GetCurrentBackground() const override { return m_Current[ThemeType::Background]; }
    const ThemeItemConfig& GetCurrentCardBack() const override { return m_Current[ThemeType::CardBack]; }
    const ThemeItemConfig& GetCurrentCardFace() const override { return m_Current[ThemeType::CardFace]; }
    std::string CurrentBackgroundName() const override { return GetCurrentBackground().ItemName; }
    std::string CurrentCardBackName() const override { return GetCurrentCardBack().ItemName; }
    std::string CurrentCardFaceName() const override { return GetCurrentCardFace().ItemName; }

    /// An unlock that has lapsed counts until an expiry check removes it.
    bool IsThemeUnlocked(const Customization& theme) const;

    /// An item that cannot be loaded leaves the current one in place.
    Task<> SelectTheme(ThemeType type, Customization theme);

    /// Unlocks each locked item for a week, and a lapsed one for another, and selects it.
    void UnlockThemes(const ThemeItems& themes);

    const std::optional<CustomizationPromotion>& GetCurrentCustomizationPromotion() const { return m_Promotion; }
    Task<> SendShowPromotion(CustomizationPromotion promotion);

    /// Removes lapsed unlocks and puts defaults in the place of the picks among them, and saves that. `Expired` is set
    /// before it waits.
    Task<> CheckExpiredThemes();
    const ThemeItems& Expired() const { return m_Expired; }

private:
    void LoadThemes();
    void UnlockLocalAsset();
    Task<> LoadCustomization();
    Task<> LoadServerCustomization();
    Task<> FetchPromotion();
    bool HasUnlock(const Customization& theme) const;
    void UnlockTheme(ThemeType type, const Customization& theme);
    Task<bool> Apply(ThemeType type, Customization theme);
    void TrackChange(ThemeType type, const Customization& theme);
    void SaveUnlockedItems() const;

    IThemeService& m_Service;
    ITrackingManager& m_Tracking;
    pelk::IAssetSystem& m_Assets;
    ICustomizationController* m_Customization = nullptr;
    const IAdsPolicy* m_Ads = nullptr;

    PerThemeType<std::vector<Customization>> m_Catalogue;
    bool m_HasServerLists = false;
    ThemeDataWrapper m_Store;
    ThemeConfigs m_Current;
    std::optional<CustomizationPromotion> m_Promotion;
    ThemeItems m_Expired;
};

/// The first face of a pack whose name holds `cardName`. Without one, an error is logged.
std::optional<QUrl> FindCardFace(const ThemeItemConfig& pack, const QString& cardName);

} // namespace tavrin::cindra
