#pragma once

#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::cindra {

class AutocompleteHandler;
class GameMenu;
class GameTimeController;
class MenuController;
class SettingsController;
class SolitaireLogic;
class SolitaireUiController;

/// The score row and the button bar, wired to what they show and call.
class MainScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool leftHand MEMBER m_LeftHand NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_IsLocked NOTIFY changed)

public:
    MainScreen(SolitaireUiController& ui, SolitaireLogic& logic, GameTimeController& timer,
               AutocompleteHandler& autocomplete, GameMenu& gameMenu, MenuController& menus,
               SettingsController& settings);

    /// Reverses the order of the buttons.
    void SetLeftHand(bool leftHand);

signals:
    void changed();

private:
    void SetLocked(bool isLocked);

    bool m_LeftHand = false;
    bool m_IsLocked = false; ///< From a win to the next deal, which only the result screen may start.
    View m_View;
};

} // namespace tavrin::cindra
