/*
 * Puts the app-facing interface in front of one adapter, with its own initialisation flag as the
 * only state. The flag gates most operations, while the token and the support for image sharing
 * are read straight from the adapter at any time.
 */
#pragma once

#include "platform/social/i_social_manager.h"

namespace tavrin::pelk {

class SocialManager final : public ISocialManager {
public:
    explicit SocialManager(ISocialAdapter& adapter);

    bool IsInited() const override { return m_IsInited; }
    // The flag is tested first, so the adapter is not asked before initialisation.
    bool IsLoggedIn() const override { return m_IsInited && m_Adapter.IsLoggedIn(); }
    const SocialAccessToken& AccessToken() const override { return m_Adapter.AccessToken(); }
    Task<bool> InitAsync() override;
    void AppActive() override;
    Task<bool> CheckLoggedIn() override;
    Task<> LoginAsync(Texts permissions) override;
    void Logout() override;
    Task<> RequestPermissionsAsync(Texts permissions) override;
    Task<Texts> GetPermissionsAsync() override;
    Task<SocialUserInfo> GetUserInfoAsync() override;
    Task<std::vector<SocialUserInfo>> GetUsersInfoAsync(Texts usersIds) override;
    Task<std::vector<SocialUserInfo>> GetFriendsInfoAsync() override;
    Task<SocialRequest> SendInviteAsync(std::string title, std::string message) override;
    Task<std::vector<SocialRequest>> SendRequestAsync(std::string title, std::string message, Texts usersIds) override;
    Task<std::string> GetAppLinkAsync() override;
    Task<> ShareLinkAsync(std::string link) override;
    bool CheckShareImageSupported() const override { return m_Adapter.CheckShareImageSupported(); }
    void ShareImage(std::span<const char> bytes) override;
    void SetDataProcessingOptions(const Texts& options, int countryCode, int stateCode) override;

private:
    /// Raises before initialisation.
    ISocialAdapter& Adapter() const;

    // Not owned; it must outlive the manager.
    ISocialAdapter& m_Adapter;
    // Set from the adapter's `InitAsync` and never cleared by `Logout`, so a new login needs no
    // new initialisation.
    bool m_IsInited = false;
};

} // namespace tavrin::pelk
