/*
 * Checks how the table's overlay and its prompts react to events, with no real game behind them.
 * The tests emit the signals of a scripted core and of the settings listener, then read
 * properties, shown items and feature views from the controller. The prompt tests leave the
 * controller aside and drive Prompts through a PromptQueue, tapping the buttons by name. Answers
 * that would come from outside, such as the league standing and the push permission, are set by
 * hand.
 */
#include "analytics/capture/tracking_capture.h"
#include "analytics/marketing/marketing_adapter_stub.h"
#include "analytics/marketing/marketing_manager.h"
#include "game/core/ports/i_league_status.h"
#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/records/user_data.h"
#include "game/core/settings_listener/i_settings_listener.h"
#include "game/core/table/i_card_game_core.h"
#include "game/features/hud/prompts.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/widgets/prompt_queue.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

// The core does nothing by itself: tests emit its inherited signals to play the part of the game.
struct ScriptedCore : ICardGameCore {
    void OnWinAnimationShown() override {}
};

struct ScriptedLeague : ILeagueStatus {
    std::optional<LeagueStanding> CurrentStanding() const override { return Standing; }

    std::optional<LeagueStanding> Standing;
};

// The request stays pending until a test completes Answer, which makes the time between tap and
// reply observable.
struct ScriptedPush : IPushNotificationRequester {
    bool IsPushNotificationRequested() const override { return false; }
    Task<> RequestPushAsync() override { return Answer.GetTask(); }

    TaskSource<> Answer;
};

class Hud : public test::EngineTest {
protected:
    // Awake runs in the constructor's body, after all the members exist.
    Hud() { Ui.Awake(); }

    bool Flag(const char* name) const { return Ui.property(name).toBool(); }

    TrackingCapture Tracking;
    pelk::MarketingAdapterStub MarketingAdapter;
    pelk::MarketingManager Marketing{MarketingAdapter};
    DealOneUserData DealOne;
    DealThreeUserData DealThree;
    ScriptedCore Core;
    ScriptedLeague League;
    ISettingsListener Switches;
    MenuController Menu{Tracking.Options, Tracking.Ads};
    // Ui takes references to the members above. Declared last, it is built after them and
    // destroyed before them.
    SolitaireUiController Ui{Core,      Menu,          Switches,         Tracking.Manager, DealOne,
                             DealThree, Tracking.Game, Tracking.Options, Marketing,        League};
};

TEST_F(Hud, TheLeagueIndicatorsFollowTheStanding) {
    using enum LeagueStatus;
    struct Case {
        std::optional<LeagueStanding> Standing;
        QString Text;
        bool HasBadge, CanLeave;
    };
    // The rows run in order on one controller, so each starts from what the previous one left. The
    // two rows without a standing differ for that reason: the first finds the leave control
    // hidden, the later one finds it shown by the participation row.
    const Case cases[] = {
        {std::nullopt, "x1.0", false, false},
        {{{Undefined, 0}}, "x1.0", false, false},
        {{{Qualification, 0}}, "x1.0", false, false},
        {{{Qualified, 0}}, "x1.0", true, false},
        {{{Participation, 2}}, "x2.0", true, true},
        {std::nullopt, "x1.0", false, true}, // A failed request leaves the control as it was.
        {{{Left, 1.5}}, "x1.5", false, false},
    };
    for (const auto& [standing, text, hasBadge, canLeave] : cases) {
        League.Standing = standing;
        // An undo changes nothing in the league. It serves here as an event on which the
        // controller reads the standing again.
        emit Core.OnUndo({});
        EXPECT_EQ(Ui.property("multiplierText").toString(), text);
        EXPECT_EQ(Flag("multiplierShown"), hasBadge);
        EXPECT_EQ(Ui.LeaderboardLeave.IsVisible(), canLeave);
    }
}

TEST_F(Hud, TheNoMovesNoticeStaysUntilThereIsAWayOn) {
    const Action waysOn[] = {[&] { emit Core.OnShuffle({}); }, [&] { emit Core.OnHintCalculated(true); },
                             [&] { emit Core.OnNewGame({}); }};
    for (const Action& wayOn : waysOn) {
        // The notice is raised again on each pass because the previous way on has cleared it.
        emit Core.OnNoHint(true);
        // Neither a move nor a hint search that found nothing is a way on, so the notice must
        // survive both.
        emit Core.OnMove({});
        emit Core.OnHintCalculated(false);
        EXPECT_TRUE(Flag("noHintShown"));
        wayOn();
        EXPECT_FALSE(Flag("noHintShown"));
    }
}

TEST_F(Hud, ANewDrawModeCountsFromTheNextDeal) {
    Tracking.Options.DealThree = true;
    emit Switches.OnDrawModeChanged(DrawMode::DrawThree);
    StepFrames();
    EXPECT_TRUE(ShowsText("Draw 3 applies from the next deal"));
    // Addresses are compared, since two fresh records could hold equal values. The option already
    // says draw three, but the running deal still belongs to the draw-one record.
    EXPECT_EQ(&Ui.GetCurrentUserData(), &DealOne);
    emit Core.OnNewGame({});
    EXPECT_EQ(&Ui.GetCurrentUserData(), &DealThree);
}

TEST_F(Hud, ASecondMissedAdsNoticeReplacesTheFirst) {
    Ui.ShowMissedAds(AdsTrigger::Hint);
    // A QPointer turns null when its object is deleted, so it can tell whether the first notice is
    // gone even while another of the same name is shown.
    const QPointer first = Find("missedAds");
    Step(3s);
    ASSERT_TRUE(first);
    Ui.ShowMissedAds();
    EXPECT_FALSE(first);
    // The second notice has its own full time: it is still up 3.8 seconds after it opened, which
    // is 6.8 after the first, and gone at 4.3.
    Step(3.8s);
    EXPECT_TRUE(IsShown("missedAds"));
    Step(0.5s);
    EXPECT_FALSE(IsShown("missedAds"));
}

TEST_F(Hud, AnAdFailureEndsTheLoadingAndIsToldOnlyOverTheTable) {
    emit Core.OnAdsShowFail(AdsTrigger::Hint);
    EXPECT_TRUE(IsShown("adFailure"));
    Menu.ShowMainMenu();
    EXPECT_FALSE(IsShown("adFailure"));

    emit Core.OnAdsLoading(AdsTrigger::Shuffle, true);
    EXPECT_TRUE(Ui.ShuffleFeatureView.IsLoading());
    // The failure names the hint although the shuffle was loading, and the loading must end all
    // the same. The menu is open now, so no notice may appear.
    emit Core.OnAdsShowFail(AdsTrigger::Hint);
    EXPECT_FALSE(Ui.ShuffleFeatureView.IsLoading());
    EXPECT_FALSE(IsShown("adFailure"));
}

TEST_F(Hud, EachPromptButtonClosesItAndOnlyOneActs) {
    ScriptedPush push;
    PromptQueue queue;
    Prompts prompts(push, queue);
    // Each row pairs the method that opens a prompt with the prompt's item name and the one button
    // that runs the action.
    const std::tuple<void (Prompts::*)(Action), std::string, std::string> cases[] = {
        {&Prompts::OpenHintTutorial, "hintTutorial", "first"},
        {&Prompts::OpenShuffleTutorial, "shuffleTutorial", "first"},
        {&Prompts::OpenCustomizationTutorial, "customizationTutorial", "second"},
    };
    for (const auto& [open, name, acting] : cases) {
        for (const std::string button : {"first", "second", "close"}) {
            // A fresh flag for each button keeps an earlier tap from counting. The action refers
            // to it, so the prompt has to be gone before the pass ends.
            bool acted = false;
            (prompts.*open)([&] { acted = true; });
            WaitFor(name);
            Screenshot(name);
            Tap(fmt::format("{}/{}", name, button));
            WaitUntilGone(name);
            // For the hint tutorial, "first" must set the flag while "second" and "close" must
            // leave it unset, though all three close the prompt.
            EXPECT_EQ(acted, button == acting) << name << "/" << button;
        }
    }
}

TEST_F(Hud, ThePushRequestWaitsForThePlayersAnswer) {
    ScriptedPush push;
    PromptQueue queue;
    Prompts prompts(push, queue);
    prompts.OpenPushRequest();
    WaitFor("pushRequest");
    Screenshot("pushRequest");
    Tap("pushRequest/first");
    // The tap alone does not close the prompt, because the request it started is still unanswered.
    Step(1s);
    EXPECT_TRUE(IsShown("pushRequest"));
    push.Answer.SetResult();
    WaitUntilGone("pushRequest");
}

TEST_F(Hud, ThePushRequestWaitsForAnotherPromptAndNotNowHoldsForTheRun) {
    ScriptedPush push;
    PromptQueue queue;
    Prompts prompts(push, queue);
    PromptQueue::Done before;
    // Keeping the Done callback without calling it holds the queue, as a prompt that stays open
    // would.
    queue.Open([&before](PromptQueue::Done done) { before = std::move(done); });
    prompts.OpenPushRequest();
    Step(1s);
    EXPECT_FALSE(IsShown("pushRequest"));

    before();
    WaitFor("pushRequest");
    Tap("pushRequest/second");
    WaitUntilGone("pushRequest");
    EXPECT_FALSE(queue.IsPromptUp());
    // The same Prompts object has been told not now, so asking it again shows nothing even though
    // the queue is free.
    prompts.OpenPushRequest();
    Step(1s);
    EXPECT_FALSE(IsShown("pushRequest"));
}

} // namespace
} // namespace tavrin::cindra
