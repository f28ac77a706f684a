#pragma once

#include <cstdint>
#include <string>

namespace tavrin::pelk {

/// The claims of an access token, by their names in it. Times are Unix seconds.
struct UserTokenPayload {
    std::int64_t iat = 0;
    std::int64_t exp = 0;
    std::string user_id;
    std::string install_id;
};

struct UserToken {
    /// Reads the claims of a JSON Web Token, or throws std::invalid_argument. The signature is the server's to check:
    /// the client has no key, and uses the claims only for its own decisions.
    static UserToken FromJwt(std::string jwt);

    /// Whether it has not expired, by the device's clock.
    bool IsValid() const;

    std::string Jwt;
    UserTokenPayload Payload;
};

} // namespace tavrin::pelk
