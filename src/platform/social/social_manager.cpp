/*
 * Guards an adapter: a call first passes through `Adapter()`, which throws until `InitAsync` has
 * succeeded, then through `Require` for arguments that must not be empty, and is then forwarded.
 * `AppActive` and `Logout` instead do nothing before initialisation. The forwarding methods are
 * plain functions, not coroutines, so both kinds of refusal are thrown at the call, before a task
 * exists.
 */
#include "platform/social/social_manager.h"

namespace tavrin::pelk {
namespace {

// Works for strings, lists and spans alike. Only the container is checked, so a list holding one
// empty string passes. The exception's text is just the argument's name.
void Require(const auto& argument, const char* name) {
    if (argument.empty())
        throw std::invalid_argument(name);
}

} // namespace

// Passes the adapter's signal on, so listeners need only connect to the manager.
SocialManager::SocialManager(ISocialAdapter& adapter) : m_Adapter(adapter) {
    connect(&adapter, &ISocialAdapter::OnUiShown, this, &SocialManager::OnUiShown);
}

ISocialAdapter& SocialManager::Adapter() const {
    if (!m_IsInited)
        throw SocialException("No inited");
    return m_Adapter;
}

Task<bool> SocialManager::InitAsync() {
    // After a success the adapter is not initialised again; after a false result or an exception
    // the flag stays false, and another call tries once more.
    if (!m_IsInited)
        m_IsInited = co_await m_Adapter.InitAsync();
    co_return m_IsInited;
}

void SocialManager::AppActive() {
    if (m_IsInited)
        m_Adapter.AppActive();
}

Task<bool> SocialManager::CheckLoggedIn() {
    return Adapter().CheckLoggedIn();
}

Task<> SocialManager::LoginAsync(Texts permissions) {
    // Fetched before the argument is checked, so an uninitialised manager is reported first even
    // when the list is empty too.
    auto& adapter = Adapter();
    Require(permissions, "permissions");
    return adapter.LoginAsync(std::move(permissions));
}

void SocialManager::Logout() {
    if (m_IsInited)
        m_Adapter.Logout();
}

Task<> SocialManager::RequestPermissionsAsync(Texts permissions) {
    auto& adapter = Adapter();
    Require(permissions, "permissions");
    return adapter.RequestPermissionsAsync(std::move(permissions));
}

Task<SocialManager::Texts> SocialManager::GetPermissionsAsync() {
    return Adapter().GetPermissionsAsync();
}

Task<SocialUserInfo> SocialManager::GetUserInfoAsync() {
    return Adapter().GetUserInfoAsync();
}

Task<std::vector<SocialUserInfo>> SocialManager::GetUsersInfoAsync(Texts usersIds) {
    auto& adapter = Adapter();
    Require(usersIds, "usersIds");
    return adapter.GetUsersInfoAsync(std::move(usersIds));
}

Task<std::vector<SocialUserInfo>> SocialManager::GetFriendsInfoAsync() {
    return Adapter().GetFriendsInfoAsync();
}

Task<SocialRequest> SocialManager::SendInviteAsync(std::string title, std::string message) {
    auto& adapter = Adapter();
    Require(title, "title");
    Require(message, "message");
    return adapter.SendInviteAsync(std::move(title), std::move(message));
}

Task<std::vector<SocialRequest>> SocialManager::SendRequestAsync(std::string title, std::string message,
                                                                 Texts usersIds) {
    auto& adapter = Adapter();
    Require(title, "title");
    Require(message, "message");
    Require(usersIds, "usersIds");
    return adapter.SendRequestAsync(std::move(title), std::move(message), std::move(usersIds));
}

Task<std::string> SocialManager::GetAppLinkAsync() {
    return Adapter().GetAppLinkAsync();
}

Task<> SocialManager::ShareLinkAsync(std::string link) {
    auto& adapter = Adapter();
    Require(link, "link");
    return adapter.ShareLinkAsync(std::move(link));
}

void SocialManager::ShareImage(std::span<const char> bytes) {
    auto& adapter = Adapter();
    Require(bytes, "bytes");
    adapter.ShareImage(bytes);
}

// Empty options are let through, as the adapter has its own handling for them.
void SocialManager::SetDataProcessingOptions(const Texts& options, int countryCode, int stateCode) {
    Adapter().SetDataProcessingOptions(options, countryCode, stateCode);
}

} // namespace tavrin::pelk
