/*
 * Follows one player through a first day and compares the analytics journal with the exact list of
 * events expected after each chapter. A chapter acts through the screen or the game's own objects,
 * then calls ExpectEvents, which uses up what has been sent. The chapters therefore depend on each
 * other's state and have to run in the order the test gives. The last check goes back over the
 * whole journal for parameters that change during the day. A separate test covers the tutorial,
 * which the day leaves out.
 */
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "playthrough/analytics/analytics_fixture.h"
#include "playthrough/support/game_server.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

/// One player's first day, chapter by chapter. Each chapter names every event that it sends.
class FirstDay : public Reporting {
protected:
    // BeReturningPlayer is not called here, so the privacy notice opens during this chapter and is
    // still unanswered at its end.
    void StartForTheFirstTime() {
        OpenTable();
        ExpectEvents({"service_init_start service_name=firebase_crashlytics",
                      "service_init_complete service_name=firebase_crashlytics",
                      "service_init_start service_name=firebase_cloudmessaging",
                      "service_init_start service_name=firebase_remoteconfig",
                      "service_init_complete service_name=firebase_analytics",
                      "app_start",
                      "service_init_complete service_name=firebase_cloudmessaging",
                      "service_init_complete service_name=firebase_remoteconfig",
                      "service_init_start service_name=native_features",
                      "service_init_complete service_name=native_features",
                      "service_init_start service_name=advertising",
                      "service_init_complete service_name=advertising",
                      "service_init_start service_name=networking",
                      "service_init_complete service_name=networking",
                      "service_init_start service_name=privacy",
                      "service_init_complete service_name=privacy",
                      "app_init_complete",
                      "service_init_start service_name=google_ump",
                      "service_init_complete service_name=google_ump",
                      "privacy_policy_open",
                      "game_ad_init_adapter",
                      "game_ad_query ad_type=interstitial reason=init_app",
                      "game_ad_query ad_type=rewarded reason=init_app",
                      "game_deal_starting_cards",
                      "game_request_new_deck",
                      "game_ad_loaded ad_type=interstitial reason=init_app",
                      "game_ad_loaded ad_type=rewarded reason=init_app",
                      "game_start_new_deck"});
    }

    // The first move also accepts the privacy notice, which is why its click is reported together
    // with the first turn.
    void MoveHintAndUndo() {
        Player().TapStock();
        ExpectEvents({"game_move_deck deck_restart_count=0 deck_time=0 is_autofinished=0", "game_deck_first_turn",
                      "privacy_policy_ok_click"});
        Tap("hud/hint");
        // The clock of the deal stood at 0 for the move, and these three seconds make the
        // deck_time=3 of the undo.
        Step(3s);
        Tap("hud/undo");
        Player().WaitForCards();
        // Hints and undos both start at 3 for this player, as the user_split text checked at the
        // end shows, so one use of each leaves 2.
        ExpectEvents({"game_help hint_available=True hint_left=2 hint_is_free=True",
                      "game_move_cancel deck_restart_count=0 deck_time=3 is_autofinished=0 undo_left=2 "
                      "undo_is_free=True undo_num=1"});
    }

    void WatchAnAdForHints() {
        Get<AdsData>().AvaliableHints = 0;
        Tap("hud/hint");
        WatchAd();
        // The cross-promotion fields are sent even when they are empty, so the text ends in a bare
        // equals sign. The show event also has a project id, which the finish and close events
        // lack.
        const std::string ad = "ad_type=rewarded reason=get_helphint cross_promo_ad_id=";
        ExpectEvents({"game_help_ads", "game_ad_show " + ad + " cross_promo_project= cross_promo_project_id=",
                      "game_ad_show_finish " + ad + " cross_promo_project=none",
                      "game_ad_window_closed " + ad + " cross_promo_project=none",
                      "game_ad_query ad_type=rewarded reason=closed", "game_ad_loaded ad_type=rewarded reason=closed"});
    }

    void Win() {
        // Wins by calling the logic directly, so no further card moves come before the completion
        // event.
        Get<SolitaireLogic>().HandleGameWin();
        WaitFor("resultScreen/nextGame", 90s);
        Step(3s);
        // The time depends on how long the steps before took, so a star stands for it. The other
        // values are fixed.
        ExpectEvents({"game_complete_deck deck_restart_count=0 deck_time=* is_streak=False reward_type=none deck_iq=0 "
                      "deck_score=0 deck_moves=2",
                      "game_1_deck_complete", "result_screen_open lb_score=0 is_lb_rating=0"});
        Press("resultScreen/nextGame");
        WaitFor("promotion");
        Tap("promotion/close");
        WaitUntilGone("promotion");
        ExpectEvents({"result_next_game_click", "game_request_new_deck", "game_start_new_deck",
                      "themes_promotion_open popup_type=new_styles"});
    }

    void ChangeTheTheme() {
        Open("hud/settings", "settingsPage");
        Open("settingsPage/themes", "themesPage");
        Tap("background_1");
        Step(500ms);
        // Goes back until both pages are gone, whatever the number of presses that takes. The
        // event for closing the settings is sent only on the way out.
        while (IsShown("themesPage") || IsShown("settingsPage")) {
            PressBack();
            Step(500ms);
        }
        // A pick applies all three kinds anew.
        ExpectEvents({"settings_menu_open", "game_change_skin_game_back unlock_reason=0 unlock_time=0",
                      "game_change_skin_card_back unlock_reason=0 unlock_time=0",
                      "game_change_skin_card_face unlock_reason=0 unlock_time=0", "settings_menu_close"});
    }

    // Passes through the trophies and back before playing, so their event falls between opening
    // the calendar and starting the mission.
    void WinTodaysChallenge() {
        Open("hud/play", "gameMenu");
        Open("gameMenu/dailyChallenge", "dailyInfo");
        Press("dailyInfo/ok");
        Press("calendar/trophies");
        PressBack();
        Press("calendar/play");
        Player().WaitForCards();
        ExpectEvents({"settings_menu_open", "tutorial_open", "daily_challenge_open", "trophy_open reward_number=0",
                      "daily_challenge_mission_start", "game_request_new_deck", "settings_menu_close",
                      "game_start_new_deck"});

        Player().WinQuickly();
        WaitFor("resultScreen", 90s);
        Press("resultScreen/nextGame");
        Step(4s);
        // Stars replace the parameters that vary with the play. This is the second finished deal
        // of the day after the one in Win, hence the event for two decks.
        ExpectEvents({"game_move_deck *", "game_deck_first_turn", "game_complete_deck *", "game_2_decks_complete",
                      "daily_challenge_mission_complete reward_type=none", "result_screen_open *",
                      "result_next_game_click", "game_request_new_deck", "game_start_new_deck"});
    }

    void JoinAndLeaveTheLeague() {
        Press("hud/league");
        Press("leagueQualification/first");
        // Two finished games lead from qualification to entrance: the same button opened
        // leagueQualification before them and opens leagueJoin after them.
        for (int win = 0; win < 2; ++win) {
            Get<LeaderboardController>().FinishGameAsync(100);
            // Lets the asynchronous result finish before the next one is handed in or the league
            // is opened.
            Settle();
        }
        Press("hud/league");
        Press("leagueJoin/first");
        Type("Ada Lee");
        Press("leagueNameEntry/first");
        WaitFor("leagueTable");
        Press("leagueTable/close");
        ExpectEvents({"lb_popup_open popup_type=qualification", "lb_popup_open popup_type=entrance",
                      "lb_popup_open popup_type=enter_name", "lb_entrance_join", "lb_popup_open popup_type=main"});

        Open("hud/settings", "settingsPage");
        ScrollTo("leaveLeague");
        // The refusal comes first, because the player must still be in the league to leave it on
        // the second pass. This gives the cancel event before the complete one.
        for (const char* answer : {"leagueLeave/second", "leagueLeave/first"}) {
            Press("leaveLeague");
            Press(answer);
        }
        Press("settingsPage/close");
        ExpectEvents({"settings_menu_open", "lb_popup_open popup_type=exit", "lb_exit_cancel",
                      "lb_popup_open popup_type=exit", "lb_exit_complete", "settings_menu_close"});
    }

    // Compares early and late events, since the common parameters are filled in as the game learns
    // them. The user id and split are still empty at app_start and known later. Looking up an
    // event that was not sent throws and ends the test.
    void ExpectTheCommonParametersToHaveFollowed() {
        const Json start = Sent("app_start").at(0);
        const Json deal = Sent("game_start_new_deck").at(0);
        const Json last = Sent("settings_menu_close").back();
        EXPECT_EQ(start["user_id"], "");
        EXPECT_NE(last["user_id"], "");
        EXPECT_EQ(last["user_id"], Get<GameUserData>().UserId);
        EXPECT_EQ(start["user_split"], "");
        EXPECT_THAT(deal["user_split"].get<std::string>(),
                    testing::HasSubstr(R"("undo":"3","shuffle":"1","hint":"3")"));
        EXPECT_EQ(deal["game_type"], "Levels");
        EXPECT_EQ(deal["app_set_scope"], "App");
        EXPECT_EQ(deal["bg_skin_id"], "0");
        // The event of the change already carries the new background, whereas the first deal was
        // reported with background 0.
        EXPECT_EQ(Sent("game_change_skin_game_back").at(0)["bg_skin_id"], "1");
        EXPECT_EQ(Sent("settings_menu_close").at(0)["streak_count_current"], 1);
        EXPECT_EQ(Sent("daily_challenge_mission_start").at(0)["mission_id"], 74);
        // Index 1 is the second finished deal, the one won in the daily challenge.
        EXPECT_EQ(Sent("game_complete_deck").at(1)["game_type"], "DailyChallenge");
        EXPECT_EQ(start["lb_params"], "null");
        // The cancel was sent while the player was still in the league, so its league parameters
        // are filled in.
        EXPECT_NE(Sent("lb_exit_cancel").at(0)["lb_params"], "null");
    }

    // Being a member, the server is created after the Reporting base and before the test body, so
    // it is running when the game is launched.
    test::GameServer Server{*this};
};

TEST_F(FirstDay, TheJournalTellsTheWholeStoryInOrder) {
    StartForTheFirstTime();
    MoveHintAndUndo();
    WatchAnAdForHints();
    Win();
    ChangeTheTheme();
    WinTodaysChallenge();
    JoinAndLeaveTheLeague();
    // Only one ad was watched, so the token for five viewed ads must not be among these.
    EXPECT_THAT(Tokens(), ElementsAre("token-first_game_action", "token-1_deck_complete", "token-2_decks_complete"));
    ExpectTheCommonParametersToHaveFollowed();
}

TEST_F(Reporting, TheTutorialReportsItsTwoSteps) {
    // Has to be cleared before the launch, because the tutorial comes up during the start.
    SkipsTutorial = false;
    BeReturningPlayer();
    LaunchToGame();
    Press("firstRun/continue");
    Step(3s);
    Press("tutorialWelcome/first");
    WaitFor("tutorialHint");
    // Playing the hinted move completes the second step.
    Player().PlayHint();

    auto events = NewEvents();
    // Leaves only the tutorial's events, so the test does not depend on what else is sent at the
    // start. NewEvents has already checked the common parameters of those dropped.
    std::erase_if(events, [](const auto& event) { return !event.starts_with("tutorial"); });
    EXPECT_THAT(events,
                ElementsAre("tutorial_step_opened step_number=1 step_name=how_to_play total_step_count=2",
                            "tutorial_step_completed step_number=1 step_name=how_to_play total_step_count=2",
                            "tutorial_step_opened step_number=2 step_name=first_auto_hint total_step_count=2",
                            "tutorial_step_completed step_number=2 step_name=first_auto_hint total_step_count=2"));
}

} // namespace
} // namespace tavrin::cindra
