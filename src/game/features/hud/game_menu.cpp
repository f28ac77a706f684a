/*
 * Opens the in-game menu over a paused table and undoes the pause when play goes on. Open notes
 * whether the timer ran, and each way back to the same deal passes through Resume, which restarts
 * the timer on the strength of that note.
 */
#include "game/features/hud/game_menu.h"

#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/menus/menu_controller.h"

namespace tavrin::cindra {

GameMenu::GameMenu(SolitaireLogic& logic, GameTimeController& timer, MenuController& menus)
    : m_Logic(logic), m_Timer(timer), m_Menus(menus) {
    m_Panel.Attach("Cindra.Hud/GameMenuPopup", this,
                   {{"logic", QVariant::fromValue(&logic)}, {"menus", QVariant::fromValue(&menus)}},
                   MenuPanel::WhileHidden::Kept);
    m_Panel.PrepareSoon();
    // A deal or a finish hides the panel without touching the timer, while a shuffle continues the
    // same deal and so goes through Resume.
    connect(&logic, &SolitaireLogic::deal, &m_Panel, &MenuPanel::Hide);
    connect(&logic, &ICardGameCore::OnGameFinish, &m_Panel, &MenuPanel::Hide);
    connect(&logic, &ICardGameCore::OnShuffle, this, &GameMenu::Resume);
}

void GameMenu::Open() {
    // Read before the pause, or a running timer could be noted as stopped.
    m_WasTimerRunning = m_Timer.IsRunning();
    m_Logic.Pause();
    m_Panel.Show();
}

void GameMenu::ResumeByButton() {
    Resume();
    m_Logic.TrackResumeGameButton();
}

void GameMenu::ResumeByTouch() {
    Resume();
    m_Logic.TrackResumeGameTouch();
}

void GameMenu::OpenDailyChallenge() {
    Resume();
    m_Menus.ShowDailyChallenge();
}

void GameMenu::OpenThemes() {
    Resume();
    m_Menus.OpenThemesMenu(true);
}

void GameMenu::Resume() {
    // A shuffle can also arrive with the menu closed. The test must come before Hide, and it keeps
    // an old note from restarting the timer.
    if (m_Panel.IsShown() && m_WasTimerRunning)
        m_Timer.ResumeTime();
    m_Panel.Hide();
}

} // namespace tavrin::cindra
