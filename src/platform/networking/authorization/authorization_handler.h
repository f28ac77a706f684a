#pragma once

#include "platform/networking/authorization/credential_store.h"
#include "platform/networking/authorization/identification_data.h"
#include "platform/networking/authorization/identity_builder.h"

namespace tavrin::pelk {

/// Holds the access token and the account across runs.
class IAuthorizationHandler {
public:
    virtual ~IAuthorizationHandler() = default;

    /// Whether a token is held that has not expired.
    virtual bool IsIdentified() const = 0;

    /// Null when none is held. Do not keep either across a wait.
    virtual const pelk::UserToken* UserToken() const = 0;
    virtual proto::auth::Account* UserAccount() = 0;

    /// Forgets the user, here and in the preferences. The next authorized request identifies anew.
    virtual void InvalidateUser() = 0;

    /// For an account that the server has removed: forgets the user for the rest of the run. No account is stored
    /// again, and the HTTP client sends nothing more.
    virtual void RemoveUser() = 0;
    virtual bool IsUserRemoved() const = 0;

    virtual Task<proto::auth::Identity> GetIdentityAsync() = 0;

    /// Stores the account and its token. Throws std::invalid_argument, and stores nothing, unless it is readable.
    virtual IdentificationData IdentifyUserWithAccount(const proto::auth::Account& account) = 0;

    /// Stores the held account again, after it was changed in place.
    virtual void SaveUserAccount() = 0;
};

/// Throws std::invalid_argument for an account whose token does not decode, or that has no text form to be stored in.
void CheckAccountIsReadable(const proto::auth::Account& account);

class AuthorizationHandler final : public IAuthorizationHandler {
public:
    static constexpr const char* UserTokenKey = "USER_TOKEN";
    static constexpr const char* PreviousUserTokenKey = "tavrin.pelk_platform.networking.previous_user_token";
    static constexpr const char* AccountKey = "tavrin.pelk_platform.networking.account";

    /// Loads the stored user, or drops it when any of it is unreadable.
    explicit AuthorizationHandler(IIdentityBuilder& identityBuilder);

    bool IsIdentified() const override { return m_UserToken && m_UserToken->IsValid(); }
    const pelk::UserToken* UserToken() const override { return m_UserToken ? &*m_UserToken : nullptr; }
    proto::auth::Account* UserAccount() override { return m_UserAccount ? &*m_UserAccount : nullptr; }

    void InvalidateUser() override;
    void RemoveUser() override;
    bool IsUserRemoved() const override { return m_IsUserRemoved; }

    Task<proto::auth::Identity> GetIdentityAsync() override { return m_IdentityBuilder.Build(); }
    IdentificationData IdentifyUserWithAccount(const proto::auth::Account& account) override;
    void SaveUserAccount() override;

private:
    void LoadUser();
    std::optional<pelk::UserToken> LoadToken(const std::string& key);
    void SaveUserToken(const std::string& jwt);

    IIdentityBuilder& m_IdentityBuilder;
    CredentialStore m_Store;
    std::optional<pelk::UserToken> m_UserToken;
    std::optional<pelk::UserToken> m_PreviousUserToken;
    std::optional<proto::auth::Account> m_UserAccount;
    bool m_IsUserRemoved = false;
};

} // namespace tavrin::pelk
