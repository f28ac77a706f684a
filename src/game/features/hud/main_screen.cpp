/*
 * Builds the main HUD view, hands it the objects it shows and calls, and holds two flags for it:
 * the button order and the lock. Both flags reach QML through the shared changed signal, so a
 * setter that skips the signal would leave the view out of date.
 */
#include "game/features/hud/main_screen.h"

#include "game/core/table/autocomplete_handler.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/hud/game_menu.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/menus/settings_controller.h"

namespace tavrin::cindra {

// m_View is the last member, so both flags already hold their defaults when the view receives
// this.
MainScreen::MainScreen(SolitaireUiController& ui, SolitaireLogic& logic, GameTimeController& timer,
                       AutocompleteHandler& autocomplete, GameMenu& gameMenu, MenuController& menus,
                       SettingsController& settings)
    : m_View(Layer::Hud, "Cindra.Hud/MainScreenView", this,
             {{"ui", QVariant::fromValue(&ui)},
              {"logic", QVariant::fromValue(&logic)},
              {"timer", QVariant::fromValue(&timer)},
              {"autocomplete", QVariant::fromValue(&autocomplete)},
              {"gameMenu", QVariant::fromValue(&gameMenu)},
              {"menus", QVariant::fromValue(&menus)},
              {"settings", QVariant::fromValue(&settings)}}) {
    // The lock spans the time between two signals, so a finish must be followed by OnNewGame for
    // it to lift.
    connect(&logic, &ICardGameCore::OnGameFinish, this, [this] { SetLocked(true); });
    connect(&logic, &ICardGameCore::OnNewGame, this, [this] { SetLocked(false); });
}

void MainScreen::SetLeftHand(bool leftHand) {
    m_LeftHand = leftHand;
    emit changed();
}

void MainScreen::SetLocked(bool isLocked) {
    m_IsLocked = isLocked;
    emit changed();
}

} // namespace tavrin::cindra
