/*
 * Tests the league's table, its climbing animation and its popups without a server, using seasons
 * made by SeasonAt. The window is filled by ShowParticipants, the panel then animates the player's
 * row, and stepped time lets a test stop at a chosen moment and read where each row stands. The
 * popup tests fill in data or typed text and check which rows, names and buttons result.
 */
#include "game/core/ports/i_sound_manager.h"
#include "game/core/views/sprite_container.h"
#include "game/features/league/popups/leaderboard_keep_going_pop_up.h"
#include "game/features/league/popups/leaderboard_name.h"
#include "game/features/league/result/leaderboard_participation_panel.h"
#include "game/features/league/scripted_league.h"
#include "game/features/widgets/popup_container.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cindra {
namespace {

// The fixture is its own sound manager, so the panel is given *this and the numbers of the sounds
// played end up in Sounds. Owner, Window and Panel are declared in the order in which each needs
// the one before.
class LeagueViews : public test::EngineTest, public ISoundManager {
public:
    void StopAllSounds() override {}
    void PlaySound(int number) override { Sounds.push_back(number); }
    void StopMainMusic() override {}
    void PlayMainMusic() override {}

    std::vector<int> Sounds;
    SpriteContainer Flags;
    QObject Owner;
    LeaderboardWindow Window{LeaderboardWindowType::LeaderboardResultScreen, Owner};
    LeaderboardParticipationPanel Panel{Window, *this};
};

TEST_F(LeagueViews, AClimbTakesFourSecondsAndMovesOnlyTheRowsItPasses) {
    Window.ShowParticipants(SeasonAt(9, 10).current_season(), Flags);
    bool hasEnded = false;
    const auto climb = Panel.Animate(5, [&] { hasEnded = true; });
    // The end is bracketed: still running at 3.9 seconds, over at 3.9 + 0.2 = 4.1.
    Step(3.9s);
    EXPECT_FALSE(hasEnded);

    std::vector<float> places;
    std::vector<std::string> ranks;
    for (const LeaderboardItem* row : Window.GetContent()) {
        places.push_back(row->Place());
        ranks.push_back(row->Rank().toStdString());
    }
    // The list keeps the order in which it was built and only the places change. The ninth row is
    // the player's, now at 5, and the rows that stood at 5 to 8 have each moved down by one.
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 5, 10));
    // The rows passed show the places that they slid to, and no place shows twice.
    EXPECT_THAT(ranks, testing::ElementsAre("1.", "2.", "3.", "4.", "6.", "7.", "8.", "9.", "5.", "10."));
    EXPECT_EQ(Window.Centre(), 5);
    Step(0.2s);
    EXPECT_TRUE(hasEnded);
    // One sound is played for the whole climb, not one for each row passed.
    EXPECT_THAT(Sounds, testing::ElementsAre(25));
}

TEST_F(LeagueViews, ThroughTheClimbEveryPlaceAroundThePlayerIsTaken) {
    Window.ShowParticipants(SeasonAt(9, 10).current_season(), Flags);
    const auto climb = Panel.Animate(5, [] {});
    // From the lift to the end of the climb, every place of the table holds a row, give or take half a row: no place
    // stands empty ahead of the player's row, nor one behind it.
    Step(2s);
    // Forty steps of 0.04 seconds cover the climb from 2 to 3.6 seconds.
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (int place = 1; place <= 10; ++place) {
            const auto& rows = Window.GetContent();
            EXPECT_TRUE(std::ranges::any_of(rows,
                                            [place](const LeaderboardItem* row) {
                                                // A row halfway between two places counts for both:
                                                // at 4.5 it covers 4 and 5.
                                                return std::abs(row->Place() - static_cast<float>(place)) <= 0.5F;
                                            }))
                << "place " << place;
        }
        Step(0.04s);
    }
}

TEST_F(LeagueViews, ATableRebuiltDuringTheClimbEndsItAndIsLeftAsBuilt) {
    // Before the lift, while the row rises, while it climbs, and while it settles.
    for (const Seconds rebuiltAfter : {Seconds(1), Seconds(1.7), Seconds(2.5), Seconds(3.8)}) {
        SCOPED_TRACE(rebuiltAfter.count());
        Window.ShowParticipants(SeasonAt(9, 10).current_season(), Flags);
        bool hasEnded = false;
        // The action must never run here, because the table it would report on has been replaced.
        const auto climb = Panel.Animate(5, [&] { hasEnded = true; });
        Step(rebuiltAfter);
        Window.ShowParticipants(SeasonAt(5, 12).current_season(), Flags);
        Step(3s);
        EXPECT_FALSE(hasEnded);
        // Although the action is not called, the task itself finishes, so code awaiting it is not
        // left hanging.
        EXPECT_TRUE(climb.IsDone());
        std::vector<float> places;
        for (const LeaderboardItem* row : Window.GetContent())
            places.push_back(row->Place());
        EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
        // A climb cut short in mid-air must not leave its lift on the rebuilt row.
        EXPECT_EQ(Window.MyRow()->property("lift").toFloat(), 0);
        EXPECT_EQ(Window.Centre(), 5);
    }
}

TEST_F(LeagueViews, ATableWithoutThePlayerKeepsItsScrollAndDoesNotClimb) {
    // This table does contain the player, and it sets the centre to 9, the value that the later
    // tables must keep.
    Window.ShowParticipants(SeasonAt(9).current_season(), Flags);
    for (const int size : {12, 0}) {
        // Place 40 lies beyond both sizes, so no row is the player's. Size 0 also covers a table
        // with no rows at all.
        Window.ShowParticipants(SeasonAt(40, size).current_season(), Flags);
        Await(Panel.Animate(5, [] { ADD_FAILURE(); }));
        EXPECT_EQ(Window.GetContent().size(), size);
        EXPECT_EQ(Window.Centre(), 9);
    }
}

TEST_F(LeagueViews, TheNearRivalsStayWithinTheTable) {
    // The usual window has five rows, three ahead of the player and one behind: place 10 gives 7
    // to 11. At an edge it shifts to stay full, so place 2 gives 1 to 5, and with only three rows
    // it shrinks to 1 to 3. A position past the end is treated as the last, so 99 of 6 gives 2 to
    // 6.
    for (const auto& [position, size, first, last] :
         {std::array{10, 20, 7, 11}, {20, 20, 16, 20}, {19, 20, 16, 20}, {2, 20, 1, 5}, {2, 3, 1, 3}, {99, 6, 2, 6}}) {
        LeaderboardKeepGoingPopUp popup;
        const auto& rows = popup.FillData(SeasonAt(position, size), Flags).NearRivals();
        EXPECT_EQ(std::pair(rows.front()->Position(), rows.back()->Position()), std::pair(first, last)) << position;
    }
}

TEST_F(LeagueViews, ANameIsCleanedAndJudgedAsItIsTyped) {
    struct Case {
        QString Typed;
        std::string Name;
        bool CanConfirm;
        std::string Complaint;
    };
    const std::string longest(40, 'a');
    auto& popup = PopupContainer::Open<LeaderboardName>(Owner).Init("");
    EXPECT_FALSE(popup.FirstButton.IsInteractable());

    // Cleaning drops the characters that are not allowed, a leading space and every pair of
    // spaces. "# Ada  L   x" thus loses "# ", the two spaces before L and two of the three before
    // x, leaving "AdaL x". A name at the full 40 letters brings a complaint but can still be
    // confirmed, and an empty one can't be confirmed but brings none.
    for (const Case& c : {Case{"Ada", "Ada", false, "Name is too short!"}, Case{" Ada L.", "Ada L.", true, ""},
                          Case{"Zoë#1", "Zo1", false, "Name is too short!"}, Case{"# Ada  L   x", "AdaL x", true, ""},
                          Case{longest.c_str(), longest, true, "Name is too long!"}, Case{"", "", false, ""}}) {
        popup.SetEnterButtonActive(c.Typed);
        EXPECT_EQ(TextOf("nameInput"), c.Name);
        EXPECT_EQ(popup.FirstButton.IsInteractable(), c.CanConfirm) << c.Name;
        EXPECT_EQ(popup.property("text").toString().toStdString(), c.Complaint) << c.Name;
    }

    WaitFor("nameInput");
    // Of the 43 characters typed, only the first 40 are kept.
    Type(longest + "bcd");
    EXPECT_EQ(popup.UserName(), longest);
}

TEST_F(LeagueViews, ABadWordIsRefusedWhateverItsCaseOrPadding) {
    LeaderboardName popup;
    for (const auto& [name, passes] :
         {std::pair{"IdIot", false}, {"idiot ", false}, {"whore", false}, {"Dickens", true}})
        EXPECT_EQ(popup.Init(name).IsUserNameCensored(), passes) << name;
}

} // namespace
} // namespace tavrin::cindra
