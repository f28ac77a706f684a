/*
 * Checks the Klondike rules of GameState: the deal, legal moves, turning the stock, undo and the
 * reshuffle. Positions are written as text, where `#` marks a face-down card and the last card of
 * a pile is its top, which for the stock is the next one to be turned. Single rules are tested on
 * small positions with few cards. At the end, long random games mix all actions and check that
 * undo restores the exact state and that the deck stays complete.
 */
#include "game/core/rules/hint_manager.h"
#include "game/core/rules/saved_form.h"
#include "positions.h"

#include <numeric>

namespace tavrin::cindra::hint::test {
namespace {

using enum CardsContainer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(GameState, DealsPileByPileFromTheEndOfTheDeck) {
    // Place0 gets one card and Place6 seven, 28 in all, which leaves 24 in the stock. Each pile is
    // filled before the next one begins, so Place1 holds the second and third cards, and the 28th,
    // C2, lies on top of Place6.
    const GameState state(ReversedDeck(), 1);
    EXPECT_EQ(Text(state, Place0), "HA");
    EXPECT_EQ(Text(state, Place1), "#H2 H3");
    EXPECT_EQ(Text(state, Place6), "#D9 #D10 #DJ #DQ #DK #CA C2");
    EXPECT_EQ(state.GetCardsContainer(Stock).size(), 24u);
    EXPECT_EQ(state.NextStackCard(), Card("C3"));
    EXPECT_EQ(Text(state.PlayingCards()), "#SK HA H3 H6 H10 D2 D8 C2");
}

TEST(GameState, AllowsOnlyTheMovesOfKlondike) {
    const GameState state = Position({{Stock, "S5 S6"},
                                      {Waste, "SA"},
                                      {Home0, "HA"},
                                      {Home1, "CA"},
                                      {Place0, "#D7 C3 H2"},
                                      {Place1, "H3 C2"},
                                      {Place2, "D4"},
                                      {Place3, "S4"},
                                      {Place4, "#C9 SK"},
                                      {Place5, "C8"}});
    // C3 may go onto D4 although H2 lies on it, because both move as a run. `#D7` would fit on C8
    // but is face down. An ace may change from one home to another, and only a king may go to the
    // empty Place6. From the stock only its last card, S6, can go to the waste, and nothing goes
    // back to the stock while it holds cards.
    const struct {
        const char* Card;
        CardsContainer Target;
        bool IsLegal;
    } cases[] = {
        {"H2", Home0, true},   {"H2", Home1, false},  {"H2", Home2, false},  {"SA", Home3, true},
        {"HA", Home2, true},   {"HA", Place1, true},  {"C3", Place2, true},  {"C3", Place3, false},
        {"C2", Place2, false}, {"SK", Place6, true},  {"C8", Place6, false}, {"#D7", Place5, false},
        {"#S6", Waste, true},  {"#S5", Waste, false}, {"SA", Stock, false},  {"SK", Unknown, false},
    };
    for (const auto& [card, target, isLegal] : cases) {
        EXPECT_EQ(state.CanMakeMove(Card(card), target), isLegal) << card << " to " << ToString(target);
        GameState after = state;
        // An illegal move must change nothing at all, so a changed state and a legal move have to
        // coincide.
        after.MakeMove(Move(Card(card), target, state));
        EXPECT_EQ(after != state, isLegal) << card << " to " << ToString(target);
    }
    // H2 fits on HA, but a home takes one card at a time and SA lies on top of it.
    EXPECT_FALSE(Position({{Home0, "HA"}, {Place0, "H2 SA"}}).CanMakeMove(Card("H2"), Home0)) << "a covered card";
}

TEST(GameState, TurnsThreeCardsOrWhatIsLeftAndThenRecycles) {
    GameState state = Position({{Stock, "H5 H4 H3 H2 HA"}}, 3);
    const GameState start = state;
    std::vector<Move> taps;
    for (const char* waste : {"HA H2 H3", "HA H2 H3 H4 H5", ""}) {
        // Each move is taken from the current state just before it is made, since the same tap
        // means three cards, then two, then a recycle.
        state.MakeMove(taps.emplace_back(state.GetTurnStockMove()));
        EXPECT_EQ(Text(state, Waste), waste);
    }
    EXPECT_EQ(state, start);

    // Undone in reverse order. Only the first turn remains, with three cards in the waste and two
    // in the stock.
    state.UndoMove(taps[2]);
    state.UndoMove(taps[1]);
    EXPECT_EQ(Text(state, Stock), "#H5 #H4");
    EXPECT_EQ(Text(state, Waste), "HA H2 H3");
}

TEST(GameState, KnowsWhichCardsTurningCanReach) {
    const Piles piles{{Stock, "H8 H7 H6 H5"}, {Waste, "HA H2 H3 H4"}};
    // In steps of three the current pass uncovers H7 and then H8. After a recycle the order is HA
    // to H8, and the turns stop at H3, H6 and H8, so HA, H2 and H5 are never on top.
    EXPECT_EQ(Text(Position(piles, 3).DeckPossibleCards()), "H4 #H8 #H7 H3 #H6");
    EXPECT_EQ(Text(Position(piles, 1).DeckPossibleCards()), "H4 #H8 #H5 #H6 #H7 HA H2 H3");
}

// A stock is harmless when turning one card at a time, but in steps of three it can hold a card
// back, as can any face-down card in a place.
TEST(GameState, FinishesByItselfOnlyWhenNoCardCanBeWithheld) {
    EXPECT_TRUE(Position({{Stock, "HA H2"}}, 1).IsAutoWinPossible());
    EXPECT_TRUE(Position({{Waste, "HA"}}, 3).IsAutoWinPossible());
    EXPECT_FALSE(Position({{Stock, "H2"}, {Waste, "HA"}}, 3).IsAutoWinPossible());
    EXPECT_FALSE(Position({{Place3, "#H2 HA"}}, 1).IsAutoWinPossible());
}

TEST(GameState, UndoingARunHidesTheUncoveredCardEvenIfTheRunFitsIt) {
    GameState state = Position({{Place0, "#S8 H7 C6"}, {Place1, "C8"}});
    // Built before the move is made. H7 could also lie on an open S8, so the cards alone cannot
    // tell whether S8 was face down; undo has to hide it regardless.
    const Move move(Card("H7"), Place1, state);
    state.MakeMove(move);
    ASSERT_EQ(Text(state, Place0), "S8");
    state.UndoMove(move);
    EXPECT_EQ(Text(state, Place0), "#S8 H7 C6");
}

TEST(GameState, UndoingARecycleAfterAShuffleLeavesThePlacesAlone) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        // The shuffle may exchange HA or H2 with the hidden cards of Place0. Undo must then return
        // two cards to the waste, whichever they are, and not fetch the original ones out of the
        // place. Twenty seeds give different mixes.
        GameState state = Position({{Waste, "HA H2"}, {Place0, "#S2 #S3 #S4 SK"}});
        const Move recycle(Card("H2"), Stock, state);
        state.MakeMove(recycle);
        state.Reshuffle(Seeded(seed));
        const std::string place = Text(state, Place0);
        state.UndoMove(recycle);
        EXPECT_EQ(Text(state, Place0), place);
        EXPECT_EQ(state.GetCardsContainer(Waste).size(), 2u);
    }
}

TEST(GameState, ShuffleKeepsOpenCardsAndTopsUpAShortStock) {
    // Ten face-down cards and no stock lead to a stock of 3, while five face-down cards lead to
    // only 1. In the last case stock and waste already hold four cards together, and four remain.
    const struct {
        Piles Before;
        std::size_t StockAfter;
    } cases[] = {
        {{{Place1, "#H2 SK"}, {Place2, "#H3 #H4 CK"}, {Place3, "#H5 #H6 #H7 DK"}, {Place4, "#H8 #H9 #H10 #HJ HK SQ"}},
         3},
        {{{Place1, "#H2 SK"}, {Place2, "#H3 CK"}, {Place3, "#H4 DK"}, {Place4, "#H5 HK"}, {Place5, "#H6 SQ"}}, 1},
        {{{Stock, "C2 C3"}, {Waste, "C4 C5"}, {Home0, "HA"}, {Place1, "#H2 #H3 #H4 SK"}, {Place2, "DK"}}, 4},
    };
    // Leaves out the face-down cards, which the shuffle may exchange. The separator keeps a card
    // that changes its place from going unnoticed.
    const auto openCards = [](const GameState& state) {
        std::string text = Text(state, Home0);
        for (const CardsContainer key : PlaceContainers) {
            Pile pile = state.GetCardsContainer(key);
            std::erase_if(pile, [](const CardInfo& card) { return card.IsFaceDown; });
            text += "|" + Text(pile);
        }
        return text;
    };
    for (const auto& [before, stockAfter] : cases) {
        GameState state = Position(before);
        state.Reshuffle(Seeded(1));
        EXPECT_EQ(state.GetCardsContainer(Stock).size(), stockAfter);
        EXPECT_EQ(Text(state, Waste), "");
        EXPECT_EQ(openCards(state), openCards(Position(before)));
    }
}

TEST(GameState, SplitsASumOverThePlaces) {
    const auto split = [](int size, int sum) { return GameState::GetRandomArrayWithSum(size, sum, Seeded(3)); };
    EXPECT_THAT(split(1, 5), ElementsAre(5));
    EXPECT_THAT(split(0, 5), ElementsAre());
    EXPECT_THAT(split(3, 0), ElementsAre(0, 0, 0));
    // A sum smaller than the number of places makes one entry negative: four ones and a -1 give 3.
    // Callers must not expect only positive amounts.
    EXPECT_THAT(split(5, 3), UnorderedElementsAre(1, 1, 1, 1, -1));
    const auto amounts = split(4, 21);
    EXPECT_EQ(std::reduce(amounts.begin(), amounts.end()), 21);
}

// Gathers the cards of all containers, so both a lost card and a doubled one are found.
bool HoldsEachCardOnce(const GameState& state) {
    DeckConfig cards;
    for (const CardsContainer key : AllContainers)
        for (const CardInfo& card : state.GetCardsContainer(key))
            cards.Cards.push_back(ToCardConfig(card.CardType));
    return IsFullDeck(cards);
}

// Of the rolls 0 to 99, 0 shuffles, 1 to 24 undo if there is something to undo, and the others
// make a move: the first one offered below 60, a random one from 60 up.
void PlayAtRandom(unsigned seed, int step) {
    const RandomRange random = Seeded(seed);
    DeckConfig deck = ReversedDeck();
    Shuffle(deck.Cards, random);
    GameState state(deck, step);
    std::vector<Move> played;
    // Holds the state before each move made since the last shuffle, so its last entry is what
    // undoing the latest move must restore.
    std::vector<GameState> sinceShuffle;

    for (int action = 0; action < 600; ++action) {
        const int roll = random(0, 100);
        if (roll == 0) {
            state.Reshuffle(random);
            // `played` is kept, so moves from before the shuffle are still undone later. No exact
            // state is known for those, and only the check for a complete deck applies.
            sinceShuffle.clear();
        } else if (roll < 25 && !played.empty()) {
            state.UndoMove(played.back());
            played.pop_back();
            if (!sinceShuffle.empty()) {
                ASSERT_EQ(state, sinceShuffle.back()) << ToJson(state) << '\n' << ToJson(sinceShuffle.back());
                sinceShuffle.pop_back();
            }
        } else {
            const auto moves = HintManager::GetValidMoves(state, false);
            sinceShuffle.push_back(state.Copy());
            state.MakeMove(played.emplace_back(moves[roll < 60 ? 0 : random(0, static_cast<int>(moves.size()))]));
        }
        ASSERT_TRUE(HoldsEachCardOnce(state)) << ToJson(state);
    }
}

TEST(GameState, LongRandomPlayLosesNoCardAndUndoesExactly) {
    for (unsigned seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds turn one card at a time, odd ones three.
        PlayAtRandom(seed, seed % 2 == 0 ? 1 : 3);
    }
}

} // namespace
} // namespace tavrin::cindra::hint::test
