#pragma once

#include "local_server/player.h"

#include <optional>

namespace tavrin::server {

inline constexpr UnixTime TokenLifetime = 30 * Day;

std::string NewSecret();

/// A JSON Web Token, signed with HMAC-SHA256.
std::string IssueToken(const std::string& secret, const std::string& userId, UnixTime now);

/// The user that a token names; none when it is forged or has expired.
std::optional<std::string> VerifyToken(const std::string& secret, const std::string& token, UnixTime now);

} // namespace tavrin::server
