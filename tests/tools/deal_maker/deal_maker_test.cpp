/*
 * Checks the deal maker's parts against one another: steps found by the solver have to win when
 * Wins plays them, and a collection has to come through making, writing, reading and verifying
 * unchanged. The second test then spoils the collection in several places and looks for a fault
 * for each.
 */
#include "deal_maker/collection.h"
#include "deal_maker/dealer.h"
#include "deal_maker/grading.h"
#include "deal_maker/solver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tavrin::cindra::deal_maker {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The last year lies before the first, so the plan spans no years.
constexpr Plan SmallPlan{.DealsPerGrade = 4, .WinnableDeals = 1, .FirstYear = 2025, .LastYear = 2024};

void Quiet() {}

// The Aces lie at the bottom of a column, and no open card or card of the stock has anywhere to go.
DeckConfig BlockedDeck() {
    using enum CardType;
    const std::vector<CardType> dealt{H2, C3, D2, S3, C5, H4, S5, C7, S7, D4, C9, S9, CJ, SJ,
                                      H6, CK, SK, H3, D3, H5, D6, HA, DA, CA, SA, D5, H7, H8};
    DeckConfig deck;
    // The 24 cards that are not dealt go in first, in the order of their numbers. The 28 dealt
    // ones follow back to front, so H2, the first listed, ends up last in the deck.
    for (int card = 0; card < CardsInDeck; ++card)
        if (std::ranges::count(dealt, static_cast<CardType>(card)) == 0)
            deck.Cards.push_back(ToCardConfig(static_cast<CardType>(card)));
    std::transform(dealt.rbegin(), dealt.rend(), std::back_inserter(deck.Cards), ToCardConfig);
    return deck;
}

TEST(DealMaker, OnlyACompleteLegalSolutionCountsAsAWin) {
    Dealer dealer(2);
    DeckConfig deck;
    std::optional<Solution> solution;
    // A deal may yield no solution, so this goes on until one does; deck then holds the deal that
    // the steps belong to.
    while (!solution)
        solution = Solve(deck = dealer.Next(), DrawMode::DrawThree);

    const std::span<const Step> steps = solution->Steps;
    EXPECT_TRUE(Wins({deck, 3}, steps));
    EXPECT_TRUE(Wins({deck, 1}, steps));
    EXPECT_FALSE(Wins({deck, 3}, steps.first(steps.size() - 1)));
    EXPECT_FALSE(Wins({dealer.Next(), 3}, steps));
}

TEST(DealMaker, VerifyingAcceptsWhatWasMadeAndFindsWhatWasSpoilt) {
    const QTemporaryDir folder;
    const Collection made = Make(SmallPlan, 2, Quiet);
    Write(made, folder.path().toStdString());
    Collection read = Read(folder.path().toStdString(), SmallPlan);
    ASSERT_EQ(read, made);
    EXPECT_THAT(Verify(read, SmallPlan, Quiet), testing::IsEmpty());

    ASSERT_TRUE(IsFullDeck(BlockedDeck()));
    read.Global.back() = BlockedDeck();
    // One change that causes two faults: the deal now stands in both sets, and it is not proved as
    // a winnable one.
    read.Winnable.front() = read.Global[4];
    read.FixedLevels.back().Key = 7;
    read.GradeLevels[0].front().Values = {5};
    const auto faults = Verify(read, SmallPlan, Quiet);
    for (const char* fault : {"global set: deal 11 is not proved", "winnable set: deal 0 is not proved",
                              "winnable set: deal 0 repeats", "level 7 follows a gap", "the simple map is not"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}

} // namespace
} // namespace tavrin::cindra::deal_maker
