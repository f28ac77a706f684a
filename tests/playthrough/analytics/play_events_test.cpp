/*
 * Takes single actions at the table, in the menu and in the settings, and compares the events each
 * one sends with a list. Most tests call OpenAndMove first, which plays one card and throws away
 * the events up to then. What ExpectEvents sees afterwards belongs to the action under test.
 * Starting values such as streaks and deal counts are written to the user data before the launch.
 */
#include "game/ads/ad_times.h"
#include "game/core/records/ads_data.h"
#include "game/core/table/solitaire_logic.h"
#include "playthrough/analytics/analytics_fixture.h"

#include <fstream>

namespace tavrin::cindra {
namespace {

using enum CardType;

class ReportingPlay : public Reporting {
protected:
    ReportingPlay() {
        BeReturningPlayer();
        // As if an ad had just been shown, which keeps interstitials away for some minutes.
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app)
            << "LastAdsDateTime," << ad_times::ToText(Clock::Instance().LocalNow()) << '\n';
    }

    void OpenAndMove() {
        OpenTable();
        Player().TapCard(HA);
        NewEvents();
    }

    // Stepping a second lets the menu close and a warning open before the caller goes on.
    void ChooseInGameMenu(const std::string& offer) {
        Open("hud/play", "gameMenu");
        Tap("gameMenu/" + offer);
        Step(1s);
    }
};

TEST_F(ReportingPlay, AMoveFromTheWasteToAColumnNamesItsSourceFirst) {
    OpenAndMove();
    // Looks at the first suggested move without playing it. The test plays hints until the next
    // one takes a card from the waste to a column.
    const auto isNext = [this] {
        const auto move = Get<SolitaireLogic>().GetMove(0, std::nullopt).value();
        return move.ActionCardContainerKey == hint::CardsContainer::Waste && IsPlaceContainer(move.Target);
    };
    // A failure recorded by the driver ends the loop, which might otherwise never reach the wanted
    // move.
    while (!isNext() && !HasFailure())
        Player().PlayHint();
    NewEvents();

    Player().PlayHint();
    // The time is taken from the event itself and put into both expectations, so the two events
    // must agree on it.
    const auto time = Sent("game_move_card_from_deck").back()["deck_time"].dump();
    ExpectEvents({"game_move_card_from_deck deck_restart_count=0 deck_time=" + time + " is_autofinished=0",
                  "game_move_card_to_card deck_restart_count=0 deck_time=" + time + " is_autofinished=0"});
}

TEST_F(ReportingPlay, UndosCountDownToTheirAd) {
    OpenAndMove();
    for (int undo = 0; undo < 4; ++undo) {
        Tap("hud/undo");
        Player().WaitForCards();
        // Plays the ace again, so the next round has a move to take back.
        Player().TapCard(HA);
    }
    std::vector<int> left;
    for (const auto& undo : Sent("game_move_cancel"))
        left.push_back(undo["undo_left"]);
    // Three undos count 2, 1, 0, and the fourth is reported with 0 as well instead of going below
    // it.
    EXPECT_THAT(left, testing::ElementsAre(2, 1, 0, 0));
}

TEST_F(ReportingPlay, EachWayOutOfTheGameMenuIsReported) {
    OpenAndMove();
    const std::pair<std::string, Texts> offers[]{
        {"resume", {"game_resume deck_restart_count=0 user_action=button_click"}},
        {"restart", {"game_restart_deck deck_restart_count=1", "game_start_new_deck"}},
        {"winnable", {"game_request_new_deck", "game_start_winnable_deck"}},
        {"newGame", {"game_new_click", "game_request_new_deck", "game_start_new_deck"}},
    };
    // The offers run one after another in the same game. ExpectEvents uses up the events of each,
    // so none spill over into the next.
    for (const auto& [offer, events] : offers) {
        ChooseInGameMenu(offer);
        Player().WaitForCards();
        ExpectEvents(events);
    }
}

TEST_F(ReportingPlay, AStreakIsKeptByAShuffleRewardedAndGivenUp) {
    // Two wins in a row are on record, so the win further down is the third and brings the bronze
    // reward.
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "LastSuccessionWins,2\n";
    OpenAndMove();
    // Exactly one free shuffle is given. Keeping the streak spends it, so the shuffle tapped at
    // the table afterwards has to be paid for with an ad.
    Get<AdsData>().AvaliableShuffle = 1;
    ChooseInGameMenu("newGame");
    Tap("streakWarning/first");
    Player().WaitForCards();
    ExpectEvents({"confirmation_open", "game_shuffle_deck deck_restart_count=0 shuffle_total=1 shuffle_left=0 "
                                       "place=confirmation shuffle_is_free=True"});

    Tap("hud/shuffle");
    WatchAd();
    Player().WaitForCards();
    // The ad's own events lie between these two, so only their presence is checked and not their
    // order.
    EXPECT_THAT(NewEvents(), testing::IsSupersetOf({"game_shuffle_ads place=game_board",
                                                    "game_shuffle_deck deck_restart_count=0 shuffle_total=1 "
                                                    "shuffle_left=0 place=game_board shuffle_is_free=False"}));

    Player().WinQuickly();
    WaitFor("rewardMenu/collect", 90s);
    Step(2s);
    Tap("rewardMenu/collect");
    WaitUntilGone("rewardMenu");
    ExpectEvents({"game_move_deck *", "game_complete_deck *", "game_1_deck_complete",
                  "streak_rewards_collect streak_reward_type=bronze streak_reward={shuffle:1}", "streak_rewards_open",
                  "game_streak_achieved deck_restart_count=0", "result_screen_open *", "streak_rewards_close"});

    WaitFor("rateUs");
    Tap("rateUs/second");
    WaitUntilGone("rateUs");
    Tap("nextGame");
    WaitUntilGone("resultScreen");
    Player().WaitForCards();
    Player().TapStock();
    NewEvents();
    ChooseInGameMenu("newGame");
    // The second button gives the streak up and deals anew, whereas the first one kept it by
    // shuffling.
    Tap("streakWarning/second");
    Step(1s);
    Player().WaitForCards();
    ExpectEvents({"confirmation_open", "game_new_click", "game_request_new_deck", "confirmation_ok_click",
                  "game_start_new_deck"});
}

TEST_F(ReportingPlay, EachSettingIsReportedWithItsNewValue) {
    OpenAndMove();
    Open("hud/settings", "settingsPage");
    // Six rows are tapped but five changes are expected below: vibration sends no event.
    for (const char* row : {"drawThree", "showTurns", "showScore", "sounds", "vibration", "leftHanded"}) {
        ScrollTo(std::string("settingsPage/") + row);
        Tap(std::string("settingsPage/") + row);
    }
    Tap("settingsPage/close");
    WaitUntilGone("settingsPage");
    ExpectEvents({"settings_menu_open", "settings_change_deal_mode cards=3",
                  "settings_change_stats_mode time_moves=False", "settings_change_score_mode show_score=False",
                  "settings_sound_mode sound_enabled=False", "settings_left_hand_mode left_hand_mode=True",
                  "settings_menu_close"});
}

TEST_F(ReportingPlay, TheTenthDealOfTheFirstDayIsAMilestoneForBothServices) {
    // Both counters stand one short of ten, so the deal opened next is the tenth.
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app)
        << "TotalGamePlayed,9\nTotalGamePlayedWithTreeMoves,9\n";
    OpenTable();
    // Four hints take the deal past its third move, which the second milestone waits for.
    for (int move = 0; move < 4; ++move)
        Player().PlayHint();
    // Each milestone is counted over the whole journal, so one sent again on the fourth move would
    // fail here.
    EXPECT_EQ(Sent("game_10_decks_start").size(), 1U);
    EXPECT_EQ(Sent("game_10_decks_3_moves_start").size(), 1U);
    EXPECT_THAT(Tokens(), testing::ElementsAre("token-10_decks_start", "token-10_decks_3_moves_start"));
}

} // namespace
} // namespace tavrin::cindra
