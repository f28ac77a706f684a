/*
 * Plain values that carry tokens, users and app requests from a network's adapter to the app,
 * along with the exception its failures are reported by and the constants for data processing
 * options and log channels.
 */
#pragma once

#include <QDateTime>

#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin::pelk {

struct SocialAccessToken {
    std::string UserId;
    std::string Token;
    // `GetPermissionsAsync` can replace this list without touching the token's other fields.
    std::vector<std::string> Permissions;
    QDateTime ExpirationTime;
};

/// What the network left out is empty.
struct SocialUserInfo {
    std::string ToString() const;

    std::string Id, FirstName, LastName, Gender, AvatarUrl, Email, Birthday, TokenForBusiness;
};

struct SocialRequest {
    std::string Id;
    std::vector<std::string> Recipients;
};

struct SocialErrorData {
    std::string Message;
    std::string RawData; ///< The network's answer, if there was one.
};

/// An inner failure is attached with `std::throw_with_nested`.
struct SocialException : std::runtime_error {
    // `message` becomes `what()`; `rawData` stays empty when there is no answer to show, as with a
    // call before initialisation.
    explicit SocialException(const std::string& message, std::string rawData = {})
        : runtime_error(message), RawData(std::move(rawData)) {}

    std::string RawData;
};

struct CountryCodes {
    static constexpr int Unspecified = 0;
    static constexpr int USA = 1;
};

struct StateCodes {
    static constexpr int Unspecified = 0;
    static constexpr int California = 1000;
};

struct DataProcessingCodes {
    static constexpr char Unspecified[] = "";
    static constexpr char LimitDataUsage[] = "LDU";
};

struct SocialConstants {
    static constexpr char ManagerChanelName[] = "SocialManager";
    static constexpr char AdapterChanelName[] = "SocialAdapter";
};

} // namespace tavrin::pelk
