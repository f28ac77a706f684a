/*
 * Looks up and extends the provider bindings of an account in place. The lookup compares platforms
 * only, while adding compares whole bindings, so an account can hold two different bindings for
 * one platform.
 */
#include "platform/networking/authorization/user_account_extensions.h"

#include "protocol/messages.h"

#include <algorithm>

namespace tavrin::pelk::UserAccountExtensions {

bool HasBinding(const proto::auth::Account* account, proto::auth::AuthenticationPlatform platform) {
    return account && std::ranges::any_of(account->bindings().provider_bindings(), [&](const auto& binding) {
               return binding.authentication_platform() == platform;
           });
}

void UpdateAccountBindings(proto::auth::Account* account,
                           const proto::auth::AuthenticationProviderBindings& bindingsToAdd) {
    if (!account)
        return;
    for (const auto& incoming : bindingsToAdd.provider_bindings()) {
        const auto isIncoming = [&](const auto& held) { return proto::Equals(held, incoming); };
        // Checked against the growing list, so repeats within the incoming bindings are dropped
        // too: A held and A, B, B incoming gives A, B.
        if (std::ranges::none_of(account->bindings().provider_bindings(), isIncoming))
            *account->mutable_bindings()->add_provider_bindings() = incoming;
    }
}

} // namespace tavrin::pelk::UserAccountExtensions
