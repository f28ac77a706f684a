#pragma once

#include "protocol/namespaces.h"

#include <memory>

namespace tavrin::cindra::protocol::game {
class GetMultiplierPointsResponse;
class LeaderboardCompletePreviousSeasonResponse;
class LeaderboardFinishGameRequest;
class LeaderboardFinishGameResponse;
class LeaderboardParticipant;
class LeaderboardSeason;
class LeaderboardSeasonResult;
class LeaderboardState;
class ProfileResponse;
} // namespace tavrin::cindra::protocol::game

namespace tavrin::cindra {

/// What the server last said of the league; null when the request failed.
using LeagueState = std::shared_ptr<const proto::game::LeaderboardState>;

} // namespace tavrin::cindra
