/*
 * Keeps two records of what is in use: the pick in `m_Store`, which outlasts a restart, and the
 * loaded item in `m_Current`. They differ when a pick cannot be loaded at the start and a default
 * stands in for it. `Init` lists the built-in items first, because restoring the store and loading
 * the picks may both fall back on them; the server's items come last. Later changes go through
 * `Apply`, which loads an item before it touches either record and leaves the saving to its
 * callers.
 */
#include "game/features/themes/catalogue/themes_controller.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "game/core/ports/i_ads_policy.h"
#include "game/features/themes/catalogue/customization_controller.h"
#include "game/features/themes/catalogue/theme_service.h"
#include "game/features/themes/catalogue/themes_data_builder.h"
#include "platform/core/assets/asset_system.h"

#include <QFileInfo>

namespace tavrin::cindra {
namespace {

// `Load` refuses a face pack with any other number of images, since `IsOfKind` checks it.
constexpr std::size_t FacesInPack = 52;

bool IsOfKind(const ThemeItemConfig& item, ThemeType type) {
    switch (item.ThemeItemType) {
    case ThemeItemType::StaticBackground:
    case ThemeItemType::AnimatedBackground: return type == ThemeType::Background;
    case ThemeItemType::CardBack: return type == ThemeType::CardBack;
    case ThemeItemType::CardFace: return type == ThemeType::CardFace && item.CardFaces.size() == FacesInPack;
    }
    return false;
}

// An unlock is still good at the exact moment of its date. QDateTime compares moments in time, so
// a date made from local time can be checked against a UTC one.
bool HasLapsed(const UnlockedThemeItem& entry, const QDateTime& now) {
    return entry.ExpiredDate && *entry.ExpiredDate < now;
}

} // namespace

void ThemesController::Construct(ICustomizationController& customization, const IAdsPolicy& ads) {
    m_Customization = &customization;
    m_Ads = &ads;
}

Task<> ThemesController::Init() {
    m_Catalogue[ThemeType::Background] = themes_data_builder::BuildLocalBackgrounds();
    m_Catalogue[ThemeType::CardBack] = themes_data_builder::BuildLocalCardBacks();
    m_Catalogue[ThemeType::CardFace] = themes_data_builder::BuildLocalCardFaces();
    LoadThemes();
    co_await LoadCustomization();
    co_await LoadServerCustomization();
}

void ThemesController::LoadThemes() {
    try {
        if (const auto stored = Preferences::Instance().GetString(ThemeConstants::UnlockedThemesKey); !stored.empty()) {
            // An unreadable text raises before the assignment, so `m_Store` is still empty when
            // the defaults below go in.
            m_Store = ThemeDataWrapper::FromJson(stored);
            return;
        }
    } catch (const std::exception& error) {
        qCritical("The unlocked themes cannot be read and start afresh: %s", error.what());
    }
    // Needs the built-in lists: `front()` of an empty one would be undefined.
    for (const ThemeType type : ThemeTypes)
        m_Store.Current[type] = m_Catalogue[type].front();
    UnlockLocalAsset();
    SaveUnlockedItems();
}

// Gives the free items entries without a date. `UnlockTheme` later finds such an entry and leaves
// it alone, as it never counts as lapsed.
void ThemesController::UnlockLocalAsset() {
    for (const ThemeType type : ThemeTypes)
        for (const auto& item : m_Catalogue[type])
            if (item.is_free())
                m_Store.UnlockedThemeItems.push_back({item, std::nullopt});
}

Task<> ThemesController::LoadCustomization() {
    for (const ThemeType type : ThemeTypes) {
        // The store keeps a pick that cannot be had right now, so that it is back when its server is.
        auto config = co_await Load(type, m_Store.Current[type]);
        if (!config)
            config = co_await Load(type, m_Catalogue[type].front());
        if (!config)
            throw std::runtime_error("Cannot load " + m_Catalogue[type].front().code());
        m_Current[type] = std::move(*config);
    }
}

Task<> ThemesController::LoadServerCustomization() {
    // Appending does not look for duplicates, so a second run would list the server's items twice.
    const auto available = co_await m_Service.GetAvailableCustomizations();
    if (available) {
        const auto append = [this](ThemeType type, const auto& items) {
            m_Catalogue[type].insert(m_Catalogue[type].end(), items.begin(), items.end());
        };
        append(ThemeType::Background, available->background_customizations());
        append(ThemeType::CardBack, available->card_back_customizations());
        append(ThemeType::CardFace, available->card_front_customizations());
        m_HasServerLists = true;
    }
    co_await FetchPromotion();
}

// A failed call keeps the promotion already known; only an answer without one clears it.
Task<> ThemesController::FetchPromotion() {
    const auto answer = co_await m_Service.GetCustomizationPromotion();
    if (answer && answer->has_customization_promotion())
        m_Promotion = answer->customization_promotion();
    else if (answer)
        m_Promotion.reset();
}

// The first match wins, so a built-in item hides a server item with the same code.
std::optional<Customization> ThemesController::GetCustomizationById(ThemeType type, const std::string& code) const {
    const auto found = std::ranges::find(m_Catalogue[type], code, &Customization::code);
    return found == m_Catalogue[type].end() ? std::nullopt : std::optional(*found);
}

std::optional<Customization> ThemesController::CurrentPick(ThemeType type) const {
    const std::string& code = m_Store.Current[type].code();
    return code == m_Current[type].ItemName ? GetCustomizationById(type, code) : std::nullopt;
}

Task<std::optional<ThemeItemConfig>> ThemesController::Load(ThemeType type, Customization theme) {
    // A start time marks an item as the server's. The built-in lists never set one, so their items
    // load from the local path.
    const auto address = theme.has_start_time() ? ThemeConstants::RemotePath(type, theme.code())
                                                : ThemeConstants::LocalPath(type, theme.code());
    try {
        const auto asset = co_await m_Assets.LoadAssetAsync(address);
        auto config =
            ThemeItemConfig::FromJson(asset.Data, [&](const std::string& path) { return asset.FileUrl(path); });
        // Thrown inside the `try`, so an item of the wrong kind ends like a failed load: a warning
        // and no value.
        if (!IsOfKind(config, type))
            throw std::invalid_argument("It is an item of another kind");
        co_return config;
    } catch (const std::exception& error) {
        qWarning("Cannot load %s: %s", address.c_str(), error.what());
    }
    co_return std::nullopt;
}

bool ThemesController::HasUnlock(const Customization& theme) const {
    return std::ranges::any_of(m_Store.UnlockedThemeItems,
                               [&](const UnlockedThemeItem& entry) { return entry.Theme.code() == theme.code(); });
}

bool ThemesController::IsThemeUnlocked(const Customization& theme) const {
    return theme.is_free() || HasUnlock(theme);
}

Task<> ThemesController::SelectTheme(ThemeType type, Customization theme) {
    const bool isApplied = co_await Apply(type, theme);
    if (isApplied)
        TrackChange(type, theme);
    SaveUnlockedItems();
}

// Changes nothing until the load has succeeded, so a failure leaves the pick, the loaded item and
// the scene in step. `Construct` must have been called, because the last step goes through
// `m_Customization`.
Task<bool> ThemesController::Apply(ThemeType type, Customization theme) {
    auto config = co_await Load(type, theme);
    if (!config)
        co_return false;

    m_Store.Current[type] = std::move(theme);
    m_Current[type] = std::move(*config);
    switch (type) {
    case ThemeType::Background: m_Customization->SetGameBackground(m_Current[type]); break;
    case ThemeType::CardBack: m_Customization->SetShirtPack(m_Current[type]); break;
    case ThemeType::CardFace: m_Customization->SetFacePack(m_Current[type]); break;
    }
    co_return true;
}

// A free item is reported with reason 0 and 0 hours, any other with reason 1 and the full length
// of an unlock: 7 * 24 = 168 hours.
void ThemesController::TrackChange(ThemeType type, const Customization& theme) {
    const int reason = theme.is_free() ? 0 : 1;
    const int hours = theme.is_free() ? 0 : UnlockDays * 24;
    switch (type) {
    case ThemeType::Background: m_Tracking.TrackGameChangeSkinGameBack(theme.code(), reason, hours); break;
    case ThemeType::CardBack: m_Tracking.TrackGameChangeSkinCardBack(theme.code(), reason, hours); break;
    case ThemeType::CardFace: m_Tracking.TrackGameChangeSkinCardFace(theme.code(), reason, hours); break;
    }
}

void ThemesController::UnlockThemes(const ThemeItems& themes) {
    for (const ThemeType type : ThemeTypes)
        if (themes[type])
            UnlockTheme(type, *themes[type]);
}

// Handles three cases: a locked item gets a new entry, a lapsed one gets a new date, and an entry
// still running or without a date stays as it is. Watching an ad on the second day of an unlock
// therefore adds no days.
void ThemesController::UnlockTheme(ThemeType type, const Customization& theme) {
    const QDateTime now = Clock::Instance().LocalNow();
    auto& entries = m_Store.UnlockedThemeItems;
    const auto entry = std::ranges::find_if(
        entries, [&](const UnlockedThemeItem& unlocked) { return unlocked.Theme.code() == theme.code(); });
    if (entry == entries.end()) {
        // A free item is the player's anyway, and a week's unlock would only make it lapse.
        if (!theme.is_free())
            entries.push_back({theme, now.addDays(UnlockDays)});
    } else if (HasLapsed(*entry, now)) {
        // No check has removed it yet, but the ad just watched is for another week.
        entry->ExpiredDate = now.addDays(UnlockDays);
    }
    SelectTheme(type, theme);
    // Stores the new entry without waiting for the item to load, so the unlock is kept even if the
    // load fails.
    SaveUnlockedItems();
}

// The notice goes first, so that the promotion fetched next is the server's answer after it.
Task<> ThemesController::SendShowPromotion(CustomizationPromotion promotion) {
    IThemeService::Watched request;
    request.set_id(promotion.id());
    co_await m_Service.CustomizationPromotionPopupWatched(request);
    co_await FetchPromotion();
}

// Works in two passes: lapsed entries are removed and the picks among them noted in `m_Expired`,
// then each noted or withdrawn pick is replaced by the first item of its list. With ads off
// nothing is removed, and `m_Expired` is left empty.
Task<> ThemesController::CheckExpiredThemes() {
    m_Expired = {};
    if (!m_Ads->IsAdsEnabled())
        co_return;

    // Runs to its end before the first wait. `m_Expired` takes copies, because the entries are
    // erased here and `Apply` overwrites the picks below.
    const auto removed = std::erase_if(
        m_Store.UnlockedThemeItems, [this, now = Clock::Instance().UtcNow()](const UnlockedThemeItem& entry) {
            if (!HasLapsed(entry, now))
                return false;
            // Earlier versions gave free items a week too; they stay in use.
            for (const ThemeType type : ThemeTypes)
                if (!entry.Theme.is_free() && entry.Theme.code() == m_Store.Current[type].code())
                    m_Expired[type] = entry.Theme;
            return true;
        });

    bool isChanged = removed > 0;
    for (const ThemeType type : ThemeTypes) {
        // Without the server's lists there is no telling whether its item has been withdrawn.
        const bool isWithdrawn = m_HasServerLists && !GetCustomizationById(type, m_Store.Current[type].code());
        // A default that fails to load leaves the old pick in place, and does not by itself cause
        // a save.
        if ((m_Expired[type] || isWithdrawn) && co_await Apply(type, m_Catalogue[type].front()))
            isChanged = true;
    }
    // Saved once the defaults are in, so that a restart brings back neither a lapsed pick nor its popup.
    if (isChanged)
        SaveUnlockedItems();
}

// Writes the whole store, the picks as well as the unlocks, so a change of pick needs it too.
void ThemesController::SaveUnlockedItems() const {
    Preferences::Instance().SetString(ThemeConstants::UnlockedThemesKey, m_Store.ToJson());
}

// Matches a part of the name up to its first dot: "da" finds "cards_da.png". The order of
// `CardFaces` decides between several matches.
std::optional<QUrl> FindCardFace(const ThemeItemConfig& pack, const QString& cardName) {
    for (const QUrl& face : pack.CardFaces)
        if (QFileInfo(face.fileName()).baseName().contains(cardName))
            return face;
    qCritical("dont have sprite with name %s in %s", qPrintable(cardName), pack.ItemName.c_str());
    return std::nullopt;
}

} // namespace tavrin::cindra
