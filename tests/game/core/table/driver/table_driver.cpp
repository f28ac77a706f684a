/*
 * Plays the table through the test window and lets the cards settle after each tap or drag. The
 * input goes out through the engine test, then WaitForCards steps the clock until the logic takes
 * input or the win animation shows. PlayHint asks the logic for its next move and turns it into
 * one of those taps.
 */
#include "game/core/table/driver/table_driver.h"

#include "game/core/deals/format/deal_format.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/card.h"
#include "game/core/views/table_view.h"

#include <fstream>

namespace tavrin::test {
namespace {

// The corner that shows of a covered card, whether in a column or in the waste's fan.
constexpr QPointF IndexCorner{0.25, 0.1};

} // namespace

using namespace cindra;

DeckConfig ReversedDeal() {
    DeckConfig deal;
    for (int card = CardsInDeck - 1; card >= 0; --card)
        deal.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    return deal;
}

// The deal files are overwritten, while the player's record gets one more line and keeps what it
// held.
void WriteDealFiles(const FolderPaths& paths, const DeckConfig& deal) {
    for (const char* file : {"GlobalDeck.bin", "WinnableDecks.bin"})
        std::ofstream(paths.Data / file, std::ios::binary) << SerializeDecks({&deal, 1});
    std::ofstream(paths.Data / "GameUserData.bik", std::ios::app) << "FirstSession,False\n";
}

void TableDriver::WaitForCards() {
    m_Test.StepUntil([this] { return m_Logic.AcceptsInput() || m_Test.IsShown("winAnimation"); });
    m_Test.Step(CardsContainerController::CardsMovingTime * 1.2);
}

void TableDriver::TapCard(CardType card) {
    m_Test.Tap(m_Table.GetCard(card), IndexCorner);
    WaitForCards();
}

void TableDriver::TapStock() {
    m_Test.Tap("stock");
    WaitForCards();
}

// An empty pile has no last card to aim at, so the card is dropped on the pile item itself.
void TableDriver::DragCard(CardType card, hint::CardsContainer target) {
    const auto& pile = m_Table.GetPile(target);
    const QQuickItem& onto = pile.Cards().empty() ? static_cast<const QQuickItem&>(pile) : *pile.Cards().back();
    m_Test.Drag(m_Table.GetCard(card), m_Test.PointOf(onto, IndexCorner), IndexCorner);
    WaitForCards();
}

void TableDriver::PlayHint() {
    const hint::Move move = m_Logic.GetMove(0, std::nullopt).value();
    if (IsDeckContainer(move.Target))
        TapStock();
    else
        TapCard(move.ActionCard->CardType);
}

// A failed step leaves the deal as it was, so the loop also ends on a test failure instead of
// spinning.
void TableDriver::PlayUntilFinishable() {
    while (!m_Logic.GameState().IsAutoWinPossible() && !testing::Test::HasFailure())
        PlayHint();
}

void TableDriver::WinQuickly() {
    TapStock();
    m_Logic.HandleGameWin();
}

} // namespace tavrin::test
