#pragma once

#include "game/features/menus/menu_panel.h"

namespace tavrin::cindra {

class GameTimeController;
class MenuController;
class SolitaireLogic;

/// Offers another deal. The timer stands while it is up; it closes when a deal or a shuffle goes ahead.
class GameMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    GameMenu(SolitaireLogic& logic, GameTimeController& timer, MenuController& menus);

    Q_INVOKABLE void Open();
    Q_INVOKABLE void ResumeByButton();
    /// By a touch beside the menu.
    Q_INVOKABLE void ResumeByTouch();
    Q_INVOKABLE void OpenDailyChallenge();
    Q_INVOKABLE void OpenThemes();

private:
    void Resume();

    SolitaireLogic& m_Logic;
    GameTimeController& m_Timer;
    MenuController& m_Menus;
    bool m_WasTimerRunning = false;
    MenuPanel m_Panel;
};

} // namespace tavrin::cindra
