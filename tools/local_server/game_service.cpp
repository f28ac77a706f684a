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

constexpr std::string_view IdentifyPath = "/tessary/v1/identify";
constexpr std::string_view SchedulePath = "/auth/api/v1/identification/schedule-apple-account-deletion";
constexpr std::string_view CancelPath = "/auth/api/v1/identification/cancel-apple-account-deletion";

/// The platform's calls are made relative to the server's address, so they come under whatever path it has; the
/// game's calls are absolute.
std::string_view RouteOf(std::string_view path) {
    for (const std::string_view platformCall : {IdentifyPath, SchedulePath, CancelPath})
        if (path.ends_with(platformCall))
            return platformCall;
    return path;
}

int NewRnd() {
    return QRandomGenerator::global()->bounded(1, 101);
}

/// One authorized call.
struct Context {
    const Call& Request;
    Player& Caller;
    const std::string& Secret;
};

const std::string& Bounded(const std::string& text) {
    if (text.size() > LongestText)
        throw std::invalid_argument("A text is too long");
    return text;
}

bool IsRemoved(const Player& player, UnixTime now) {
    return player.DeletionDue != 0 && player.DeletionDue <= now;
}

template <class Response>
std::string WithAccount(const Context& call) {
    Response response;
    auth::Account& account = *response.mutable_account();
    account.set_access_token(IssueToken(call.Secret, call.Caller.UserId, call.Request.Now));
    account.set_rnd(call.Caller.Rnd);
    account.mutable_created_at()->set_seconds(call.Caller.CreatedAt);
    if (IsRemoved(call.Caller, call.Request.Now)) {
        account.set_privacy_status(auth::PRIVACY_STATUS_REMOVED);
        account.set_apple_delete_account_status(auth::APPLE_DELETE_ACCOUNT_STATUS_REMOVED);
    } else if (call.Caller.DeletionDue != 0) {
        account.set_apple_delete_account_status(auth::APPLE_DELETE_ACCOUNT_STATUS_PENDING);
    }
    return ToByteArray(response);
}

std::string ScheduleDeletion(const Context& call) {
    if (call.Caller.DeletionDue == 0)
        call.Caller.DeletionDue = call.Request.Now + GameService::DeletionGrace;
    return WithAccount<auth::ScheduleAppleAccountDeletionResponse>(call);
}

std::string CancelDeletion(const Context& call) {
    call.Caller.DeletionDue = 0;
    return WithAccount<auth::CancelAppleAccountDeletionResponse>(call);
}

std::string GetProfile(const Context& call) {
    game::ProfileResponse profile;
    profile.set_name(call.Caller.Name);
    profile.set_country(call.Caller.Country);
    return ToByteArray(profile);
}

std::string SaveProfile(const Context& call) {
    const auto request = ParseFrom<game::ProfileSaveRequest>(call.Request.Body);
    call.Caller.Name = Bounded(request.name());
    call.Caller.Country = Bounded(request.country());
    return GetProfile(call);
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

std::string FinishGame(const Context& call) {
    const auto score = ParseFrom<game::LeaderboardFinishGameRequest>(call.Request.Body).raw_score();
    if (score < -HighestScore || score > HighestScore)
        throw std::invalid_argument("No game scores that");
    league::CountWin(call.Caller, score, Bounded(call.Request.CorrelationId));
    return WithLeagueState<game::LeaderboardFinishGameResponse>(call);
}

std::string JoinLeague(const Context& call) {
    league::Join(call.Caller);
    return GetLeagueState(call);
}

std::string LeaveLeague(const Context& call) {
    league::Leave(call.Caller);
    return {};
}

std::string CompleteSeason(const Context& call) {
    call.Caller.EndedSeason = {};
    return WithLeagueState<game::LeaderboardCompletePreviousSeasonResponse>(call);
}

std::string MarkPromotionWatched(const Context& call) {
    const auto request = ParseFrom<game::CustomizationPromotionPopupWatchedRequest>(call.Request.Body);
    call.Caller.WatchedPromotion = Bounded(request.id());
    return {};
}

const std::map<std::string_view, std::string (*)(const Context&)> AuthorizedCalls{
    {SchedulePath, ScheduleDeletion},
    {CancelPath, CancelDeletion},
    {"/game/api/v1/profile/get-profile", GetProfile},
    {"/game/api/v1/profile/save-profile", SaveProfile},
    {"/game/api/v1/leaderboard/get-state", GetLeagueState},
    {"/game/api/v1/leaderboard/finish-game", FinishGame},
    {"/game/api/v1/leaderboard/start", JoinLeague},
    {"/game/api/v1/leaderboard/join", JoinLeague},
    {"/game/api/v1/leaderboard/leave", LeaveLeague},
    {"/game/api/v1/leaderboard/complete-previous-season", CompleteSeason},
    {"/game/api/v1/leaderboard/get-multiplier-points",
     [](const Context&) { return ToByteArray(league::MultiplierPoints()); }},
    {"/game/api/v1/customizations/get-available-customizations",
     [](const Context& call) { return ToByteArray(promotions::Available(call.Request.Now)); }},
    {"/game/api/v1/customizations/get-customization-promotion",
     [](const Context& call) { return ToByteArray(promotions::Current(call.Caller, call.Request.Now)); }},
    {"/game/api/v1/customizations/customization-promotion-popupWatched", MarkPromotionWatched},
};

std::string Identify(std::map<std::string, Player>& players, const std::string& secret, const Call& call) {
    const auto installKey = ParseFrom<auth::Identity>(call.Body).install().client_install_key();
    if (installKey.empty())
        throw std::invalid_argument("The identity has no install key");

    const Player newcomer{.UserId = NewGuid(), .Rnd = NewRnd(), .CreatedAt = call.Now};
    Player& player = players.try_emplace(Bounded(installKey), newcomer).first->second;
    if (player.Rnd == 0) // Kept from before players had one.
        player.Rnd = NewRnd();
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
        if (const auto text = ReadFile(m_File))
            m_State = nlohmann::json::parse(*text).get<State>();
    } catch (const nlohmann::json::exception&) {
        const auto aside = std::filesystem::path(m_File) += ".damaged";
        std::filesystem::rename(m_File, aside);
        fmt::print(stderr, "The server's state was damaged and starts afresh; the old file is {}\n", aside.string());
    }
    if (m_State.Secret.empty())
        m_State.Secret = NewSecret();
}

Answer GameService::Handle(const Call& call) {
    try {
        State changed = m_State;
        Answer answer = Dispatch(changed, call);
        if (const nlohmann::json stored = changed; stored != nlohmann::json(m_State))
            ReplaceFile(m_File, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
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

    const auto handler = AuthorizedCalls.find(route);
    if (handler == AuthorizedCalls.end())
        return {404};

    const auto userId = VerifyToken(state.Secret, call.Token, call.Now);
    const auto caller = std::ranges::find(state.Players, userId, [](const auto& entry) { return entry.second.UserId; });
    // A removed account is turned away too, so that the game identifies again and learns of it.
    if (caller == state.Players.end() || IsRemoved(caller->second, call.Now))
        return {401};

    league::CatchUp(caller->second, call.Now);
    return {200, handler->second({call, caller->second, state.Secret})};
}

} // namespace tavrin::server
