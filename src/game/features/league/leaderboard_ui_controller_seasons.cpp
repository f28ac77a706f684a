/*
 * Shows the season results and the Thursday encouragement. Both start from the current league
 * state, return early when it holds nothing to show, and write to the preferences before queueing
 * a popup. The queued function keeps the state it was decided on, so the popup still shows that
 * one if the controller has taken up another by the time its turn comes. Acknowledging a result
 * tells the league controller that the season is complete.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/popups/leaderboard_keep_going_pop_up.h"
#include "game/features/league/popups/leaderboard_update_league_pop_up.h"
#include "game/features/league/service/leaderboard_constants.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/widgets/prompt_queue.h"

#include <fmt/format.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;
namespace Prefs = LeaderboardConstants::Prefs;
namespace Text = LeaderboardConstants::Text;

constexpr int LastTopPosition = 10;
constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t TicksPerDay = TicksPerMillisecond * std::chrono::milliseconds(24h).count();

// Counts from the start of 1 January of year 1, in local time: 01:00 on 2 January of that year
// gives 864,000,000,000 + 36,000,000,000 = 900,000,000,000.
std::int64_t TicksOf(const QDateTime& local) {
    return QDate(1, 1, 1).daysTo(local.date()) * TicksPerDay +
           local.time().msecsSinceStartOfDay() * TicksPerMillisecond;
}

} // namespace

void LeaderboardUIController::ShowWeekendResult() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state || !state->current_season().has_league() || !state->previous_season_result().has_league())
        return;

    const auto& result = state->previous_season_result();
    const bool isSameLeague = state->current_season().league().code() == result.league().code();
    Preferences::Instance().SetInt(Prefs::WeekResultShowed, isSameLeague ? 0 : -1);

    m_Prompts.OpenPopup(*this, [this, state, isSameLeague]() -> PopupWithMessage& {
        // The hold is taken when the popup's turn comes, not when it is queued, so the round goes
        // on until then.
        PauseTime(TimerHold::SeasonResult);
        PopupWithMessage& popup =
            isSameLeague ? ShowSameLeagueResult(state->previous_season_result()) : ShowLeagueChange(*state);
        // Button and dismissal share this, so the season is reported complete and the hold
        // released whichever way the popup goes.
        const Action acknowledge = [this, &popup] {
            SeasonComplete();
            popup.Close();
            UnPauseTime(TimerHold::SeasonResult);
        };
        popup.AddFirstButtonClickHandler(acknowledge).SetDismissHandler(acknowledge);
        // The two labels look swapped, but the reports are built on them as they are.
        m_Tracking.TrackOpenLeaderboard(isSameLeague ? "league_upgrade" : "season_results");
        return popup;
    });
}

PopupWithMessage& LeaderboardUIController::ShowSameLeagueResult(const proto::game::LeaderboardSeasonResult& result) {
    // Tenth place still counts as top, eleventh doesn't.
    const bool isTop = result.position() <= LastTopPosition;
    return PopupContainer::Open(*this, "Cindra.League/SeasonResultPopup")
        .SetText(fmt::format(Text::WeekendResultsText, result.games_finished()))
        .SetSecondText(fmt::to_string(result.position()))
        .SetSecondButtonText(isTop ? Text::WeekendResultsTitleTop10 : Text::WeekendResultsTitleDefault)
        .SetFirstButtonText(isTop ? Text::WeekendResultsButtonTop10 : Text::WeekendResultsButtonDefault);
}

PopupWithMessage& LeaderboardUIController::ShowLeagueChange(const LeaderboardState& state) {
    const auto& result = state.previous_season_result();
    // The constructor gets the picture of the league just played; the window below shows the one
    // being entered.
    auto& popup = PopupContainer::Open<LeaderboardUpdateLeaguePopUp>(
        *this, fmt::format(Text::YellowText, result.position()), m_LeagueFlags.GetSpriteById(result.league().code()));
    const auto& entered = state.current_season().league();
    popup.LeagueWindow->SetLeagueImages(m_LeagueFlags.GetSpriteById(entered.code()));
    popup.LeagueWindow->SetLeagueName(entered.name());
    return popup.SetText(fmt::format(Text::WeekResultLeagueUpA, result.games_finished()))
        .SetSecondText(fmt::format(Text::WeekResultLeagueUpB, result.score()));
}

void LeaderboardUIController::SeasonComplete() {
    m_League.SeasonCompleteAsync();
}

void LeaderboardUIController::TryShowKeepGoing() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state || state->status() != LeaderboardState::PARTICIPATION || !state->has_current_season() ||
        state->current_season().my_position() == 1)
        return;

    const QDateTime now = Clock::Instance().LocalNow();
    // Text that is no number parses to 0, a day in year 1, so it doesn't hold the popup back.
    const std::int64_t lastShown = ToQString(Preferences::Instance().GetString(Prefs::FirstThursdayGame)).toLongLong();
    // Whole days are compared, so 09:00 and 21:00 on one Thursday match and the later win shows
    // nothing, while the next Thursday differs by seven.
    if (now.date().dayOfWeek() != Qt::Thursday || lastShown / TicksPerDay == TicksOf(now) / TicksPerDay)
        return;

    // Written before queueing, so another win on the same day can't queue a second popup while
    // this one waits.
    Preferences::Instance().SetString(Prefs::FirstThursdayGame, fmt::to_string(TicksOf(now)));
    m_Prompts.OpenPopup(*this, [this, state]() -> PopupWithMessage& { return ShowKeepGoing(*state); });
}

// Takes no timer hold, so NoneOpen doesn't wait for it.
PopupWithMessage& LeaderboardUIController::ShowKeepGoing(const LeaderboardState& state) {
    auto& popup = PopupContainer::Open<LeaderboardKeepGoingPopUp>(*this).FillData(state, m_CountryFlags);
    const Action close = [&popup] { popup.Close(); };
    popup.AddFirstButtonClickHandler(close).AddSecondButtonClickHandler(close);
    m_Tracking.TrackOpenLeaderboard("keep_going");
    return popup;
}

} // namespace tavrin::cindra
