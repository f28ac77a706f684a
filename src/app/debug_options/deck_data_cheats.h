/*
 * Shows the current deck's id, level and index as editable numbers on the console, reading them
 * from the deck manager through callbacks.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/core/deals/deck_data_manager.h"

namespace tavrin::cindra {

class DeckDataCheats : public OptionContainer {
public:
    explicit DeckDataCheats(DeckDataManager& decks) : OptionContainer("DeckDataCheats") {
        AddInteger(
            "DeckId", [&decks] { return decks.GetCurrentDeckId(DeckType::Levels); },
            [&decks](int id) { decks.SetCurrentDeckId(DeckType::Levels, id); });
        // The getters ask for DeckType::Levels, but the setters for level and index name no deck
        // type, so the manager decides which deck they change. Numbers are passed on as entered.
        AddInteger(
            "Level", [&decks] { return decks.GetCurrentDeckLevel(DeckType::Levels); },
            [&decks](int level) { decks.SetCurrentLevel(level); });
        AddInteger(
            "Index", [&decks] { return decks.GetCurrentDeckIndex(DeckType::Levels); },
            [&decks](int index) { decks.SetCurrentIndex(index); });
    }
};

} // namespace tavrin::cindra
