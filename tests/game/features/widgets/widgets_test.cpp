/*
 * Checks the shared widgets through what a player would see: texts, visibility, positions and the
 * signals that taps and swipes cause. Models such as LoadingBar are driven directly, then read
 * back or observed through a View bound to them. Time moves only through Advance, so values
 * halfway through an animation can be compared exactly.
 */
#include "game/features/widgets/loading_bar.h"
#include "game/features/widgets/rewardable_feature_view.h"
#include "game/features/widgets/text_value_change.h"
#include "game/features/widgets/ui_extensions.h"
#include "game/features/widgets/widget_test.h"

#include <QDir>
#include <QSignalSpy>

namespace tavrin::cindra {
namespace {

using Widgets = WidgetTest;

TEST_F(Widgets, EverySharedControlCompiles) {
    for (const QString module : {":/qml/Cindra/Ui", ":/qml/Cindra/Widgets"}) {
        // An entry's path starts with ":/", so "qrc" in front of it makes a "qrc:/..." URL. The
        // list must not be empty, or a wrong folder would pass without compiling anything.
        const auto files = QDir(module).entryInfoList({"*.qml"});
        EXPECT_FALSE(files.isEmpty());
        for (const auto& file : files)
            EXPECT_EQ(
                QQmlComponent(&Stage::Instance().Qml(), QUrl("qrc" + file.filePath())).errorString().toStdString(), "");
    }
}

TEST_F(Widgets, AFeatureButtonShowsItsCountAndOffersAVideoAtNone) {
    RewardableFeatureView feature;
    const View button(Layer::Hud, "Cindra.Widgets/RewardableFeatureButton", nullptr,
                      {{"feature", QVariant::fromValue(&feature)}});
    // The rows share one feature and must keep their order. In the second, the free shuffle hides
    // the button and the badge still reads "3" from the first row. At 0 the button shows even with
    // the free shuffle on.
    const struct {
        int Value;
        bool FreeShuffle, Visible;
        QString Badge, BadgeIcon;
    } cases[] = {{3, false, true, "3", ""}, {5, true, false, "3", ""}, {0, true, true, "0", "video"}};
    for (const auto& row : cases) {
        feature.SetValue(row.Value, row.FreeShuffle);
        EXPECT_EQ(button.Item()->isVisible(), row.Visible) << row.Value;
        EXPECT_EQ(button.Item()->property("badge"), row.Badge) << row.Value;
        EXPECT_EQ(button.Item()->property("badgeIcon"), row.BadgeIcon) << row.Value;
    }
}

TEST_F(Widgets, ARestartedCountdownRunsOnceAndWrapsDays) {
    RewardableFeatureView feature;
    const QSignalSpy ended(&feature, &RewardableFeatureView::OnTimerEnd);
    // 25h + 61s is one day, 1 hour, 1 minute and 1 second; the day is dropped from the text.
    feature.StartTimer(25h + 61s);
    EXPECT_EQ(feature.TimerText(), "01:01:01");

    feature.StartTimer(3s);
    // Half a second is left and is shown as a whole one. The next 0.6s passes the end, and a
    // single signal shows that the replaced countdown did not report an end too.
    Advance(2.5s);
    EXPECT_EQ(feature.TimerText(), "00:00:01");
    Advance(0.6s);
    EXPECT_FALSE(feature.ShowTimer());
    EXPECT_EQ(ended.count(), 1);

    // A zero duration ends at once, with no clock step.
    feature.StartTimer(0s);
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(Widgets, ANumberRollsOnFromWhatItShows) {
    QLocale::setDefault(QLocale::c());
    TextValueChange score;
    score.SetNewValue(1000);
    // A quarter of a second covers half the distance. The second roll starts at the 500 on
    // display, so its halfway point is 500 + 2000 / 2 = 1,500; starting from the old target of
    // 1000 would give 1,750.
    Advance(0.25s);
    EXPECT_EQ(score.Text(), "500");
    score.SetNewValue(2500);
    Advance(0.25s);
    EXPECT_EQ(score.Text(), "1,500");
    Advance(1s);
    EXPECT_EQ(score.Text(), "2,500");
}

TEST_F(Widgets, TheLoadingBarNeverJumps) {
    LoadingBar bar;
    const View view(Layer::Hud, "Cindra.Widgets/LoadingBarView", nullptr, {{"bar", QVariant::fromValue(&bar)}});
    // Both steps of two are added, yet the text read straight after a call is still the earlier
    // one: 0%, then the 20% reached in 0.3s. Only the clock moves the bar.
    bar.SetCount(2);
    bar.AddProgress();
    EXPECT_EQ(TextOf("loadingText"), "0%");
    Advance(0.3s);
    bar.AddProgress();
    EXPECT_EQ(TextOf("loadingText"), "20%");
    Advance(1s);
    EXPECT_NEAR(bar.CurrentPercent(), 1, 0.02);
}

TEST_F(Widgets, OnlyALongSidewaysMoveIsASwipeAndTapsStillArrive) {
    auto& area = Place(R"(SideSwipeController {
        property string seen
        width: 400; height: 400; onLeftSwipe: seen += "left"; onRightSwipe: seen += "right"
        Pressable { objectName: "day"; x: 100; y: 100; onClicked: parent.seen += "tap" }
        Item { objectName: "gap"; x: 200; y: 200 }
    })");
    // A move of 2 is still a tap, while 6 is already a swipe. A swipe that starts on the button
    // must not click it as well, which would read "lefttap". The move of 40 across and 50 down is
    // more vertical than sideways and counts as nothing.
    const struct {
        QString From;
        QPointF By;
        bool Locked;
        std::string Seen;
    } cases[] = {{"day", {2, 0}, false, "tap"},
                 {"day", {-60, 10}, false, "left"},
                 {"gap", {6, 0}, false, "right"},
                 {"gap", {40, 50}, false, ""},
                 {"gap", {60, 0}, true, ""}};
    for (const auto& row : cases) {
        // The handlers append to this string, so it is emptied for each row.
        area.setProperty("seen", "");
        area.setProperty("locked", row.Locked);
        Drag(row.From, row.By);
        EXPECT_EQ(area.property("seen").toString().toStdString(), row.Seen);
    }
}

TEST_F(Widgets, CentringAnItemStaysWithinTheContent) {
    auto& scroll = Place(R"(Flickable {
        width: 100; height: 100; contentWidth: 500; contentHeight: 100; contentX: 130
        Row { Repeater { model: 10; Item { objectName: "item" + index; width: 50; height: 50 } } }
    })");
    // Row places its children during layout, so a frame is rendered before their positions are
    // used.
    Window().grabWindow();
    // The scroll range is 500 - 100 = 400. The centre of item3 is at 175, and 175 - 50 = 125 puts
    // it mid-view. For item0 and item9 the same sum gives -25 and 425, which are held to 0 and 1.
    // The starting contentX of 130 must not affect the result.
    for (const auto& [name, position] : {std::pair{"item0", 0.0}, {"item3", 125.0 / 400}, {"item9", 1.0}})
        EXPECT_NEAR(UiExtensions::NormalizeHorizontalScrollToCenter(&scroll, Find(name)), position, 1e-6) << name;
    // The content is as tall as the view, so the vertical range is zero and the answer must be 0.
    EXPECT_EQ(UiExtensions::NormalizeScrollToCenter(&scroll, Find("item3")), 0);
}

TEST_F(Widgets, OnlyATapOnALinkOpensIt) {
    const QSignalSpy opened(&Desktop::Instance(), &Desktop::OnUrlRequested);
    Place(R"(Column {
        LinkText { objectName: "plain"; text: "Plain words all the way to the <a href='https://example.com/a'>end</a>" }
        LinkText { objectName: "link"; text: "<a href='https://example.com/b'>Privacy</a>" }
    })");
    // A tap lands on the centre of the text, which here is plain words, with the link only at the
    // end.
    Tap("plain");
    Tap("link");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0], QUrl("https://example.com/b"));
}

TEST_F(Widgets, PanelsKeepClearOfTheCutOut) {
    Place(R"(Item {
        anchors.fill: parent
        SafeArea { rectsList: [bar]; anchoredYPosInSafeArea: 4; Item { id: bar; objectName: "bar"; y: 20 } }
        Item { id: page; objectName: "page"; anchors.fill: parent }
        SafeAreaManager { transforms: [page] }
    })");
    // The sum is checked, so either item may move: if the bar stays at 20, its SafeArea has to sit
    // at 24.
    EXPECT_NEAR(Find("bar")->parentItem()->y() + Find("bar")->y(), 40 + 4, 0.01);
    EXPECT_NEAR(Find("page")->y(), (40 + 16) * 0.22, 0.01);
}

} // namespace
} // namespace tavrin::cindra
