/*
 * Adds a console action that asks the UI controller for the auto-win button, without checking the
 * state of the game.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/features/hud/solitaire_ui_controller.h"

namespace tavrin::cindra {

class UiCheats : public OptionContainer {
public:
    explicit UiCheats(SolitaireUiController& ui) : OptionContainer("UiCheats") {
        AddGameAction("ShowAutoWinButton", [&ui] { ui.ShowAutoWinButton(); });
    }
};

} // namespace tavrin::cindra
