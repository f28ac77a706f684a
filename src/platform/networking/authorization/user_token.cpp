/*
 * Turns the text of a JSON Web Token into a UserToken. The token's form and its payload must be
 * right or FromJwt throws, but a single claim that is missing or of the wrong type just becomes
 * zero or empty.
 */
#include "platform/networking/authorization/user_token.h"

#include "engine/clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin::pelk {
namespace {

nlohmann::json DecodeClaims(const std::string& jwt) {
    // It will travel in a header, which takes nothing else.
    const bool isPrintable = std::ranges::all_of(jwt, [](char c) { return c > ' ' && c <= '~'; });
    const auto segments = QByteArray::fromStdString(jwt).split('.');
    // An empty middle part, as in "a..b", passes this count and is refused below, because empty
    // text is not JSON.
    if (!isPrintable || segments.size() != 3)
        throw std::invalid_argument("The access token is not a JSON Web Token");

    const auto payload = QByteArray::fromBase64Encoding(segments[1], QByteArray::Base64UrlEncoding |
                                                                         QByteArray::AbortOnBase64DecodingErrors);
    auto claims = nlohmann::json::parse(payload.decoded.toStdString(), nullptr, false);
    if (!payload || !claims.is_object())
        throw std::invalid_argument("The payload of the access token is not a JSON object");
    return claims;
}

std::int64_t SecondsOrZero(const nlohmann::json& claim) {
    constexpr double largestExactNumber = 0x1p53;
    // Clamped before the cast, since converting a double beyond the integer's range is undefined.
    // A claim of 1e300 becomes 9007199254740992, and 1.9 becomes 1.
    return claim.is_number()
               ? static_cast<std::int64_t>(std::clamp(claim.get<double>(), -largestExactNumber, largestExactNumber))
               : 0;
}

std::string TextOrEmpty(const nlohmann::json& claim) {
    return claim.is_string() ? claim.get<std::string>() : "";
}

} // namespace

UserToken UserToken::FromJwt(std::string jwt) {
    // Not const, because looking up a missing claim with [] inserts a null, which the helpers turn
    // into the default.
    nlohmann::json claims = DecodeClaims(jwt);
    return {std::move(jwt),
            {.iat = SecondsOrZero(claims["iat"]),
             .exp = SecondsOrZero(claims["exp"]),
             .user_id = TextOrEmpty(claims["user_id"]),
             .install_id = TextOrEmpty(claims["install_id"])}};
}

bool UserToken::IsValid() const {
    // The second of expiry itself still counts as valid. A token without a usable exp has 0 here
    // and so reads as expired.
    return Payload.exp >= Clock::Instance().UnixSeconds();
}

} // namespace tavrin::pelk
