/*
 * Implements the social operations over one SDK object, which knows whether it is initialised and
 * holds the live token. The adapter adds a copy of that token and a flag for an ended session, and
 * login status combines the flag with the SDK's token. Of the private helpers, `Good` filters
 * answers, `Parse` reads their JSON, and `Request` and `Gather` serve the app requests.
 */
#pragma once

#include "platform/core/logging/log_manager.h"
#include "platform/social/i_social_manager.h"
#include "sdk/social_network/i_social_network.h"

namespace tavrin::pelk {

/// Turns the SDK's answers into results and `SocialException`s, and notices when the network ends the session.
class FacebookSocialAdapter final : public ISocialAdapter {
public:
    // The most recipients in one request; `SendRequestAsync` splits longer lists.
    static constexpr std::size_t AppRequestMaxUsers = 50;
    static constexpr int AppRequestMessageMaxLength = 60;

    /// `userInfoFields` are Graph field expressions, such as "picture.type(large)".
    FacebookSocialAdapter(const Texts& userInfoFields, int friendsRequestLimit, sdk::ISocialNetwork& network);

    bool IsInited() const override { return m_Network.IsInitialized(); }
    // Needs no request, so it reflects what earlier answers have shown; `CheckLoggedIn` asks the
    // network.
    bool IsLoggedIn() const override { return !m_SessionTerminated && m_Network.CurrentAccessToken(); }
    const SocialAccessToken& AccessToken() const override { return m_AccessToken; }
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
    // Always false, and `ShareImage` accordingly does nothing.
    bool CheckShareImageSupported() const override { return false; }
    void ShareImage(std::span<const char>) override {}
    void SetDataProcessingOptions(const Texts& options, int countryCode, int stateCode) override;

private:
    using Answer = sdk::ISocialNetwork::Answer;
    using NetworkResult = sdk::ISocialNetwork::Result;

    /// Fails for an answer that is missing, an error or cancelled.
    Task<NetworkResult> Good(Answer answer);
    // `Good` for callers that need only success or failure.
    Task<> Succeed(Answer answer);
    void NoticeEndOfSession(const std::string& rawError);

    /// Logs a failure with the template, whose one value is the raw answer.
    template <class Reader>
    auto Parse(const std::string& raw, std::string_view failureTemplate, Reader read) const;

    Task<> ValidateSession();
    void UpdateAccessToken();
    Task<SocialRequest> Request(sdk::ISocialNetwork::AppRequestForm form);
    Task<std::vector<SocialRequest>> Gather(std::vector<Task<SocialRequest>> requests);

    // Held by reference, so the SDK object must outlive the adapter.
    sdk::ISocialNetwork& m_Network;
    Logger m_Logger =
        LogManager::ForChannel(SocialConstants::AdapterChanelName).ForContext(typeid(FacebookSocialAdapter));
    // The field expressions joined with commas, ready to go into a query.
    std::string m_UserInfoFieldsData;
    int m_FriendsRequestLimit;
    // The last token copied from the SDK, which says nothing about whether the session is still
    // live.
    SocialAccessToken m_AccessToken;
    bool m_SessionTerminated = false;
};

} // namespace tavrin::pelk
