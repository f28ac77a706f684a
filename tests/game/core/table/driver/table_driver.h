#pragma once

#include "game/core/rules/cards_container.h"
#include "game/core/rules/deck_config.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
class SolitaireLogic;
class TableView;
} // namespace tavrin::cindra

namespace tavrin::test {

/// The cards from the King of Spades down to the Ace of Hearts. It shows HA, H3, H6, H10, D2, D8 and C2, and following
/// the hints wins it in either draw mode.
cindra::DeckConfig ReversedDeal();

/// Makes every levels deal and winnable deal this one, for a player who is past the first session.
void WriteDealFiles(const FolderPaths& paths, const cindra::DeckConfig& deal);

/// Plays a table with real taps and drags. Whatever moves cards returns once they have settled.
class TableDriver {
public:
    TableDriver(EngineTest& test, cindra::SolitaireLogic& logic, cindra::TableView& table)
        : m_Test(test), m_Logic(logic), m_Table(table) {}

    /// Until the table takes input again, or the deal is won.
    void WaitForCards();

    void TapCard(cindra::CardType card);
    void TapStock();
    void DragCard(cindra::CardType card, cindra::hint::CardsContainer target);

    /// Plays the move that a hint would show, without spending one.
    void PlayHint();
    /// Plays hints until the deal can be finished automatically.
    void PlayUntilFinishable();

    /// Turns the stock, so that the deal counts as played, and declares it won. The win animation is then running.
    void WinQuickly();

private:
    EngineTest& m_Test;
    cindra::SolitaireLogic& m_Logic;
    cindra::TableView& m_Table;
};

} // namespace tavrin::test
