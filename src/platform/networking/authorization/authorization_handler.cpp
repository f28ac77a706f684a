/*
 * Keeps the current user in memory and in the encrypted store. The constructor fills memory from
 * the store, IdentifyUserWithAccount puts a new account and its token in both, and InvalidateUser
 * empties both. RemoveUser also raises a flag that nothing here lowers; from then on a new account
 * is still checked and returned, but not kept.
 */
#include "platform/networking/authorization/authorization_handler.h"

#include "engine/folders.h"
#include "platform/networking/networking_constants.h"
#include "protocol/messages.h"

namespace tavrin::pelk {

// Both results are dropped, because the calls are made for their exceptions. An account with an
// empty token passes the token check.
void CheckAccountIsReadable(const proto::auth::Account& account) {
    if (!account.access_token().empty())
        UserToken::FromJwt(account.access_token());
    proto::ToString(account);
}

AuthorizationHandler::AuthorizationHandler(IIdentityBuilder& identityBuilder)
    : m_IdentityBuilder(identityBuilder), m_Store(Folders::Instance().State() / "key_store" / "credentials.key") {
    try {
        LoadUser();
    } catch (const std::exception& error) {
        NetworkingConstants::Logger().Warning(error, "The stored login is unreadable and is dropped");
        // LoadUser may have filled some members before it threw, so memory has to be cleared
        // together with the stored values.
        InvalidateUser();
    }
}

void AuthorizationHandler::LoadUser() {
    m_PreviousUserToken = LoadToken(PreviousUserTokenKey);
    m_UserToken = LoadToken(UserTokenKey);
    if (!m_PreviousUserToken)
        m_PreviousUserToken = m_UserToken;
    if (const std::string text = m_Store.Read(AccountKey); !text.empty())
        m_UserAccount = proto::ParseJson<proto::auth::Account>(text);
}

std::optional<UserToken> AuthorizationHandler::LoadToken(const std::string& key) {
    const std::string jwt = m_Store.Read(key);
    if (jwt.empty())
        return std::nullopt;
    return pelk::UserToken::FromJwt(jwt);
}

void AuthorizationHandler::InvalidateUser() {
    m_PreviousUserToken.reset();
    m_UserToken.reset();
    m_UserAccount.reset();
    for (const char* key : {AccountKey, UserTokenKey, PreviousUserTokenKey})
        m_Store.Delete(key);
}

void AuthorizationHandler::RemoveUser() {
    m_IsUserRemoved = true;
    InvalidateUser();
}

IdentificationData AuthorizationHandler::IdentifyUserWithAccount(const proto::auth::Account& account) {
    // Comes first so that an exception leaves memory and store as they were.
    CheckAccountIsReadable(account);
    if (!m_IsUserRemoved) {
        m_UserAccount = account;
        SaveUserAccount();
        SaveUserToken(account.access_token());
    }
    return {m_PreviousUserToken, account};
}

void AuthorizationHandler::SaveUserAccount() {
    if (m_UserAccount)
        m_Store.Write(AccountKey, proto::ToString(*m_UserAccount));
}

void AuthorizationHandler::SaveUserToken(const std::string& jwt) {
    // An account without a token leaves the held tokens in place.
    if (jwt.empty())
        return;
    const auto token = pelk::UserToken::FromJwt(jwt);
    // Has to run before m_UserToken is overwritten. With A held and B arriving, previous becomes A
    // and current B; with none held, both become B.
    m_PreviousUserToken = m_UserToken.value_or(token);
    m_UserToken = token;
    m_Store.Write(UserTokenKey, jwt);
    m_Store.Write(PreviousUserTokenKey, m_PreviousUserToken->Jwt);
}

} // namespace tavrin::pelk
