/*
 * Reports what the player does in the settings, the themes menu, the promotion popups and the
 * league. Switches go out as flags, choices as a number or text, and plain opening and closing as
 * a bare event name, all through SendTrack. Skin changes come in two forms that share their event
 * names: one goes through SendSkinChange with the unlocking details, the other sends the skin id
 * itself.
 */
#include "analytics/catalogue/analytic_events_constants.h"
#include "analytics/catalogue/analytic_parameters_constants.h"
#include "analytics/catalogue/tracking_manager.h"

namespace tavrin::cindra {

using namespace tracking;
namespace events = AnalyticEventsConstants;
namespace params = AnalyticParametersConstants;

// The mode is sent as the number of cards and not as a flag, so the value 3 reaches analytics as
// 3.
void TrackingManager::TrackSettingsDealCardsMode(int cards) {
    SendTrack(events::SettingsChangeDealMode, {Integer(params::Cards, cards)});
}

// One event covers both directions of the switch; the flag tells them apart. The three methods
// below work in the same way.
void TrackingManager::TrackSettingsTimeMovesMode(bool isOn) {
    SendTrack(events::SettingsChangeStatsMode, {Flag(params::TimeMoves, isOn)});
}

void TrackingManager::TrackSettingsShowScoreMode(bool isOn) {
    SendTrack(events::SettingsChangeScoreMode, {Flag(params::ShowScore, isOn)});
}

void TrackingManager::TrackSettingsSoundEnabledMode(bool isOn) {
    SendTrack(events::SettingsSoundMode, {Flag(params::SoundEnabled, isOn)});
}

void TrackingManager::TrackSettingsLeftHandedMode(bool isOn) {
    SendTrack(events::SettingsLeftHandMode, {Flag(params::LeftHandMode, isOn)});
}

void TrackingManager::TrackSettingsStatisticsOpen() {
    SendTrack(events::SettingsStatisticsOpen);
}

void TrackingManager::TrackSettingsStatisticsReset() {
    SendTrack(events::SettingsStatisticsReset);
}

// Start and change are separate events with the same Language key, so the locale in one can be
// compared with that in the other.
void TrackingManager::TrackSettingsLanguageStart(std::string_view locale) {
    SendTrack(events::SettingsLanguageStart, {Text(params::Language, locale)});
}

void TrackingManager::TrackSettingsLanguageChange(std::string_view locale) {
    SendTrack(events::SettingsLanguageChange, {Text(params::Language, locale)});
}

void TrackingManager::TrackSettingsOpen() {
    SendTrack(events::SettingsMenuOpen);
}

void TrackingManager::TrackSettingsClose() {
    SendTrack(events::SettingsMenuClose);
}

// The event name and the kind of skin must be changed together, as nothing checks that they agree.
// A wrong kind would mislabel the log line while the event itself still looked right.
void TrackingManager::TrackGameChangeSkinCardBack(std::string_view skinId, int unlockReason, int unlockTime) {
    SendSkinChange(events::GameChangeSkinCardBack, params::BsSkinId, skinId, unlockReason, unlockTime);
}

void TrackingManager::TrackGameChangeSkinCardFace(std::string_view skinId, int unlockReason, int unlockTime) {
    SendSkinChange(events::GameChangeSkinCardFace, params::FsSkinId, skinId, unlockReason, unlockTime);
}

void TrackingManager::TrackGameChangeSkinGameBack(std::string_view skinId, int unlockReason, int unlockTime) {
    SendSkinChange(events::GameChangeSkinGameBack, params::BgSkinId, skinId, unlockReason, unlockTime);
}

// Since the skin is read from the shared parameters, the new one has to be in use before this is
// called; otherwise the event would carry the old skin.
void TrackingManager::SendSkinChange(std::string_view eventName, const char* skinKind, std::string_view skinId,
                                     int unlockReason, int unlockTime) {
    // The new skin is only logged here: the parameters that all events share carry it already.
    const Parameters own{Integer(params::UnlockReason, unlockReason), Integer(params::UnlockTime, unlockTime)};
    // The parameters are used twice, once to send and once for the text, so the log shows the
    // reason and time that were sent. With reason 2 and time 30, the line holds the kind, the skin
    // and then those two values. SkinId without a prefix is a function here, while params::SkinId
    // is a parameter key.
    SendTrack(eventName, own, fmt::format("{} : {}, {}", skinKind, SkinId(skinId), Readable(own)));
}

// Sends the skin id as the event's own parameter, so here it does not depend on which skin the
// shared parameters carry.
void TrackingManager::TrackChangeSkinCardFace(std::string_view skinId) {
    SendTrack(events::GameChangeSkinCardFace, {Text(params::SkinId, skinId)});
}

void TrackingManager::TrackChangeSkinCardBack(std::string_view skinId) {
    SendTrack(events::GameChangeSkinCardBack, {Text(params::SkinId, skinId)});
}

void TrackingManager::TrackChangeSkinGameBack(std::string_view skinId) {
    SendTrack(events::GameChangeSkinGameBack, {Text(params::SkinId, skinId)});
}

void TrackingManager::TrackCustomizationOpen() {
    SendTrack(events::ThemesMenuOpen);
}

void TrackingManager::TrackCustomizationClose() {
    SendTrack(events::ThemesMenuClose);
}

// The name of the popup is sent in its original case, unlike ad types, which are lowered. Renaming
// an enum value could therefore change the reported text.
void TrackingManager::PromotionPopupOpen(PromotionPopupType popup) {
    SendTrack(params::PromotionPopupOpen, {Text(params::PopupType, NameOf(popup))});
}

void TrackingManager::PromotionPopupClick(PromotionPopupType popup) {
    SendTrack(params::PromotionPopupClick, {Text(params::PopupType, NameOf(popup))});
}

// The popup's type is free text from the caller, sent unchanged, so a new spelling shows up in
// analytics as a new type.
void TrackingManager::TrackOpenLeaderboard(std::string_view popUp) {
    SendTrack(events::LbPopupOpen, {Text(params::LeaderboardPopupType, popUp)});
}

void TrackingManager::TrackLeaderboardJoin() {
    SendTrack(events::LbEntranceJoin);
}

void TrackingManager::TrackLeaderboardJoinLater() {
    SendTrack(events::LbEntranceLater);
}

void TrackingManager::TrackLeaderboardDeclineExit() {
    SendTrack(events::LbExitCancel);
}

void TrackingManager::TrackLeaderboardAcceptExit() {
    SendTrack(events::LbExitComplete);
}

} // namespace tavrin::cindra
