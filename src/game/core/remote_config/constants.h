#pragma once

#include <chrono>
#include <string>

namespace tavrin::cindra::Constants {

// Keys of preferences and of the device key store.
inline constexpr char ClientInstallIdKey[] = "ClientInstallId";
inline constexpr char UserIdKey[] = "UserId";
inline constexpr char KeyChainUserIdKey[] = "UserId";
inline constexpr char AuthTokenKey[] = "AuthTokenId";
inline constexpr char LastSessionTimeKey[] = "SessionTimeKey";
inline constexpr char PushTokenKey[] = "PushTokenKey";
inline constexpr char ShowRateUsKey[] = "ShowRateUs";
inline constexpr char ShowRateUsDate[] = "ShowRateUsDate";
inline constexpr char UnlockedItems[] = "UnlockedItemsDataWrapper";
inline constexpr char RemoteConfigHasChangesKey[] = "RemoteConfigHasChange";

// Server paths.
inline constexpr char IdentifyMethod[] = "/tessary/v1/identify";
inline constexpr char AuthorizeMethod[] = "/tessary/v1/authorize";
inline constexpr char GameServiceUrl[] = "/game/api/v1";

// Deal files.
inline constexpr char WinnableLevelsKey[] = "WinnableLevels";
inline constexpr char WinnableDecksKey[] = "WinnableDecks";
inline constexpr char RandomLevelsKey[] = "RandomLevels";
inline constexpr char RandomDecksKey[] = "RandomDecks";

inline constexpr char NLogDateFormat[] = R"(dd.MM.yyyy HH\:mm\:ss)";
inline constexpr char RequestNotificationPopupPath[] = "NotificationPopup/NotificationPopupRequest";
inline constexpr std::chrono::minutes SessionTimeout{30};

/// The game's page in the store.
std::string AppLink();

/// A setting of the deployment, empty by default.
std::string ApplicationPrivateKey();

} // namespace tavrin::cindra::Constants
