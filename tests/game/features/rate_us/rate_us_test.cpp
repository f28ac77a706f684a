/*
 * Checks when the rating offer appears and what the answers to it do, up to the store link.
 * RateUsController decides on an offer and shows RateUsWindow through the PromptQueue; the
 * window's first button leads on to a dialog from the local plugin behind the manager. A new run
 * of the app is imitated by moving the clock on and building the controller anew, while the user
 * data and the stored preferences carry over.
 */
#include "engine/preferences.h"
#include "game/core/records/game_user_data.h"
#include "game/features/rate_us/rate_us_controller.h"
#include "game/features/rate_us/rate_us_window.h"
#include "game/features/widgets/prompt_queue.h"
#include "sdk/rate_us/local_rate_us_plugin.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

class RatingOffer : public test::EngineTest {
public:
    RatingOffer() { Manager.Init("x.y.z", "Title", "Message", "Rate", "Later", "No"); }

    // The clock moves first so that the new controller already starts at the later time. Replacing
    // the controller also forgets that the last run has made its offer.
    void StartRunAfter(std::chrono::seconds pause) {
        Clock::Instance().SetDate(Clock::Instance().UtcNow().addSecs(pause.count()));
        Controller.emplace(Window, UserData, Prompts);
    }

    bool IsOfferedAt(int streak) {
        // An offer left over from an earlier call would make the result true whatever the
        // controller decided.
        if (Window.IsShown())
            Window.Dismiss();
        Controller->ShowRatePanel(streak);
        return Window.IsShown();
    }

    void GoOnToTheDialog() {
        WaitFor("rateUs");
        Tap("rateUs/first");
        Step(0.5s);
    }

    sdk::LocalRateUsPlugin Plugin;
    pelk::RateUsManager Manager{Plugin};
    GameUserData UserData;
    RateUsWindow Window{Manager};
    PromptQueue Prompts;
    // Built together with the fixture, so a test is in its first run without calling
    // StartRunAfter.
    std::optional<RateUsController> Controller{std::in_place, Window, UserData, Prompts};
};

// Streak 3 is offered, and 7 is refused in the same run. A new run after 23 hours is still too
// early; one more hour makes exactly 24, which is enough. The refused attempt in between does not
// restart the wait.
TEST_F(RatingOffer, ComesAtThreeOrSevenOnceARunAndOnceADay) {
    EXPECT_FALSE(IsOfferedAt(4));
    EXPECT_TRUE(IsOfferedAt(3));
    EXPECT_FALSE(IsOfferedAt(7));
    StartRunAfter(23h);
    EXPECT_FALSE(IsOfferedAt(7));
    StartRunAfter(1h);
    EXPECT_TRUE(IsOfferedAt(7));
}

TEST_F(RatingOffer, AnUnreadableDateCountsAsNowOnlyOnce) {
    Preferences::Instance().SetString("ShowRateUsDate", "yesterday");
    StartRunAfter(0h);
    // The unreadable date was taken as now, so the day's wait starts here. Had the date not been
    // replaced, the run 24 hours later would count from its own start and be refused as well.
    EXPECT_FALSE(IsOfferedAt(3));
    StartRunAfter(24h);
    EXPECT_TRUE(IsOfferedAt(3));
}

TEST_F(RatingOffer, RatingOrDecliningEndsItAndOnlyRatingOpensTheStore) {
    const std::pair<std::string, bool> answers[] = {{"remind", false}, {"declined", true}, {"rate", true}};
    for (const auto& [button, endsIt] : answers) {
        SCOPED_TRACE(button);
        UserData.AppRated = false;
        // More than a day, so the offer made in the round before does not block this one.
        StartRunAfter(25h);
        ASSERT_TRUE(IsOfferedAt(3));
        GoOnToTheDialog();
        EXPECT_TRUE(OpenedUrls.empty());
        Tap("ratingDialog/" + button);
        Settle();
        EXPECT_EQ(UserData.AppRated, endsIt);
    }
    // OpenedUrls collects over all three answers, so a single entry proves that reminding and
    // declining opened nothing.
    EXPECT_THAT(OpenedUrls, testing::ElementsAre("http://store.example/store/apps/details?id=x.y.z"));
}

TEST_F(RatingOffer, WaitsForTheOfferBeforeItAndHoldsTheNextUntilItIsAnswered) {
    // The window's second button ends the offer by itself, which the empty answer stands for; its
    // first button needs the dialog answered too.
    const std::pair<std::string, std::string> ways[] = {
        {"rateUs/second", ""}, {"rateUs/first", "ratingDialog/remind"}, {"rateUs/first", "ratingDialog/rate"}};
    for (const auto& [button, answer] : ways) {
        SCOPED_TRACE(testing::Message() << button << " " << answer);
        UserData.AppRated = false;
        StartRunAfter(25h);
        PromptQueue::Done before;
        // Takes the turn and keeps its Done, so the queue stays busy until the test calls
        // before().
        Prompts.Open([&before](PromptQueue::Done done) { before = std::move(done); });
        Controller->ShowRatePanel(3);
        Step(1s);
        EXPECT_FALSE(IsShown("rateUs"));

        before();
        WaitFor("rateUs");
        bool isNextUp = false;
        // Finishes at once when its turn comes, which leaves the queue free for the next round of
        // the loop.
        Prompts.Open([&isNextUp](PromptQueue::Done done) {
            isNextUp = true;
            done();
        });
        Tap(button);
        Step(0.5s);
        if (!answer.empty()) {
            EXPECT_FALSE(isNextUp) << "the dialog is still to be answered";
            Tap(answer);
            Settle();
        }
        EXPECT_TRUE(isNextUp);
    }
}

TEST_F(RatingOffer, AMissingPluginCostsOnlyTheDialog) {
    SetSetting("store", "hasRatingDialog", false);
    ASSERT_TRUE(IsOfferedAt(3));
    GoOnToTheDialog();
    EXPECT_FALSE(IsShown("ratingDialog"));
    EXPECT_FALSE(IsShown("rateUs"));
    EXPECT_FALSE(UserData.AppRated);
    EXPECT_FALSE(Prompts.IsPromptUp()) << "the next prompt does not wait for a dialog that never came";
}

} // namespace
} // namespace tavrin::cindra
