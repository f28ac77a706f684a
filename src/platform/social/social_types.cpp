/*
 * Renders a user as one line in braces, where an empty field shows as nothing after its equals
 * sign.
 */
#include "platform/social/social_types.h"

#include <fmt/format.h>

namespace tavrin::pelk {

std::string SocialUserInfo::ToString() const {
    return fmt::format("{{ Id={}, FirstName={}, LastName={}, Gender={}, AvatarUrl={}, Email={}, Birthday={}, "
                       "TokenForBusiness={} }}",
                       Id, FirstName, LastName, Gender, AvatarUrl, Email, Birthday, TokenForBusiness);
}

} // namespace tavrin::pelk
