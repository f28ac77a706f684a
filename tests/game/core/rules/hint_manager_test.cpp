/*
 * Checks which moves the hint search offers, in what order and at what priority, and whether
 * following them wins a game. Positions are written as short texts and built by Position, and
 * Describe flattens a list of moves into one string, so a single comparison covers card, target,
 * priority and order. The last test instead feeds the chosen hints back into one state until the
 * game is complete.
 */
#include "game/core/rules/hint_manager.h"
#include "positions.h"

#include <fmt/ranges.h>

namespace tavrin::cindra::hint::test {
namespace {

using enum CardsContainer;

// "H7>Place1:5", with no card for a plain recycle.
std::string Describe(const std::vector<Move>& moves) {
    std::vector<std::string> texts;
    texts.reserve(moves.size());
    for (const Move& move : moves)
        texts.push_back(fmt::format("{}>{}:{}", move.ActionCard ? ToString(move.ActionCard->CardType) : "",
                                    ToString(move.Target), move.Priority));
    return fmt::format("{}", fmt::join(texts, " "));
}

TEST(HintManager, ListsMovesBestFirst) {
    const struct {
        Piles Position;
        const char* Moves;
    } cases[] = {
        {{{Home0, "H6"}, {Place0, "#SK H7"}, {Place1, "C8"}}, "H7>Home0:6 H7>Place1:5 >Stock:-1"},
        {{{Home0, "H6"}, {Place0, "C8 H7"}, {Place1, "S8"}}, "H7>Home0:5 H7>Place1:0 >Stock:-1"},
        {{{Waste, "H3"}, {Home0, "H2"}, {Place0, "C4"}}, "H3>Home0:4 H3>Place0:3 H3>Stock:-1 >Stock:-1"},
        {{{Home0, "H6"}, {Place0, "C7"}}, "H6>Place0:0 >Stock:-1"},
        {{{Stock, "H6"}, {Place0, "C7"}}, "H6>Waste:1 H6>Waste:-1"},
        {{{Stock, "H9 S6"}, {Place0, "C7"}}, "S6>Waste:-1"},
        // Emptying a place is of use only while some King has none.
        {{{Place0, "H7"}, {Place1, "C8"}, {Place2, "D2"}, {Place3, "H2"}}, "H7>Place1:5 >Stock:-1"},
        {{{Place0, "H7"}, {Place1, "C8"}, {Place2, "D2"}}, "H7>Place1:0 >Stock:-1"},
        {{{Place0, "HK"}, {Place1, "#C8 SK"}, {Place2, "D2"}, {Place3, "H2"}, {Place4, "S5"}, {Place5, "C5"}},
         "SK>Place6:5 HK>Place6:-1 >Stock:-1"},
    };
    for (const auto& [position, moves] : cases)
        EXPECT_EQ(Describe(HintManager::GetValidMoves(Position(position), false)), moves);
}

TEST(HintManager, LooksAheadOnlyWhenGoodMovesRunOut) {
    // Moving H7 gains nothing, but frees C8 for its home.
    Piles piles{{Home0, "C7"}, {Place0, "C8 H7"}, {Place1, "S8"}, {Home1, "D2"}, {Place2, "D3"}};
    EXPECT_EQ(Describe(HintManager::GetValidMoves(Position(piles), true)), "D3>Home1:5 H7>Place1:1 >Stock:-1");

    // S2 at home and S3 in the open make a second good move beside D3, so the look ahead no longer
    // raises H7: its priority is 0 here and was 1 above.
    piles[Home2] = "S2";
    piles[Place3] = "S3";
    EXPECT_THAT(Describe(HintManager::GetValidMoves(Position(piles), true)), testing::HasSubstr("H7>Place1:0"));
}

TEST(HintManager, EveryHintWinsTheReversedDeal) {
    for (const auto& [step, expectedTurns] : {std::pair(1, 129), std::pair(3, 122)}) {
        GameState state(ReversedDeck(), step);
        int turns = 0;
        std::optional<CardInfo> takenFromHome; // the table does not hint it straight back
        // The limit ends a game that the hints do not finish, and the exact count below then
        // fails.
        while (!state.IsGameComplete() && turns < 200) {
            const auto moves = HintManager::GetValidMoves(state, true);
            // The check for an empty takenFromHome is needed: it would equal the empty ActionCard
            // of a cardless move and rule that move out.
            const auto hint = std::ranges::find_if(moves, [&](const Move& move) {
                return move.IsUseful() && (!takenFromHome || move.ActionCard != takenFromHome);
            });
            ASSERT_NE(hint, moves.end());
            state.MakeMove(*hint);
            // The card is barred for one step only, as a move from any other pile clears it.
            takenFromHome = IsHomeContainer(hint->ActionCardContainerKey) ? hint->ActionCard : std::nullopt;
            // A move to Stock adds 0, so recycling the waste is not a turn.
            turns += hint->Target != Stock;
        }
        EXPECT_EQ(turns, expectedTurns) << "step " << step;
    }
}

} // namespace
} // namespace tavrin::cindra::hint::test
