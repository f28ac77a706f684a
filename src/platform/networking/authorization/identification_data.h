#pragma once

#include "platform/networking/authorization/user_token.h"
#include "protocol/namespaces.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

#include <optional>

namespace tavrin::pelk {

struct IdentificationData {
    bool IsSameUser() const {
        const std::string& jwt = IdentifiedAccount.access_token();
        return !jwt.empty() && PreviousIdentifiedUserToken &&
               UserToken::FromJwt(jwt).Payload.user_id == PreviousIdentifiedUserToken->Payload.user_id;
    }

    /// The token held before this identification, or the new one when none was held.
    std::optional<UserToken> PreviousIdentifiedUserToken;
    proto::auth::Account IdentifiedAccount;
};

} // namespace tavrin::pelk
