/*
 * Checks which deal follows which: along the curves of difficulty, along the fixed level map and
 * for winnable deals. Begin stores the settings, loads the sets and takes the first deal; Finish
 * ends that deal and returns the id of the next. The ids tell the sets apart: 1000 and up for the
 * global set, 1010 and up for the simple one, 2000 for the winnable one.
 */
#include "deals_fixture.h"

namespace tavrin::cindra {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DealSelection : public DealsTest {
public:
    // The small sets have to be on disk before Begin wakes the manager, which reads them.
    DealSelection() { StoreSmallSets(); }

    void Begin(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json settings{
            {"WinnablePercentage", 0.8}, {"ShuffleLimit", 2}, {"AmountWins", 10}, {"SoftAdaptationLimit", 3}};
        // Replaces whole top-level keys, so a nested object in changes does not merge with one
        // already there.
        settings.update(changes);
        RemoteConfig.DeckData = settings.dump();
        Wake();
        Manager->ClearDeckInfo();
        // Builds a new controller each time, so a test may call Begin in a loop without carrying
        // over the last one's state.
        Deals.emplace(*Manager, Desk, Game);
        // Also makes this the current deal, which the first Finish then ends.
        ASSERT_EQ(Deals->GetDeckConfig(DeckType::Levels).Id, 1000);
    }

    /// Ends the current deal and gives the `Id` of the next levels deal.
    int Finish(bool isWin) {
        isWin ? Deals->HandleDeckCompleted() : Deals->HandleDeckFailed(true);
        return Deals->GetDeckConfig(DeckType::Levels).Id;
    }

    // The losses come first and so count as the oldest: (2, 8) gives two false and then eight
    // true. Call it before Begin, which reads the stored text.
    void StoreResults(int losses, int wins) {
        LastGameDataWrapper results{std::vector(losses, false)};
        results.LastGames.resize(losses + wins, true);
        Game.LastGameDataWrapper = results.ToJson();
    }

    std::optional<DeckController> Deals;
};

TEST_F(DealSelection, ANewPlayerWalksTheSimpleLevelsInOrder) {
    Begin();
    // Elements in braces are evaluated from left to right, which function arguments are not, and
    // each Finish depends on the one before.
    EXPECT_THAT((std::array{Finish(true), Finish(false), Finish(true), Finish(true)}),
                ElementsAre(1010, 1011, 1012, 1010));
    // Three of the four deals were won. The loss moved on to another deal without raising the
    // level.
    EXPECT_EQ(Desk.PlayerLevel, 3);
    EXPECT_EQ(Game.CurrentCurve, CurrentCurve::Simple);
    EXPECT_EQ(Game.LastGameDataWrapper, R"({"LastGames":[true,false,true,true]})");
    EXPECT_THAT(Log.Messages(), Contains("Start deck id : 11, deck level : 1, deck index : 1, deck type : Levels"));
}

TEST_F(DealSelection, TheCurveFollowsResultsAndShuffles) {
    using enum CurrentCurve;
    // The new result pushes out the oldest of ten. Eight earlier wins and a loss make 8 of 10,
    // which reaches 0.8 and moves Simple to Middle; seven make 0.7 and do not. Ten games played
    // are still too few, and three shuffles exceed the limit of two.
    const struct {
        CurrentCurve From;
        int GamesPlayed;
        int EarlierWins; // of the last ten
        bool IsWin;
        int Shuffles;
        CurrentCurve To;
    } cases[] = {
        {Simple, 11, 8, false, 0, Middle}, {Simple, 11, 7, false, 0, Simple}, {Null, 11, 7, true, 2, Middle},
        {Simple, 10, 9, true, 0, Simple},  {Simple, 11, 9, true, 3, Simple},  {Middle, 11, 0, true, 2, Hard},
        {Middle, 11, 9, true, 3, Simple},  {Middle, 11, 9, false, 0, Simple}, {Hard, 11, 0, true, 2, Hard},
        {Hard, 11, 9, true, 3, Middle},    {Hard, 11, 9, false, 0, Middle},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        StoreResults(10 - row.EarlierWins, row.EarlierWins);
        Begin();
        Game.CurrentCurve = row.From;
        Game.TotalGamePlayed = row.GamesPlayed;
        Game.UsedShuffleInCurrentGame = row.Shuffles;
        // Each curve has its own block of ten ids, and the division drops the place within it:
        // 1021 gives 1.
        EXPECT_EQ((Finish(row.IsWin) - 1010) / 10, static_cast<int>(row.To));
        EXPECT_EQ(Game.CurrentCurve, row.To);
    }
}

TEST_F(DealSelection, TheWindowOfResultsNeverOutgrowsItsSetting) {
    // A setting of 0 falls back to a window of ten. The twelve stored wins are too many for either
    // size.
    for (const auto& [setting, size] : {std::pair(5, 5u), std::pair(0, 10u)}) {
        StoreResults(0, 12);
        Begin({{"AmountWins", setting}});
        Finish(false);
        const auto results = LastGameDataWrapper::FromJson(Game.LastGameDataWrapper).value().LastGames;
        EXPECT_EQ(results.size(), size);
        // The newest result is last, so trimming has to take from the front.
        EXPECT_FALSE(results.back());
    }
}

TEST_F(DealSelection, TheFixedMapOffersFourAttemptsAndThenRandomDealsPastItsEnd) {
    Begin({{"LevelsDeck", {{"IsActive", true}}}});
    // Begin already dealt 1000, the first attempt. Three losses lead to 1003, where a fourth
    // stays; a win goes on to 1004, and the next one runs off the map into the winnable set.
    EXPECT_THAT((std::array{Finish(false), Finish(false), Finish(false), Finish(false), Finish(true), Finish(true)}),
                ElementsAre(1001, 1002, 1003, 1003, 1004, 2000));
    EXPECT_EQ(Desk.PlayerLevel, 2);
    EXPECT_EQ(Game.CurrentCurve, CurrentCurve::Null);
    EXPECT_EQ(Game.LastDeskType, DeckType::Levels);
}

TEST_F(DealSelection, AnIdOutsideTheSetBecomesThatOfTheDealGivenInstead) {
    Begin();
    // A new deal and a resumed one take separate paths, and both have to correct the stored id.
    for (const auto deal : {&DeckController::GetDeckConfig, &DeckController::LoadDeckConfig}) {
        Desk.LastDeckId = 31;
        // The ids of the set start at 1000, so the difference is the position of the deal.
        const int dealt = ((*Deals).*deal)(DeckType::Levels).Id - 1000;
        EXPECT_EQ(Desk.LastDeckId, dealt);
        EXPECT_THAT(Log.Messages().back(), testing::HasSubstr("deck id : " + std::to_string(dealt) + ","));
    }
}

TEST_F(DealSelection, AWinnableDealLeavesTheLevelsAlone) {
    Begin();
    EXPECT_EQ(Deals->GetDeckConfig(DeckType::Winnable).Id, 2000);
    EXPECT_EQ(Deals->LoadDeckConfig(DeckType::Winnable).Id, 2000);
    // Neither a win nor a loss of a winnable deal may touch the level, the attempt or the stored
    // results.
    Deals->HandleDeckCompleted();
    Deals->HandleDeckFailed(true);
    EXPECT_EQ(Desk.LastDeckId, NoDeckId);
    EXPECT_EQ(Desk.PlayerLevel, 0);
    EXPECT_EQ(Desk.PlayerSubLevel, 0);
    EXPECT_EQ(Game.LastGameDataWrapper, R"({"LastGames":[]})");
}

} // namespace
} // namespace tavrin::cindra
