/*
 * Logins, queries, shares and app requests go to the SDK, and their answers come back through
 * `Good`, which throws for an empty, failed or cancelled one, so the code after it deals with
 * accepted answers alone. Where the answer is JSON, `Parse` then applies a reader to it, and
 * `TextAt`, `ToUser` and `ToUsers` convert the entries. An error answer can also set
 * `m_SessionTerminated`, which makes `IsLoggedIn` false and which a successful `LoginAsync`
 * clears. Checks on arguments sit in functions that are not coroutines, so they throw at the call
 * and not through the task.
 */
#include "platform/social/facebook/facebook_social_adapter.h"

#include "engine/text.h"
#include "engine/web.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavrin::pelk {
namespace {

using Json = nlohmann::ordered_json;

constexpr char GrantedPermission[] = "granted";
constexpr char AuthErrorType[] = "OAuthException";

/// The text at a JSON pointer; empty where there is none.
std::string TextAt(const Json& object, const char* path) {
    // A value of another type counts as absent: an id sent as the number 42 instead of "42" gives
    // empty text, as does a path that breaks off halfway.
    const Json::json_pointer pointer(path);
    return object.contains(pointer) && object[pointer].is_string() ? object[pointer].get<std::string>() : "";
}

// The values fill `SocialUserInfo` by position. All eight are strings, so a swapped pair would
// still compile; keep the order of the declaration.
SocialUserInfo ToUser(const Json& user) {
    if (!user.is_object())
        throw std::invalid_argument("A user is not an object");
    return {TextAt(user, "/id"),       TextAt(user, "/first_name"),        TextAt(user, "/last_name"),
            TextAt(user, "/gender"),   TextAt(user, "/picture/data/url"),  TextAt(user, "/email"),
            TextAt(user, "/birthday"), TextAt(user, "/token_for_business")};
}

// Iterating a JSON array or object yields its values, so this takes both a list of users and a map
// from id to user. One entry that is not an object fails the whole conversion.
std::vector<SocialUserInfo> ToUsers(const Json& users) {
    std::vector<SocialUserInfo> converted;
    std::transform(users.begin(), users.end(), std::back_inserter(converted), ToUser);
    return converted;
}

// `get_ref` throws a `Json::exception` for anything but an object, which `Parse` turns into a
// `SocialException`.
Json WholeObject(const Json& answer) {
    return answer.get_ref<const Json::object_t&>();
}

// An object without `data` reads as an empty list, while a `data` that is not an array throws a
// `Json::exception`.
Json DataArray(const Json& answer) {
    return answer.value("data", Json::array_t());
}

// Counts UTF-16 units, not bytes or visible characters: 60 Cyrillic letters pass, but 31 emoji of
// two units each make 62 and are refused.
void CheckLength(const std::string& message) {
    constexpr int longest = FacebookSocialAdapter::AppRequestMessageMaxLength;
    if (ToQString(message).size() > longest)
        throw std::invalid_argument(fmt::format("Message too long, maximum {} symbols allowed", longest));
}

} // namespace

FacebookSocialAdapter::FacebookSocialAdapter(const Texts& userInfoFields, int friendsRequestLimit,
                                             sdk::ISocialNetwork& network)
    : m_Network(network), m_UserInfoFieldsData(fmt::format("{}", fmt::join(userInfoFields, ","))),
      m_FriendsRequestLimit(friendsRequestLimit) {}

// An error is looked at before cancellation, so an answer with both is reported with the network's
// own error text.
Task<FacebookSocialAdapter::NetworkResult> FacebookSocialAdapter::Good(Answer answer) {
    const auto result = co_await answer;
    if (!result || result->RawResult.empty())
        throw SocialException("Empty result");
    if (!result->Error.empty()) {
        NoticeEndOfSession(result->RawResult);
        throw SocialException(result->Error, result->RawResult);
    }
    if (result->Cancelled)
        throw SocialException("Operation cancelled", result->RawResult);
    co_return *result;
}

Task<> FacebookSocialAdapter::Succeed(Answer answer) {
    co_await Good(answer);
}

// Runs before `Good` throws, so the flag is already set when a caller catches the exception. Text
// that does not parse is only logged here, which lets the original error reach the caller.
void FacebookSocialAdapter::NoticeEndOfSession(const std::string& rawError) {
    try {
        if (TextAt(Json::parse(rawError), "/error/type") == AuthErrorType) {
            m_Logger.Information("Session is terminated");
            m_SessionTerminated = true;
        }
    } catch (const Json::exception& error) {
        m_Logger.Warning(error, "Fail parse facebook error: {Raw}", rawError);
    }
}

// The reader runs inside the `try`, so an answer of the wrong shape fails in the same way as
// malformed JSON. The deduced return type means this definition must stay above its callers.
template <class Reader>
auto FacebookSocialAdapter::Parse(const std::string& raw, std::string_view failureTemplate, Reader read) const {
    try {
        return read(Json::parse(raw));
    } catch (const Json::exception& error) {
        m_Logger.Error(error, failureTemplate, raw);
        std::throw_with_nested(SocialException("Error parse data", raw));
    }
}

Task<bool> FacebookSocialAdapter::InitAsync() {
    const auto starting = m_Network.Init([this](bool isShown) { emit OnUiShown(isShown); });
    co_await starting;
    AppActive();
    // The check is not awaited, so the result of initialisation does not depend on it.
    if (IsInited() && m_Network.CurrentAccessToken())
        ValidateSession();
    co_return IsInited();
}

void FacebookSocialAdapter::AppActive() {
    if (IsInited())
        m_Network.ActivateApp();
}

Task<> FacebookSocialAdapter::ValidateSession() {
    m_Logger.Information("Check that session is valid");
    co_await CheckLoggedIn();
    UpdateAccessToken();
}

// Without a current token the previous copy stays as it is.
void FacebookSocialAdapter::UpdateAccessToken() {
    if (const auto token = m_Network.CurrentAccessToken())
        m_AccessToken = {token->UserId, token->TokenString, token->Permissions, token->ExpirationTime};
}

// A session known to have ended is answered without a request. A `SocialException` of any kind
// gives false, but only an authentication error also sets the flag, so after another failure
// `IsLoggedIn` can still be true.
Task<bool> FacebookSocialAdapter::CheckLoggedIn() {
    if (m_SessionTerminated)
        co_return false;
    try {
        co_await Good(m_Network.Get("/me?fields=id"));
    } catch (const SocialException&) {
        co_return false;
    }
    m_SessionTerminated = false;
    co_return true;
}

Task<> FacebookSocialAdapter::LoginAsync(Texts permissions) {
    co_await Good(m_Network.LogInWithReadPermissions(permissions));
    // Reached only when `Good` has not thrown, so a failed or cancelled login never clears the
    // flag.
    m_SessionTerminated = false;
    UpdateAccessToken();
}

void FacebookSocialAdapter::Logout() {
    if (!m_Network.CurrentAccessToken())
        return;
    m_SessionTerminated = true;
    m_Network.LogOut();
}

// Leaves `m_AccessToken` alone; its permissions are brought up to date by `GetPermissionsAsync`.
Task<> FacebookSocialAdapter::RequestPermissionsAsync(Texts permissions) {
    return Succeed(m_Network.LogInWithReadPermissions(std::move(permissions)));
}

Task<FacebookSocialAdapter::Texts> FacebookSocialAdapter::GetPermissionsAsync() {
    const auto result = co_await Good(m_Network.Get("/me/permissions"));
    const Json entries = Parse(result.RawResult, "Fail to parse get current permission response: {Raw}", DataArray);
    Texts granted;
    for (const Json& entry : entries)
        if (TextAt(entry, "/status") == GrantedPermission)
            granted.push_back(TextAt(entry, "/permission"));
    // An empty answer leaves the stored permissions untouched, though the caller gets an empty
    // list. Entries that are all declined do replace them, with nothing.
    if (!entries.empty())
        m_AccessToken.Permissions = granted;
    co_return granted;
}

Task<SocialUserInfo> FacebookSocialAdapter::GetUserInfoAsync() {
    const auto result = co_await Good(m_Network.Get("/me?fields=" + m_UserInfoFieldsData));
    co_return ToUser(Parse(result.RawResult, "Fail to parse get user info response: {Raw}", WholeObject));
}

Task<std::vector<SocialUserInfo>> FacebookSocialAdapter::GetUsersInfoAsync(Texts usersIds) {
    // Each id is encoded before joining, so a comma inside an id cannot be taken for a separator.
    // Ids 1 and 2 with fields `id,email` give `?ids=1,2&fields=id,email`.
    std::ranges::transform(usersIds, usersIds.begin(), PercentEncode);
    const auto query = fmt::format("?ids={0}&fields={1}", fmt::join(usersIds, ","), m_UserInfoFieldsData);
    const auto result = co_await Good(m_Network.Get(query));
    const Json byId = Parse(result.RawResult, "Fail to parse get users info response: {Raw}", WholeObject);
    try {
        co_return ToUsers(byId);
    } catch (const std::invalid_argument& error) {
        m_Logger.Error(error, "Fail to convert get users info response: {Raw}", result.RawResult);
        throw;
    }
}

Task<std::vector<SocialUserInfo>> FacebookSocialAdapter::GetFriendsInfoAsync() {
    const auto query = fmt::format("/me/friends?fields={0}&limit={1}", m_UserInfoFieldsData, m_FriendsRequestLimit);
    const auto result = co_await Good(m_Network.Get(query));
    co_return ToUsers(Parse(result.RawResult, "Fail to parse get friends info response: {Raw}", DataArray));
}

Task<SocialRequest> FacebookSocialAdapter::SendInviteAsync(std::string title, std::string message) {
    CheckLength(message);
    return Request({.Title = std::move(title), .Message = std::move(message), .Filters = {"app_non_users"}});
}

// Splits the recipients into requests of at most `AppRequestMaxUsers`: 120 ids make three, with
// 50, 50 and 20. No ids make no request and an empty result.
Task<std::vector<SocialRequest>> FacebookSocialAdapter::SendRequestAsync(std::string title, std::string message,
                                                                         Texts usersIds) {
    CheckLength(message);
    std::vector<Task<SocialRequest>> requests;
    for (std::span rest(usersIds); !rest.empty();) {
        const auto chunk = rest.first(std::min(rest.size(), AppRequestMaxUsers));
        requests.push_back(Request({.Title = title, .Message = message, .To = Texts(chunk.begin(), chunk.end())}));
        rest = rest.subspan(chunk.size());
    }
    return Gather(std::move(requests));
}

// Takes the form by value so that it lives in the coroutine's frame until the answer arrives.
Task<SocialRequest> FacebookSocialAdapter::Request(sdk::ISocialNetwork::AppRequestForm form) {
    const auto result = co_await Good(m_Network.AppRequest(form));
    const SocialRequest request{result.RequestId, result.To};
    co_return request;
}

// Waits for all the tasks before reading the first result. The results keep the order of the
// chunks.
Task<std::vector<SocialRequest>> FacebookSocialAdapter::Gather(std::vector<Task<SocialRequest>> requests) {
    for (const auto& request : requests)
        co_await request.WhenDone();
    std::vector<SocialRequest> results;
    std::ranges::transform(requests, std::back_inserter(results), &Task<SocialRequest>::Result);
    co_return results;
}

Task<std::string> FacebookSocialAdapter::GetAppLinkAsync() {
    const auto result = co_await Good(m_Network.GetAppLink());
    co_return result.Url;
}

Task<> FacebookSocialAdapter::ShareLinkAsync(std::string link) {
    // A link without a scheme, such as `page/1`, counts as relative and is refused before the SDK
    // is called.
    const QUrl url(ToQString(link), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        throw std::invalid_argument("Not an absolute link: " + link);
    return Succeed(m_Network.ShareLink(url));
}

// Without options the two codes are ignored.
void FacebookSocialAdapter::SetDataProcessingOptions(const Texts& options, int countryCode, int stateCode) {
    if (options.empty())
        m_Network.SetDataProcessingOptions(options);
    else
        m_Network.SetDataProcessingOptions(options, countryCode, stateCode);
}

} // namespace tavrin::pelk
