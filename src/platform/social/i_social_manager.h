#pragma once

#include "engine/task.h"
#include "platform/social/social_types.h"

#include <span>

namespace tavrin::pelk {

/// What a social network offers. Misuse raises at the call; the network's errors fail the task with `SocialException`.
class ISocialOperations : public QObject {
    Q_OBJECT

public:
    using Texts = std::vector<std::string>;

    virtual bool IsInited() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual const SocialAccessToken& AccessToken() const = 0;

    virtual Task<bool> InitAsync() = 0;
    virtual void AppActive() = 0;

    /// Asks the network whether the session is still valid.
    virtual Task<bool> CheckLoggedIn() = 0;
    virtual Task<> LoginAsync(Texts permissions) = 0;
    virtual void Logout() = 0;
    virtual Task<> RequestPermissionsAsync(Texts permissions) = 0;
    virtual Task<Texts> GetPermissionsAsync() = 0;

    virtual Task<SocialUserInfo> GetUserInfoAsync() = 0;
    virtual Task<std::vector<SocialUserInfo>> GetUsersInfoAsync(Texts usersIds) = 0;
    virtual Task<std::vector<SocialUserInfo>> GetFriendsInfoAsync() = 0;

    virtual Task<SocialRequest> SendInviteAsync(std::string title, std::string message) = 0;
    virtual Task<std::vector<SocialRequest>> SendRequestAsync(std::string title, std::string message,
                                                              Texts usersIds) = 0;
    /// The link that opened the app.
    virtual Task<std::string> GetAppLinkAsync() = 0;
    virtual Task<> ShareLinkAsync(std::string link) = 0;
    virtual bool CheckShareImageSupported() const = 0;
    virtual void ShareImage(std::span<const char> bytes) = 0;

    virtual void SetDataProcessingOptions(const Texts& options, int countryCode, int stateCode) = 0;

signals:
    /// The network's own screens have covered the app (false) or uncovered it (true).
    void OnUiShown(bool isShown);
};

/// The app's side, which refuses calls before initialisation and empty arguments.
class ISocialManager : public ISocialOperations {};

/// One network's side, without those guards.
class ISocialAdapter : public ISocialOperations {};

} // namespace tavrin::pelk
