/*
 * Plays the league's part of the result screen when the congratulation screen opens, and again
 * when the league status changes while it is open. ShowState picks one of two courses from the
 * current state: the qualification bar, which may end in an offer to join, or the table, which may
 * climb before the multiplier moves. Both run as coroutines in m_Animation, so starting a new
 * display first stops the old one. They lock the new-game button at the start and give it back at
 * their end.
 */
#include "game/features/league/result/league_result_block.h"

#include "engine/preferences.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/service/leaderboard_constants.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/result/congrats_controller.h"

#include <QPointer>

#include <fmt/format.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;

constexpr auto QualificationProgressFillTime = 1s;

// Picks the layout of the congratulation screen. Both qualification states share one, and a status
// not listed here gets no block.
CongratsController::Block BlockFor(LeaderboardState::Status status) {
    using enum CongratsController::Block;
    switch (status) {
    case LeaderboardState::LEFT: return Default;
    case LeaderboardState::PARTICIPATION: return Participation;
    case LeaderboardState::QUALIFICATION:
    case LeaderboardState::QUALIFIED: return Qualification;
    default: return None;
    }
}

} // namespace

LeagueResultBlock::LeagueResultBlock(CongratsController& congrats, LeaderboardController& league,
                                     LeaderboardUIController& screens, ISoundManager& sound)
    : m_Congrats(congrats), m_League(league), m_Screens(screens), m_Panel(m_Window, sound), m_ResultMultiplier(sound) {
    // With this block as the receiver, Qt drops the connections when it is destroyed.
    connect(&congrats, &CongratsController::OnShown, this, &LeagueResultBlock::Show);
    connect(&congrats, &CongratsController::OnUpdateMultiplicator, this, &LeagueResultBlock::UpdateMultiplicator);
    connect(&league, &LeaderboardController::OnStateChanged, this, &LeagueResultBlock::FollowState);
}

void LeagueResultBlock::Show() {
    // The previous state is null after leaving the league or completing a season, and then the
    // block shows the current state without counting up.
    ShowState(m_League.GetPreviousState());
}

void LeagueResultBlock::FollowState() {
    // One who joins from this screen, or puts it off, sees here at once what that made of the league: as it stands,
    // since no game changed it.
    const LeagueState state = m_League.GetCurrentState();
    if (m_Congrats.IsShown() && state && state->status() != m_ShownStatus)
        ShowState(nullptr);
}

void LeagueResultBlock::ShowState(const LeagueState& previous) {
    // A running animation would go on writing the fields that are reset below.
    m_Animation.Stop();
    m_IsQualifying = m_IsParticipating = m_IconAnimates = false;
    // The changed() from this call also publishes the three flags, which are assigned directly
    // above.
    Set(m_MultiplierBubbleText, {});

    const LeagueState state = m_League.GetCurrentState();
    // Noted before the early return, so that FollowState compares with the latest status even when
    // there is no season to show. It redraws only on a different status; a mere change of score
    // does not restart the animation.
    m_ShownStatus = state ? state->status() : -1;
    if (!state || !state->has_current_season())
        return;
    // Made on the first result that has a season, then kept for later ones.
    if (!m_View)
        m_View = View(m_Congrats.LeagueSlot(), "Cindra.League/LeagueResult", this);
    m_Congrats.SetBlock(BlockFor(state->status()));

    const auto& qualification = state->qualification();
    if (state->status() == LeaderboardState::PARTICIPATION)
        ShowParticipation(state, previous);
    else if (state->status() != LeaderboardState::LEFT && qualification.target() > 0)
        m_Animation = AnimateQualification(qualification.current(), qualification.target());
}

Task<> LeagueResultBlock::AnimateQualification(int current, int target) {
    // Moves the bar by the one game just played: for game 3 of 5 it runs from (3 - 1 + 0) / 5 =
    // 0.4 to (3 - 1 + 1) / 5 = 0.6.
    const auto fill = [this, current, target](float share) {
        Set(m_QualificationGamesProgress, (static_cast<float>(current) - 1 + share) / static_cast<float>(target));
    };
    m_Congrats.ResetAnim();
    m_Congrats.SetNewGameEnabled(false);
    m_IsQualifying = true;
    m_QualificationGamesText = QString("%1/%2").arg(current).arg(target);
    const bool isQualified = current == target;
    // The offer comes over this screen as the bar is full: it is made in the frames of the fill.
    if (isQualified && IsJoinOfferDue())
        m_Screens.PrepareJoin();
    // Puts the bar at its start before the first frame, and its changed() publishes the flag and
    // the text set above.
    fill(0);
    co_await Tween(QualificationProgressFillTime, fill);

    if (isQualified) {
        Set(m_IconAnimates, true);
    } else {
        co_await Delay(500ms);
        m_Congrats.SetNextDeckGlow(true);
    }
    co_await Delay(1s);

    m_Congrats.SetNewGameEnabled(true);
    // The button is already enabled here, so a player who was invited before can go on without the
    // offer.
    if (isQualified)
        OfferToJoin();
}

bool LeagueResultBlock::IsJoinOfferDue() {
    // OfferToJoin sets the key to 1, and LeaderboardController::LeaveAsync deletes it.
    return Preferences::Instance().GetInt(LeaderboardConstants::Prefs::LeaderboardJoinKey) != 1;
}

void LeagueResultBlock::OfferToJoin() {
    if (!IsJoinOfferDue())
        return;
    // Stored before the screen opens, so that the invitation counts as made however the player
    // answers it.
    Preferences::Instance().SetInt(LeaderboardConstants::Prefs::LeaderboardJoinKey, 1);
    m_Screens.ShowLeaderboardJoin([this] {
        Set(m_IconAnimates, false);
        ReleaseNewGame();
    });
}

void LeagueResultBlock::ShowParticipation(const LeagueState& current, const LeagueState& previous) {
    // A smaller position is a higher place: going from 12 to 8 is a climb, while 8 to 8 or 8 to 12
    // is not.
    const bool hasClimbed = previous && previous->has_current_season() &&
                            current->current_season().my_position() < previous->current_season().my_position();
    Set(m_IsParticipating, true);
    // After a climb the old table comes first, so that the player's row has somewhere to rise
    // from; AnimateParticipation swaps in the new one. Otherwise the new table stands at once.
    m_Screens.DisplayLeaderboardParticipants(m_Window, hasClimbed ? *previous : *current);
    // The bar starts from the multiplier that the game was played at.
    const bool wasMember = previous && previous->status() == LeaderboardState::PARTICIPATION;
    m_ResultMultiplier.ShowMultiplier((wasMember ? previous : current)->current_season());
    if (previous) {
        m_Animation = AnimateParticipation(current, hasClimbed);
    } else {
        // No game to count up, as right after joining: the bar stands where the season is, with its words.
        const auto& season = current->current_season();
        m_ResultMultiplier.ShowProgress(season);
        Set(m_MultiplierBubbleText, BubbleText(season));
    }
}

QString LeagueResultBlock::BubbleText(const proto::game::LeaderboardSeason& season) const {
    const float next = m_League.GetNextMultiplier();
    const auto gamesLeft = season.multiplier_progress().target() - season.multiplier_progress().current();
    // A negative multiplier means that no further step is known. With 3 of 5 games done, a
    // multiplier of 1.2 and a next one of 1.3, the text goes from x1.2 to x1.3 with 2 more wins;
    // at 5 of 5 it is empty.
    if (next < 0 || gamesLeft <= 0)
        return {};
    return ToQString(fmt::format(LeaderboardConstants::Text::MultiplierBubble, season.multiplier(), next, gamesLeft));
}

// Takes the state by value, so the coroutine keeps the message alive even if a later reply
// replaces it in the controller.
Task<> LeagueResultBlock::AnimateParticipation(LeagueState current, bool hasClimbed) {
    m_Congrats.ResetAnim();
    m_Congrats.SetNewGameEnabled(false);

    if (hasClimbed) {
        // The row can be deleted during the wait, for instance when the table is rebuilt, so the
        // guarded pointer is tested again before use.
        if (const QPointer<LeaderboardItem> mine = m_Window.MyRow()) {
            const int score = m_League.GetMyScore();
            co_await Delay(1s);
            if (mine)
                co_await mine->AnimateScore(score);
        }
        const Action showNewTable = [this, current] { m_Screens.DisplayLeaderboardParticipants(m_Window, *current); };
        co_await m_Panel.Animate(current->current_season().my_position(), showNewTable);
    }

    // Starts the bar without waiting for it. The two seconds below cover the longer case, a fill
    // of 1 s and a pause of 250 ms, so the button comes back after the step is announced.
    UpdateMultiplicator();
    co_await Delay(2s);
    ReleaseNewGame();
}

// Runs both on the congratulation screen's signal and at the end of AnimateParticipation. The
// local state keeps the season reference valid throughout.
void LeagueResultBlock::UpdateMultiplicator() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state || state->status() != LeaderboardState::PARTICIPATION || !state->has_current_season())
        return;
    const auto& season = state->current_season();
    // With no table in view only the text is written; a fill would play its sound for a bar that
    // is not on show.
    if (!m_Congrats.IsShown() || !m_IsParticipating)
        return m_ResultMultiplier.ShowMultiplier(season);

    m_ResultMultiplier.SetMultiplier(
        season, [this, bubble = BubbleText(season)] { Set(m_MultiplierBubbleText, bubble); },
        [this] { m_Screens.ShowMultiplierChange(); });
}

void LeagueResultBlock::ReleaseNewGame() {
    m_Congrats.SetNextDeckGlow(true);
    m_Congrats.SetNewGameEnabled(true);
}

} // namespace tavrin::cindra
