/*
 * Runs the shuffle as one coroutine: the open cards slide down, the hidden ones gather in a heap
 * and riffle, and the caller's redeal gives the columns new cards. Then the hidden cards fly to
 * their new slots, one started per frame, and the open ones return. The list of hidden cards links
 * the steps: the columns take theirs out of it, and the rest goes to the stock.
 */
#include "game/core/views/shuffle_animation.h"

#include "engine/wait.h"
#include "game/core/views/card.h"
#include "game/core/views/place_controller.h"
#include "game/core/views/table_view.h"

#include <QScopeGuard>

namespace tavrin::cindra {
namespace {

constexpr Seconds RiffleStagger = 20ms;
constexpr Seconds RiffleStroke = 200ms;
constexpr Seconds RiffleReturn = 250ms;
// Has to outlast the last swing, as the guard stops those that remain. Card i is back after i * 20
// + 250 + 200 ms: the last of 45 cards at 1330 ms, within about 1433 ms.
constexpr Seconds RiffleTime = ShuffleAnimationTime + 600ms;
constexpr double RiffleGrowth = 0.25;

// In table units.
constexpr double RoomForRiffle = 200;
constexpr QPointF RiffleSwing{70, -10};

std::vector<Card*> GatherHiddenCards(TableView& table) {
    QQuickItem& heap = table.ReshuffleCardsParent();
    std::vector<Card*> cards;
    for (Card* card : table.AllCards()) {
        if (!card->IsFaceDown())
            continue;
        // Each keeps its level, so that no column seems to change as it leaves.
        card->SetGameParent(heap, static_cast<int>(card->z()));
        card->Move(heap.position(), ShuffleAnimationTime, false);
        cards.push_back(card);
    }
    return cards;
}

Task<> Swing(Card& card, QPointF to, double toScale, Seconds delay, int level) {
    co_await Delay(delay);
    // The start is read after the delay, so the return sets off from where the outward stroke
    // ended 50 ms before.
    const auto step = [&card, from = card.Position(), to, scale = card.scale(), toScale](float t) {
        card.SetPosition(from + (to - from) * t);
        card.setScale(scale + (toScale - scale) * t);
    };
    co_await Tween(RiffleStroke, step, QEasingCurve::OutQuad);
    card.setZ(level);
}

/// The swings belong to the cards, and go on unless they are stopped.
std::vector<Task<>> Riffle(TableView& table, const std::vector<Card*>& cards) {
    const QPointF heap = table.ReshuffleCardsParent().position();
    std::vector<Task<>> swings;
    // The first card stays put as the base of the heap; with one card or none there are no swings.
    for (int i = 1; i < std::ssize(cards); ++i) {
        const QPointF swing(i % 2 == 0 ? -RiffleSwing.x() : RiffleSwing.x(), RiffleSwing.y());
        swings.push_back(
            Swing(*cards[i], heap + swing * table.Layout().Unit, 1 + RiffleGrowth, i * RiffleStagger, CardsInDeck + i));
        // Levels change at the end of a stroke, out at the side. Card 3 comes back at level 55 in
        // a deck of 52 and then drops to -3, so the riffle reverses the order.
        swings.push_back(Swing(*cards[i], heap, 1, i * RiffleStagger + RiffleReturn, -i));
    }
    return swings;
}

} // namespace

Task<> AnimateShuffle(TableView& table, Action redeal) {
    const auto places = table.GetPlaceControllers();
    for (PlaceController* place : places)
        place->MoveDownCards(RoomForRiffle * table.Layout().Unit, ShuffleAnimationTime, false);
    std::vector<Card*> hidden = GatherHiddenCards(table);
    co_await Delay(ShuffleAnimationTime);

    {
        // A shuffle that is stopped leaves no card swinging or grown.
        auto swings = Riffle(table, hidden);
        const auto stopSwings = qScopeGuard([swings, hidden]() mutable {
            for (Task<>& swing : swings)
                swing.Stop();
            for (Card* card : hidden)
                card->setScale(1);
        });
        co_await Delay(RiffleTime);
    }
    redeal();

    for (const PlaceController* place : places) {
        const auto positions = place->GetAllCardsPos();
        for (const auto& [card, position] : positions) {
            // Erasing also tests: a card that was not hidden is skipped, and those still listed
            // after the loop belong to the stock.
            if (std::erase(hidden, card) == 0)
                continue;
            card->Move(position, ShuffleAnimationTime / 2, false);
            co_await NextFrame();
        }
    }
    for (Card* card : hidden)
        card->Move(table.GetPile(hint::CardsContainer::Stock).position(), ShuffleAnimationTime / 2, false);
    co_await Delay(ShuffleAnimationTime / 2);

    for (PlaceController* place : places)
        place->MoveDownCards(0, ShuffleAnimationTime, true);
    co_await Delay(ShuffleAnimationTime);
}

} // namespace tavrin::cindra
