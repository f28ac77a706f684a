/*
 * Warns the player with the current streak progress and runs the actions that belong to the chosen
 * button. The buttons are wired once, and read the action lists at the moment of the click. Init
 * starts both lists afresh, so further listeners have to be added after it.
 */
#include "game/features/streak/new_game_confirmation.h"

#include "game/core/records/options_game_data.h"
#include "game/features/streak/progress_text.h"
#include "game/features/streak/win_streak_controller.h"

namespace tavrin::cindra {

NewGameConfirmation::NewGameConfirmation(const WinStreakController& streak, OptionsGameData& options)
    : PopupWithMessage("Cindra.Streak/StreakWarning"), m_Streak(streak), m_Options(options) {
    AddFirstButtonClickHandler([this] { Answer(m_OnAccept); });
    AddSecondButtonClickHandler([this] { Answer(m_OnReject); });
}

IStreakWarning& NewGameConfirmation::Init(Action onReject, Action onAccept) {
    // Assigning a list of one drops the listeners of the previous opening, which would otherwise
    // run again.
    m_OnReject = {std::move(onReject)};
    m_OnAccept = {std::move(onAccept)};
    // Filled in before Show, so the window does not appear with the figures of an earlier opening.
    InitWinStreakView();
    Show();
    return *this;
}

IStreakWarning& NewGameConfirmation::AddOnRejectListener(Action action) {
    m_OnReject.push_back(std::move(action));
    return *this;
}

IStreakWarning& NewGameConfirmation::AddOnAcceptListener(Action action) {
    m_OnAccept.push_back(std::move(action));
    return *this;
}

bool NewGameConfirmation::IsSkipped() const {
    // True in this option means that the warning is off, despite its name.
    return m_Options.WinStreakWarning;
}

void NewGameConfirmation::SetSkipped(bool skipped) {
    m_Options.WinStreakWarning = skipped;
    emit changed();
}

void NewGameConfirmation::InitWinStreakView() {
    m_CurrentCup = m_Streak.DoneGoal().Image;
    m_NextCup = m_Streak.ActualGoal().Image;
    m_Progress = m_Streak.GetCurrentProgressSlider();
    m_TextProgress = ProgressText(m_Streak.ShownWins(), m_Streak.ActualGoalWins());
    emit changed();
}

// Takes the list by value, because an action may call Init or add a listener, which would change
// the member during the loop. Hiding first lets an action show the window again.
void NewGameConfirmation::Answer(std::vector<Action> actions) {
    Hide();
    for (const Action& action : actions) {
        if (action)
            action();
    }
}

} // namespace tavrin::cindra
