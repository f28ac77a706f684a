/*
 * Checks the popups from their texts and buttons to the way they stack, queue and disappear.
 * PopupContainer makes a popup for an owner, and PromptQueue lets the next prompt open when the
 * one before it has ended. Opening and closing take time, so tests advance the clock after an
 * action, and they hold popups in a QPointer to see whether an object was destroyed or just
 * hidden.
 */
#include "game/features/widgets/info_popup_controller.h"
#include "game/features/widgets/popup_container.h"
#include "game/features/widgets/prompt_queue.h"
#include "game/features/widgets/short_message_popup.h"
#include "game/features/widgets/update_popup.h"
#include "game/features/widgets/widget_test.h"

#include <QSignalSpy>

namespace tavrin::cindra {
namespace {

class Popups : public WidgetTest {
protected:
    // Waits until the popup has come in, so that a tap that follows can land on its buttons.
    PopupWithMessage& Open() {
        auto& popup = PopupContainer::Open(m_Owner, "Cindra.Widgets/UpdateOffer");
        Advance(0.3s);
        return popup;
    }
};

TEST_F(Popups, TemplateTextsStandUntilSetAndMarkupStaysText) {
    auto& popup = Open();
    EXPECT_EQ(TextOf("first"), "Update");
    // The third button is absent until it is given a text.
    EXPECT_FALSE(Find("trey"));

    popup.SetText("")
        .SetSecondText("<b>Ann</b>")
        .SetFirstButtonText("Go")
        .SetTreyButtonText("Never")
        .HideSecondButton();
    // An empty text removes the message instead of leaving a blank line.
    EXPECT_FALSE(Find("message"));
    EXPECT_EQ(Find("secondMessage")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(TextOf("first"), "Go");
    EXPECT_EQ(TextOf("trey"), "Never");
    EXPECT_FALSE(Find("second"));
}

TEST_F(Popups, AButtonRunsOnlyItsLatestActionAndLeavesThePopupUp) {
    std::string ran;
    auto& popup = Open();
    // The second handler replaces the first, and then replaces itself while it is still running,
    // so the button must keep the running action alive until it returns. The first tap gives b,
    // the second c, and the third nothing, as the button is switched off by then.
    popup.AddFirstButtonClickHandler([&] { ran += "a"; }).AddFirstButtonClickHandler([&] {
        popup.AddFirstButtonClickHandler([&] { ran += "c"; });
        ran += "b";
    });
    Tap("first");
    Tap("first");
    popup.FirstButton.SetInteractable(false);
    Tap("first");
    EXPECT_EQ(ran, "bc");
    EXPECT_TRUE(popup.IsShown());
}

TEST_F(Popups, AClosingPopupTakesNoSecondTapAndIsThenDestroyed) {
    int clicks = 0;
    const QPointer popup = &Open();
    popup->AddFirstButtonClickHandler([&] {
        ++clicks;
        popup->Close();
    });
    Tap("first");
    // Arrives while the popup is still on its way out and must not run the action again.
    Tap("first");
    Advance(0.3s);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(Find("updateOffer"));
}

TEST_F(Popups, OnlyTheTopPopupGetsInputAndAHiddenOneComesBackOnTop) {
    // Stands for the game below the popups. It counts both taps and presses of the back key, so
    // any input that leaks past a popup shows up in its number.
    auto& table =
        Place("Pressable { objectName: 'table'; property int taps; onClicked: ++taps; BackButtonControl {} }");
    auto& lower = Open();
    lower.SetDismissHandler([&] { lower.Hide(); });
    Tap("table");
    PressBack();
    EXPECT_EQ(table.property("taps"), 0);
    EXPECT_FALSE(lower.IsShown());

    const QPointer upper = &Open();
    // Shown again after the upper one was opened, the lower popup is now on top, so the tap on
    // close reaches it and not the other.
    lower.Show();
    Advance(0.3s);
    Tap("close");
    EXPECT_FALSE(lower.IsShown());
    EXPECT_TRUE(upper->IsShown());

    PressBack();
    // The first press closes the upper popup, and with no popup left the second one reaches the
    // table.
    PressBack();
    EXPECT_FALSE(upper->IsShown());
    EXPECT_EQ(table.property("taps"), 1);
}

TEST_F(Popups, AHiddenPopupLetsGoOfItsLooksOnceFadedAndMakesThemAgain) {
    PopupWithMessage popup("Cindra.Widgets/UpdateOffer");
    popup.SetText("Still here");
    popup.Show();
    Advance(0.3s);
    const QPointer first = Find("updateOffer");
    ASSERT_TRUE(first);

    // Shown again before it has faded, it keeps what it had.
    popup.Hide();
    // Shorter than the fade, so the looks have not been let go yet.
    Advance(0.05s);
    popup.Show();
    Advance(0.3s);
    EXPECT_EQ(Find("updateOffer"), first);

    popup.Hide();
    Advance(0.3s);
    EXPECT_FALSE(first);

    popup.Show();
    Advance(0.3s);
    EXPECT_TRUE(Find("updateOffer"));
    // The text lives in the popup object and not in its looks, so it is applied again to the new
    // ones.
    EXPECT_EQ(TextOf("message"), "Still here");
}

TEST_F(Popups, PromptsComeOneAtATimeInTheirOrderAndNoneIsLost) {
    PromptQueue queue;
    std::string opened;
    std::vector<QPointer<PopupWithMessage>> popups;
    const auto ask = [&](QObject& owner, char name) {
        // The name is captured by value because the queue may run this long after ask has
        // returned.
        queue.OpenPopup(owner, [&, name]() -> PopupWithMessage& {
            opened += name;
            popups.emplace_back(&PopupContainer::Open(owner, "Cindra.Widgets/UpdateOffer"));
            return *popups.back();
        });
    };
    auto gone = std::make_unique<QObject>();
    ask(m_Owner, 'a');
    ask(m_Owner, 'b');
    ask(*gone, 'c');
    ask(m_Owner, 'd');
    ask(m_Owner, 'e');
    Advance(0.3s);
    EXPECT_EQ(opened, "a");

    // One that is closed, one that is only hidden, and one that goes with its owner each end their turn; a prompt
    // whose owner went while it waited lets the next one come.
    popups.back()->Close();
    Advance(0.3s);
    EXPECT_EQ(opened, "ab");
    // Its prompt, c, is still waiting, so the queue has to pass over it and go from b to d.
    gone.reset();
    popups.back()->Hide();
    Advance(0.3s);
    EXPECT_EQ(opened, "abd");
    delete popups.back();
    Advance(0.3s);
    EXPECT_EQ(opened, "abde");
    EXPECT_TRUE(popups.back()->IsShown());
    EXPECT_TRUE(queue.IsPromptUp());
}

TEST_F(Popups, ThePromptThatFollowsKeepsTheDimmingOfTheOneBefore) {
    Place("Rectangle { anchors.fill: parent; color: 'white' }");
    // A spot in the lower left corner, beside the popup, where nothing but the dimming lies over
    // the white background.
    const QPoint beside(4, static_cast<int>(Window().height()) - 4);
    Advance(0.05s);
    const QColor bare = Window().grabWindow().pixelColor(beside);
    PromptQueue queue;
    QPointer<PopupWithMessage> first;
    for (int prompt = 0; prompt < 2; ++prompt)
        queue.OpenPopup(m_Owner, [&]() -> PopupWithMessage& {
            auto& popup = PopupContainer::Open(m_Owner, "Cindra.Widgets/UpdateOffer");
            // The opener runs for both prompts, and the test needs to close the first one.
            if (!first)
                first = &popup;
            return popup;
        });
    Advance(0.5s);
    const QColor dimmed = Window().grabWindow().pixelColor(beside);
    // Without a clear difference between bare and dimmed, the comparison below would prove
    // nothing.
    ASSERT_LT(dimmed.lightness(), bare.lightness() - 20);

    first->Close();
    int lightest = 0;
    // Looks every 10 ms during the change from one prompt to the other. A dimming that faded out
    // and in again would make the spot lighter for a few frames, which the final state alone would
    // not show.
    for (auto passed = 0ms; passed < 400ms; passed += 10ms) {
        Advance(10ms);
        lightest = std::max(lightest, Window().grabWindow().pixelColor(beside).lightness());
    }
    EXPECT_LE(lightest, dimmed.lightness() + 2);
    EXPECT_EQ(Window().grabWindow().pixelColor(beside), dimmed);
}

TEST_F(Popups, UpdateHandlersAddUpAndOnlyLaterClosesIt) {
    std::string ran;
    auto& popup = PopupContainer::Open<UpdatePopup>(m_Owner);
    popup.SetUpdateClickHandler([&] { ran += "a"; });
    popup.SetUpdateClickHandler([&] { ran += "b"; });
    popup.SetLaterClickHandler([&] { ran += "later"; });
    // Without the later button the back key must not close the popup either, as the press below
    // shows.
    popup.SetLaterButton(false);
    Advance(0.3s);
    Tap("first");
    PressBack();
    EXPECT_TRUE(popup.IsShown());

    popup.SetLaterButton(true);
    Tap("second");
    // Both update handlers ran, in the order they were added, unlike a plain popup's button, which
    // keeps its latest action.
    EXPECT_EQ(ran, "ablater");
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(Popups, AToastLastsItsDelayInRealTime) {
    // Holds the game's clock for the whole test, so a toast that counted game time would never
    // end.
    const Clock::Hold gameStandsStill;
    const struct {
        bool AutoDestroy;
        // A delay of 0 stands for the default of 5 seconds. With AutoDestroy off, a delay of 1
        // second still leaves the text up just before the sixth, and the object outlives it.
        Seconds Delay, Lasts;
    } cases[] = {{true, 0s, 5s}, {true, 2s, 2s}, {false, 1s, 6s}};
    for (const auto& [autoDestroy, delay, lasts] : cases) {
        const QPointer toast = new ShortMessagePopup(m_Owner);
        toast->Show("Saved", autoDestroy, delay);
        Advance(lasts - 0.1s);
        EXPECT_EQ(TextOf("shortMessage"), "Saved");
        Advance(0.4s);
        EXPECT_EQ(toast.isNull(), autoDestroy);
    }
}

TEST_F(Popups, AnExplanationOpensOnceUntilItIsClosed) {
    InfoPopupController info;
    const QSignalSpy tracked(&info, &InfoPopupController::OnTutorialOpen);
    info.Show();
    // Already open, so this neither opens it again nor counts as another opening.
    info.Show();
    EXPECT_EQ(tracked.count(), 1);
    info.Close();
    info.Show();
    EXPECT_TRUE(info.IsOpen());
    EXPECT_EQ(tracked.count(), 2);

    info.OnClick();
    EXPECT_FALSE(info.IsOpen());
    info.OnClick();
    EXPECT_TRUE(info.IsOpen());
    info.Close();
    info.OnClick();
    EXPECT_TRUE(info.IsOpen());
    // A click toggles the explanation but does not raise the signal; both counted openings came
    // from Show.
    EXPECT_EQ(tracked.count(), 2);
}

} // namespace
} // namespace tavrin::cindra
