/*
 * Opens the league's popups according to the state that the league controller holds, and sends the
 * player's answers back to it. Popups that stop the round's timer do so through PauseTime and
 * UnPauseTime, which share a set of holds; the timer runs again when that set is empty. The join
 * offer waits its turn in the prompt queue and passes its closing action on to the name entry. The
 * table and its rules lead back to each other under a single hold.
 */
#include "game/features/league/leaderboard_ui_controller.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/i_card_game_core.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/league/popups/leaderboard_name.h"
#include "game/features/league/popups/leaderboard_pop_up.h"
#include "game/features/league/service/leaderboard_constants.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/widgets/prompt_queue.h"
#include "platform/networking/http/i_http_client.h"

#include <QScopeGuard>

#include <fmt/format.h>
#include <profile.pb.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {

using proto::game::LeaderboardState;

LeaderboardUIController::LeaderboardUIController(LeagueAccess access, LeaderboardController& league,
                                                 SolitaireUiController& ui, pelk::IHttpClient& client,
                                                 ICardGameCore& core, ITrackingManager& tracking,
                                                 GameTimeController& gameTime, PromptQueue& prompts)
    : m_Access(std::move(access)), m_League(league), m_Ui(ui), m_Tracking(tracking), m_GameTime(gameTime),
      m_Prompts(prompts) {
    connect(&core, &ICardGameCore::OnWin, this, &LeaderboardUIController::TryShowKeepGoing);
    connect(&client, &pelk::IHttpClient::OnIdentified, this,
            [this] { m_IsAccountRemoved = m_Access.IsAccountRemoved(); });
    connect(&league, &LeaderboardController::OnStateChanged, &ui, &SolitaireUiController::UpdateLeague);

    ui.LeagueBtn.SetAction([this] { ShowLeaderboard(); });
    ui.LeagueBtn.SetVisible(true);
    ui.LeaderboardLeave.SetAction([this] { LeaderboardLeave(); });
}

void LeaderboardUIController::Start() {
    if (m_Access.IsNetworkReachable())
        ShowWeekendResult();
}

Task<> LeaderboardUIController::ShowLeaderboard() {
    m_Ui.LeagueBtn.SetInteractable(false);
    // The button stays off during the fetch, so a second press can't start another; the guard
    // turns it on again on each way out, an exception included.
    const auto enableButton = qScopeGuard([&button = m_Ui.LeagueBtn] { button.SetInteractable(true); });

    if (!m_Access.IsNetworkReachable()) {
        PauseTime(TimerHold::NoInternet);
        ShowNoInternet();
        co_return;
    }

    LeagueState state = m_League.GetCurrentState();
    if (!state)
        state = co_await m_League.GetStateAsync();
    // Checked after the wait, because an identification during it can change the flag.
    if (m_IsAccountRemoved)
        co_return;

    // A state still missing after the fetch counts as no connection, here without a timer hold. A
    // status not listed opens nothing.
    if (!state)
        ShowNoInternet();
    else if (state->status() == LeaderboardState::PARTICIPATION)
        ShowLeaderboardPopUp();
    else if (state->status() == LeaderboardState::LEFT)
        ReJoin();
    else if (state->status() == LeaderboardState::QUALIFICATION)
        ShowQualificationPopUp();
    else if (state->status() == LeaderboardState::QUALIFIED)
        OfferJoin({}, true);
}

// Takes no hold itself: when offline, ShowLeaderboard has taken it before, and after a failed
// fetch there is none, so the button then only closes the popup.
void LeaderboardUIController::ShowNoInternet() {
    auto& popup = PopupContainer::Open(*this, "Cindra.League/NoInternetPopup");
    popup.AddFirstButtonClickHandler(ResumeAndClose(popup, TimerHold::NoInternet));
    m_Tracking.TrackOpenLeaderboard("no_network");
}

void LeaderboardUIController::ShowQualificationPopUp() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state)
        return;
    PauseTime(TimerHold::Qualification);
    auto& popup = PopupContainer::Open(*this, "Cindra.League/QualificationPopup");
    // With a target of 5 and a current count of 2, the text names 3.
    const int gamesLeft = state->qualification().target() - state->qualification().current();
    const Action close = ResumeAndClose(popup, TimerHold::Qualification);
    popup.SetText(fmt::format(LeaderboardConstants::Text::Qualification, gamesLeft))
        .AddFirstButtonClickHandler(close)
        .AddSecondButtonClickHandler(close);
    m_Tracking.TrackOpenLeaderboard("qualification");
}

void LeaderboardUIController::ShowLeaderboardJoin(Action onPopUpClose) {
    OfferJoin(std::move(onPopUpClose), false);
}

void LeaderboardUIController::OfferJoin(Action onPopUpClose, bool opensTable) {
    m_Prompts.Open([this, onPopUpClose = std::move(onPopUpClose), opensTable](PromptQueue::Done done) {
        // Runs once the offer is put off or the name entry closes. The caller's action may be
        // empty; done comes last, so both popups take up a single turn in the queue.
        const Action close = [onPopUpClose, done] {
            if (onPopUpClose)
                onPopUpClose();
            done();
        };
        // Takes the popup made by PrepareJoin, if it still exists, and empties m_Join so that no
        // later offer reuses it; otherwise makes one now.
        PopupWithMessage& popup = m_Join ? *std::exchange(m_Join, nullptr) : PrepareJoinPopup();
        popup.Show();
        popup.AddFirstButtonClickHandler([this, &popup, close, opensTable] {
            popup.Close();
            ShowNameEntry(close, opensTable);
        });
        // Dismissing the offer counts as putting it off, so both routes tell the league controller
        // that the player leaves.
        const Action later = [this, &popup, close] {
            m_League.LeaveAsync();
            m_Tracking.TrackLeaderboardJoinLater();
            popup.Close();
            close();
        };
        popup.AddSecondButtonClickHandler(later).SetDismissHandler(later);
        m_Tracking.TrackOpenLeaderboard("entrance");
    });
}

void LeaderboardUIController::PrepareJoin() {
    // A second call keeps the popup already made; the pointer clears itself if that popup is
    // destroyed.
    if (!m_Join)
        m_Join = &PrepareJoinPopup();
}

PopupWithMessage& LeaderboardUIController::PrepareJoinPopup() {
    return PopupContainer::Prepare(*this, "Cindra.League/JoinPopup");
}

void LeaderboardUIController::ShowNameEntry(Action onPopUpClose, bool opensTable) {
    const auto profile = m_League.GetCurrentProfile();
    auto& popup = PopupContainer::Open<LeaderboardName>(*this).Init(profile ? profile->name() : "");
    popup.AddFirstButtonClickHandler([this, &popup, opensTable] {
        // A refused name leaves the popup open, so the player can correct it, and nothing is
        // registered.
        if (!popup.IsUserNameCensored())
            return;
        const Task<> registering = m_League.RegisterAsync(popup.UserName());
        if (opensTable)
            ShowTableOnceJoined(registering);
        m_Tracking.TrackLeaderboardJoin();
        popup.Close();
    });
    // Tied to the closing and not to the button, so the action also runs when the popup closes
    // without a registration.
    connect(&popup, &PopupWithMessage::OnClosed, this, onPopUpClose);
    m_Tracking.TrackOpenLeaderboard("enter_name");
}

bool LeaderboardUIController::HasName() const {
    const auto profile = m_League.GetCurrentProfile();
    return profile && !profile->name().empty();
}

// Takes the task by value, so the coroutine owns it while waiting. The state is read afresh
// afterwards: a join that didn't lead to participation opens no table.
Task<> LeaderboardUIController::ShowTableOnceJoined(Task<> joining) {
    co_await joining;
    const LeagueState state = m_League.GetCurrentState();
    if (state && state->status() == LeaderboardState::PARTICIPATION)
        ShowLeaderboardPopUp();
}

void LeaderboardUIController::ShowLeaderboardPopUp() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state || !state->has_current_season()) {
        // The state can be lost while the rules are open, and they have left the timer paused.
        UnPauseTime(TimerHold::Table);
        return;
    }

    // On the way back from the rules the hold is already in the set, so it isn't added twice and
    // listeners aren't told.
    PauseTime(TimerHold::Table);
    auto& popup = PopupContainer::Open<LeaderboardPopUp>(*this);
    DisplayLeaderboardParticipants(*popup.Window, *state);
    popup.AddSecondButtonClickHandler(ResumeAndClose(popup, TimerHold::Table))
        .AddFirstButtonClickHandler([this, &popup] {
            // No UnPauseTime here: the Table hold passes to the rules, which end in
            // ShowLeaderboardPopUp again.
            popup.Close();
            ShowHowItWorks();
        });
    m_Tracking.TrackOpenLeaderboard("main");
}

void LeaderboardUIController::ShowHowItWorks() {
    auto& popup = PopupContainer::Open(*this, "Cindra.League/HowItWorksPopup");
    const Action back = [this, &popup] {
        popup.Close();
        ShowLeaderboardPopUp();
    };
    // Dismissal must go back too; closing alone would leave the Table hold in place and the timer
    // paused.
    popup.AddFirstButtonClickHandler(back).SetDismissHandler(back);
    m_Tracking.TrackOpenLeaderboard("how_works");
}

void LeaderboardUIController::LeaderboardLeave() {
    const LeagueState state = m_League.GetCurrentState();
    if (!m_Access.IsNetworkReachable() || !state || state->status() != LeaderboardState::PARTICIPATION)
        return;

    auto& popup = PopupContainer::Open(*this, "Cindra.League/LeavePopup");
    popup.AddFirstButtonClickHandler([this, &popup] {
        m_League.LeaveAsync();
        popup.Close();
        m_Tracking.TrackLeaderboardAcceptExit();
    });
    const Action stay = [this, &popup] {
        m_Tracking.TrackLeaderboardDeclineExit();
        popup.Close();
    };
    popup.AddSecondButtonClickHandler(stay).SetDismissHandler(stay);
    m_Tracking.TrackOpenLeaderboard("exit");
}

void LeaderboardUIController::ReJoin() {
    // One who put off the first offer has never chosen a name, and is asked for one as on that offer.
    if (!HasName()) {
        OfferJoin({}, true);
        return;
    }
    auto& popup = PopupContainer::Open(*this, "Cindra.League/RejoinPopup");
    popup.AddFirstButtonClickHandler([this, &popup] {
        ShowTableOnceJoined(m_League.JoinAsync());
        popup.Close();
    });
}

void LeaderboardUIController::ShowMultiplierChange() {
    const LeagueState state = m_League.GetCurrentState();
    if (!state || !state->has_current_season())
        return;
    auto& popup = PopupContainer::Open(*this, "Cindra.League/MultiplierPopup");
    popup.SetText(fmt::format("x{}", state->current_season().multiplier())).AddFirstButtonClickHandler([&popup] {
        popup.Close();
    });
    m_Tracking.TrackOpenLeaderboard("change_multipler");
}

void LeaderboardUIController::DisplayLeaderboardParticipants(LeaderboardWindow& window,
                                                             const LeaderboardState& state) const {
    const auto& season = state.current_season();
    window.SetLeagueName(season.league().name());
    window.SetLeagueImages(m_LeagueFlags.GetSpriteById(season.league().code()));
    window.ShowParticipants(season, m_CountryFlags);
}

QMetaObject::Connection LeaderboardUIController::OnPopUpsChanged(const QObject& receiver,
                                                                 std::function<void()> changed) const {
    return connect(this, &LeaderboardUIController::PopUpsChanged, &receiver, std::move(changed));
}

void LeaderboardUIController::PauseTime(TimerHold hold) {
    // The first hold starts a new wait for NoneOpen, since the old source may already be
    // completed. This must come before the signal, whose listeners may wait on it.
    if (m_TimerHolds.empty())
        m_LastClosed = {};
    const bool opened = m_TimerHolds.insert(hold).second;
    m_GameTime.PauseTime();
    if (opened)
        emit PopUpsChanged();
}

void LeaderboardUIController::UnPauseTime(TimerHold hold) {
    // A popup that did not pause the timer, or whose pause another still shares, leaves it as it is.
    if (m_TimerHolds.erase(hold) == 0)
        return;
    // The hold is gone from the set before the signal, so a listener that asks IsAnyPopUpOpen gets
    // the new answer. With Table and SeasonResult both held, releasing Table ends at the check
    // below and the timer stays paused.
    emit PopUpsChanged();
    if (!m_TimerHolds.empty())
        return;
    m_GameTime.UnPause();
    m_LastClosed.SetResult();
}

Task<> LeaderboardUIController::NoneOpen() const {
    // Needed because before the first hold the source has no result, and a wait on it wouldn't end
    // while no popup opened.
    if (m_TimerHolds.empty())
        co_return;
    co_await m_LastClosed.GetTask();
}

// The popup is captured by reference, so it must live until the action runs. The caller gives the
// returned action to a button; the dismiss control shares it, so neither closes the popup and
// leaves the hold behind.
Action LeaderboardUIController::ResumeAndClose(PopupWithMessage& popup, TimerHold hold) {
    Action action = [this, &popup, hold] {
        UnPauseTime(hold);
        popup.Close();
    };
    popup.SetDismissHandler(action);
    return action;
}

} // namespace tavrin::cindra
