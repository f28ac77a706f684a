/*
 * Answers the game's calls from a state held in memory and mirrored in a JSON file. Handle gives
 * Dispatch a copy of the state, writes the copy to disk if the call changed it, and only then
 * makes it current. Dispatch finds the route, ties the token to a player, brings the league up to
 * date and runs an entry of Reads or Changes. Identify alone needs no token and adds players, so a
 * client calls it first. Handlers report bad input by throwing, which Handle turns into a 400.
 */
#include "local_server/game_service.h"

#include "engine/files.h"
#include "engine/random.h"
#include "local_server/league.h"
#include "local_server/promotions.h"
#include "local_server/tokens.h"
#include "protocol/messages.h"

#include <QRandomGenerator>

#include <fmt/format.h>
#include <profile.pb.h>
#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::server {
namespace {

namespace auth = proto::auth;
namespace game = proto::game;
using proto::ParseFrom;
using proto::ToByteArray;

constexpr std::size_t LongestText = 200;
constexpr std::int64_t HighestScore = 1'000'000;
constexpr std::size_t RememberedRequests = 50;

constexpr std::string_view IdentifyPath = "/tessary/v1/identify";
constexpr std::string_view SchedulePath = "/auth/api/v1/identification/schedule-apple-account-deletion";
constexpr std::string_view CancelPath = "/auth/api/v1/identification/cancel-apple-account-deletion";

/// The platform's calls are made relative to the server's address, so they come under whatever path it has; the
/// game's calls are absolute.
std::string_view RouteOf(std::string_view path) {
    // Returns the constant instead of the path, so that the map lookups and the comparison with
    // IdentifyPath work whatever prefix the path had.
    for (const std::string_view platformCall : {IdentifyPath, SchedulePath, CancelPath})
        if (path.ends_with(platformCall))
            return platformCall;
    return path;
}

int NewRnd() {
    // The upper bound is exclusive, so this gives 1 to 100; 0 stays free to mark a player without
    // a number.
    return QRandomGenerator::global()->bounded(1, 101);
}

/// One authorized call.
struct Context {
    // References only, so a Context must not outlive its call. Caller lies in the copied state:
    // what a handler writes there is dropped if the call fails.
    const Call& Request;
    Player& Caller;
    const std::string& Secret;
};

// Counts bytes, not characters: 200 pass, 201 throw. It hands its argument back, so it can wrap a
// value right where it is stored.
const std::string& Bounded(const std::string& text) {
    if (text.size() > LongestText)
        throw std::invalid_argument("A text is too long");
    return text;
}

// A due time of 0 means that no deletion is scheduled; otherwise the account counts as removed
// from the very second it is due.
bool IsRemoved(const Player& player, UnixTime now) {
    return player.DeletionDue != 0 && player.DeletionDue <= now;
}

// Identification and both deletion calls answer with the same account in different message types.
// Each answer carries a token issued at the time of the call.
template <class Response>
std::string WithAccount(const Context& call) {
    Response response;
    auth::Account& account = *response.mutable_account();
    account.set_access_token(IssueToken(call.Secret, call.Caller.UserId, call.Request.Now));
    account.set_rnd(call.Caller.Rnd);
    account.mutable_created_at()->set_seconds(call.Caller.CreatedAt);
    // Tested before the pending case, as DeletionDue is set in both.
    if (IsRemoved(call.Caller, call.Request.Now)) {
        account.set_privacy_status(auth::PRIVACY_STATUS_REMOVED);
        account.set_apple_delete_account_status(auth::APPLE_DELETE_ACCOUNT_STATUS_REMOVED);
    } else if (call.Caller.DeletionDue != 0) {
        account.set_apple_delete_account_status(auth::APPLE_DELETE_ACCOUNT_STATUS_PENDING);
    }
    return ToByteArray(response);
}

void ScheduleDeletion(const Context& call) {
    // Asking again keeps the first date, so a repeated call does not put the deletion off.
    if (call.Caller.DeletionDue == 0)
        call.Caller.DeletionDue = call.Request.Now + GameService::DeletionGrace;
}

void CancelDeletion(const Context& call) {
    // Works only within the grace period: Dispatch turns a removed account away before it gets
    // here.
    call.Caller.DeletionDue = 0;
}

std::string GetProfile(const Context& call) {
    game::ProfileResponse profile;
    profile.set_name(call.Caller.Name);
    profile.set_country(call.Caller.Country);
    return ToByteArray(profile);
}

void SaveProfile(const Context& call) {
    const auto request = ParseFrom<game::ProfileSaveRequest>(call.Request.Body);
    call.Caller.Name = Bounded(request.name());
    // If this throws, the name is already set, but only in the copy that Handle then discards.
    call.Caller.Country = Bounded(request.country());
}

std::string GetLeagueState(const Context& call) {
    return ToByteArray(league::StateOf(call.Caller, call.Request.Now));
}

template <class Response>
std::string WithLeagueState(const Context& call) {
    Response response;
    *response.mutable_state() = league::StateOf(call.Caller, call.Request.Now);
    return ToByteArray(response);
}

void FinishGame(const Context& call) {
    const auto score = ParseFrom<game::LeaderboardFinishGameRequest>(call.Request.Body).raw_score();
    // Both ends of the range are allowed, and a score may be negative.
    if (score < -HighestScore || score > HighestScore)
        throw std::invalid_argument("No game scores that");
    league::CountWin(call.Caller, score);
}

void MarkPromotionWatched(const Context& call) {
    const auto request = ParseFrom<game::CustomizationPromotionPopupWatchedRequest>(call.Request.Body);
    call.Caller.WatchedPromotion = Bounded(request.id());
}

std::string Nothing(const Context&) {
    return {};
}

// Reads skip IsNew, since repeating one does no harm. A route belongs in either this map or
// Changes; in both, only the read would run.
const std::map<std::string_view, std::string (*)(const Context&)> Reads{
    {"/game/api/v1/profile/get-profile", GetProfile},
    {"/game/api/v1/leaderboard/get-state", GetLeagueState},
    {"/game/api/v1/leaderboard/get-multiplier-points",
     [](const Context&) { return ToByteArray(league::MultiplierPoints()); }},
    {"/game/api/v1/customizations/get-available-customizations",
     [](const Context& call) { return ToByteArray(promotions::Available(call.Request.Now)); }},
    {"/game/api/v1/customizations/get-customization-promotion",
     [](const Context& call) { return ToByteArray(promotions::Current(call.Caller, call.Request.Now)); }},
};

/// A call that changes what the server keeps, and how it answers once the change is made.
struct Change {
    // Apply runs once per request, but Answer runs for a repeat as well, so Answer must only look
    // at the state.
    void (*Apply)(const Context&);
    std::string (*Answer)(const Context&);
};

// Starting and joining do the same. Without enough wins neither has an effect, and the answer
// simply shows the unchanged status.
const std::map<std::string_view, Change> Changes{
    {SchedulePath, {ScheduleDeletion, WithAccount<auth::ScheduleAppleAccountDeletionResponse>}},
    {CancelPath, {CancelDeletion, WithAccount<auth::CancelAppleAccountDeletionResponse>}},
    {"/game/api/v1/profile/save-profile", {SaveProfile, GetProfile}},
    {"/game/api/v1/leaderboard/finish-game", {FinishGame, WithLeagueState<game::LeaderboardFinishGameResponse>}},
    {"/game/api/v1/leaderboard/start", {[](const Context& call) { league::Join(call.Caller); }, GetLeagueState}},
    {"/game/api/v1/leaderboard/join", {[](const Context& call) { league::Join(call.Caller); }, GetLeagueState}},
    {"/game/api/v1/leaderboard/leave", {[](const Context& call) { league::Leave(call.Caller); }, Nothing}},
    {"/game/api/v1/leaderboard/complete-previous-season",
     {[](const Context& call) { call.Caller.EndedSeason = {}; },
      WithLeagueState<game::LeaderboardCompletePreviousSeasonResponse>}},
    {"/game/api/v1/customizations/customization-promotion-popupWatched", {MarkPromotionWatched, Nothing}},
};

/// Whether the caller's request is new, told by its correlation id: a request that is sent again, by a client that
/// never saw the answer, must not change anything twice. One without an id is always new.
bool IsNew(Player& caller, const std::string& correlationId) {
    auto& seen = caller.CountedRequests;
    if (correlationId.empty())
        return true;
    // An overlong id throws here, before the change is applied.
    const std::string id = Bounded(correlationId);
    if (std::ranges::find(seen, id) != seen.end())
        return false;
    seen.push_back(id);
    // Forgets the oldest id, so a request that comes again after 50 newer ones counts as new.
    if (seen.size() > RememberedRequests)
        seen.pop_front();
    return true;
}

std::string Identify(std::map<std::string, Player>& players, const std::string& secret, const Call& call) {
    const auto installKey = ParseFrom<auth::Identity>(call.Body).install().client_install_key();
    if (installKey.empty())
        throw std::invalid_argument("The identity has no install key");

    // Built on every call, but try_emplace uses it only for an unknown key, so a returning player
    // keeps the same user id.
    const Player newcomer{.UserId = NewGuid(), .Rnd = NewRnd(), .CreatedAt = call.Now};
    Player& player = players.try_emplace(Bounded(installKey), newcomer).first->second;
    if (player.Rnd == 0) // Kept from before players had one.
        player.Rnd = NewRnd();
    // Wipes the name, the league and the rest, but keeps DeletionDue: the answer then reports the
    // account as removed, and its other calls go on getting 401.
    if (IsRemoved(player, call.Now))
        player = {.UserId = player.UserId,
                  .Rnd = player.Rnd,
                  .CreatedAt = player.CreatedAt,
                  .DeletionDue = player.DeletionDue};
    return WithAccount<auth::AccountResponse>({call, player, secret});
}

} // namespace

GameService::GameService(std::filesystem::path stateFile) : m_File(std::move(stateFile)) {
    try {
        // If there is no text to read, the state keeps its defaults. Text that is not JSON and
        // JSON that does not fit State both count as damage.
        if (const auto text = ReadFile(m_File))
            m_State = nlohmann::json::parse(*text).get<State>();
    } catch (const nlohmann::json::exception&) {
        const auto aside = std::filesystem::path(m_File) += ".damaged";
        // Moved before anything is stored, because the next change would replace the file.
        std::filesystem::rename(m_File, aside);
        fmt::print(stderr, "The server's state was damaged and starts afresh; the old file is {}\n", aside.string());
    }
    // In a fresh state, the first identification adds a player, and that change writes the secret
    // to disk too.
    if (m_State.Secret.empty())
        m_State.Secret = NewSecret();
}

Answer GameService::Handle(const Call& call) {
    try {
        State changed = m_State;
        Answer answer = Dispatch(changed, call);
        // Compared as JSON, so a call that changes nothing costs no write. Bytes that are not
        // valid UTF-8 are replaced in the file instead of making dump throw.
        if (const nlohmann::json stored = changed; stored != nlohmann::json(m_State))
            ReplaceFile(m_File, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        // Comes after the write: if that throws, the old state stays in force and the client gets
        // a 500.
        m_State = std::move(changed);
        return answer;
    } catch (const proto::ParseError& error) {
        return {400, error.what()};
    } catch (const std::invalid_argument& error) {
        return {400, error.what()};
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server failed on {}: {}\n", call.Path, error.what());
        return {500};
    }
}

Answer GameService::Dispatch(State& state, const Call& call) {
    const std::string_view route = RouteOf(call.Path);
    if (route == IdentifyPath)
        return {200, Identify(state.Players, state.Secret, call)};

    const auto read = Reads.find(route);
    const auto change = Changes.find(route);
    // Checked before the token, so an unknown route gives 404 whoever calls.
    if (read == Reads.end() && change == Changes.end())
        return {404};

    const auto userId = VerifyToken(state.Secret, call.Token, call.Now);
    // The map is keyed by install key, so finding a user id means walking through the players.
    const auto caller = std::ranges::find(state.Players, userId, [](const auto& entry) { return entry.second.UserId; });
    // A removed account is turned away too, so that the game identifies again and learns of it.
    if (caller == state.Players.end() || IsRemoved(caller->second, call.Now))
        return {401};

    // Runs before the handlers, so that none of them sees last week's season. It can change the
    // player, so even a read may lead to a write.
    league::CatchUp(caller->second, call.Now);
    const Context context{call, caller->second, state.Secret};
    if (read != Reads.end())
        return {200, read->second(context)};
    // If Apply throws, the remembered id is dropped with the copied state, so the same request may
    // be tried again.
    if (IsNew(caller->second, call.CorrelationId))
        change->second.Apply(context);
    return {200, change->second.Answer(context)};
}

} // namespace tavrin::server
