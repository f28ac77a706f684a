/*
 * Adds a console action that calls the table logic's own win handler, without first looking at the
 * cards.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/core/table/solitaire_logic.h"

namespace tavrin::cindra {

class SolitaireLogicCheat : public OptionContainer {
public:
    explicit SolitaireLogicCheat(SolitaireLogic& logic) : OptionContainer("SolitaireLogicCheat") {
        AddGameAction("WinGame", [&logic] { logic.HandleGameWin(); });
    }
};

} // namespace tavrin::cindra
