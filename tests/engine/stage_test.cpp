#include "engine/cover.h"
#include "engine/display.h"
#include "engine/sight.h"
#include "engine/stage.h"
#include "support/engine_test.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QtTest/qtesttouch.h>

#include <gtest/gtest-spi.h>

namespace tavrin {
namespace {

struct Staging : test::EngineTest {
    QQuickItem& Put(Layer layer, const std::string& qml) {
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(QByteArray::fromStdString("import QtQuick; import Cindra.Engine; " + qml), {});
        auto* parent = &Stage::Instance().LayerItem(layer);
        auto* item = component.createWithInitialProperties({{"parent", QVariant::fromValue(parent)}});
        if (!item)
            throw std::runtime_error(component.errorString().toStdString());
        item->setParent(parent);
        return *qobject_cast<QQuickItem*>(item);
    }

    QQuickItem& PutButton(Layer layer, const std::string& name) {
        return Put(layer, "MouseArea { objectName: '" + name + R"('; anchors.fill: parent
            property int taps; property int backs; onClicked: ++taps
            BackHandler { onPressed: ++parent.backs } })");
    }
};

TEST_F(Staging, QmlTimersAndAnimationsFollowTheSteppedClock) {
    const auto& item = Put(Layer::Hud, R"(Item { id: root; property bool rang
        Timer { interval: 60000; running: true; onTriggered: { root.rang = true; slide.start() } }
        NumberAnimation { id: slide; target: root; property: "x"; to: 100; duration: 1000 } })");
    Step(59.9s);
    EXPECT_FALSE(item.property("rang").toBool());
    Step(0.6s);
    EXPECT_NEAR(item.x(), 50, 6);
}

TEST_F(Staging, OnlyTheTopmostControlTakesATapOrTheBackKey) {
    auto& popup = PutButton(Layer::Popups, "popup");
    const auto& table = PutButton(Layer::Table, "table");
    EXPECT_THROW(Tap("table"), std::runtime_error);
    Tap("popup");
    PressBack();
    popup.setVisible(false);
    EXPECT_THROW(Tap("popup"), std::runtime_error);
    Tap("table");
    PressBack();

    for (const auto* item : {&std::as_const(popup), &table}) {
        EXPECT_EQ(item->property("taps"), 1);
        EXPECT_EQ(item->property("backs"), 1);
    }
}

TEST_F(Staging, TheScreenStaysCentredAndTouchableInAWideWindow) {
    const auto& button = PutButton(Layer::Table, "table");
    auto& window = Stage::Instance().Window();
    window.resize(1000, 480);
    StepFrames();
    EXPECT_EQ(PointOf(button, {0, 0}), QPoint(365, 0));
    EXPECT_EQ(PointOf(button, {1, 1}), QPoint(635, 480));
    EXPECT_EQ(PointOf(Stage::Instance().LayerItem(Layer::Backdrop), {1, 1}), QPoint(1000, 480));

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const QPoint point : {QPoint(100, 100), QPoint(500, 100)}) {
        QTest::touchEvent(&window, screen.get()).press(0, point);
        QTest::touchEvent(&window, screen.get()).release(0, point);
    }
    EXPECT_EQ(button.property("taps"), 1);
}

// The opacity that the renderer draws an item with: none under a cover.
qreal Drawn(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

TEST_F(Staging, ACoverHidesTheLayersUnderItWhileItIsActiveAndVisible) {
    auto& page =
        Put(Layer::Screens, "Item { anchors.fill: parent; property alias active: cover.active; Cover { id: cover } }");
    const auto drawn = [](Layer layer) { return Drawn(Stage::Instance().LayerItem(layer)); };
    // The backdrop stays, as it may show at the window's edges.
    for (const Layer layer : {Layer::Table, Layer::TableTop, Layer::Hud})
        EXPECT_EQ(drawn(layer), 0) << static_cast<int>(layer);
    for (const Layer layer : {Layer::Backdrop, Layer::Screens, Layer::Popups, Layer::Banner, Layer::Debug})
        EXPECT_EQ(drawn(layer), 1) << static_cast<int>(layer);

    // The highest cover counts, and what it leaves comes back when it goes.
    auto* console = &Put(Layer::Debug, "Cover {}");
    EXPECT_EQ(drawn(Layer::Popups), 0);
    delete console;
    EXPECT_EQ(drawn(Layer::Popups), 1);
    EXPECT_EQ(drawn(Layer::Hud), 0);

    page.setProperty("active", false);
    EXPECT_EQ(drawn(Layer::Hud), 1);
    page.setProperty("active", true);
    page.setVisible(false);
    EXPECT_EQ(drawn(Layer::Hud), 1);
    EXPECT_EQ(drawn(Layer::Table), 1);
}

TEST_F(Staging, APopupAtRestVeilsTheCoversUnderItThatShowAndHidesNothing) {
    const auto& page = Put(Layer::Screens, "Cover {}");
    auto& popup = Put(Layer::Popups, "Cover { seeThrough: true }");
    EXPECT_TRUE(page.property("veiled").toBool());
    // A page that another opaque one hides wholly, in its layer or above it, shows nothing to be kept as a picture.
    auto* over = &Put(Layer::Screens, "Cover {}");
    EXPECT_FALSE(page.property("veiled").toBool());
    EXPECT_TRUE(over->property("veiled").toBool());
    delete over;
    EXPECT_TRUE(page.property("veiled").toBool());
    auto& console = Put(Layer::Debug, "Cover {}");
    auto& form = Put(Layer::Debug, "Cover { seeThrough: true }");
    EXPECT_FALSE(page.property("veiled").toBool());
    EXPECT_TRUE(console.property("veiled").toBool());
    EXPECT_EQ(Drawn(form), 1);
    EXPECT_EQ(Drawn(Stage::Instance().LayerItem(Layer::Popups)), 0);

    // A view raised over the form is no longer under it, nor one that a lower z puts back; and a popup that is leaving
    // veils nothing.
    console.stackAfter(&form);
    EXPECT_FALSE(console.property("veiled").toBool());
    console.setZ(-1);
    EXPECT_TRUE(console.property("veiled").toBool());
    console.setZ(0);
    EXPECT_FALSE(console.property("veiled").toBool());
    console.setProperty("active", false);
    EXPECT_TRUE(page.property("veiled").toBool());
    popup.setProperty("active", false);
    EXPECT_TRUE(page.property("veiled").toBool());
    form.setProperty("active", false);
    EXPECT_FALSE(page.property("veiled").toBool());
}

TEST_F(Staging, APopupAtRestLeavesItsDimmingToThePageRightUnderIt) {
    constexpr auto Frame = "Item { anchors.fill: parent; property alias cover: cover; Cover { id: cover; ";
    auto& page = Put(Layer::Screens, Frame + std::string("} }"));
    auto& popup = Put(Layer::Popups, Frame + std::string("seeThrough: true; dimming: '#80102030' } }"));
    auto& pageCover = *page.property("cover").value<Cover*>();
    auto& popupCover = *popup.property("cover").value<Cover*>();
    const auto handed = [&] { return popupCover.IsDimmingTaken() && pageCover.Veil() == QColor("#80102030"); };
    EXPECT_TRUE(handed());

    // What shows between them would be left undimmed: the popup dims it all again, as it comes and as it shows.
    auto* between = &Put(Layer::Screens, "Rectangle { width: 10; height: 10; visible: false }");
    Settle();
    EXPECT_TRUE(handed());
    between->setVisible(true);
    Settle();
    EXPECT_FALSE(popupCover.IsDimmingTaken());
    EXPECT_EQ(pageCover.Veil().alpha(), 0);
    delete between;
    Settle();
    EXPECT_TRUE(handed());
    between = &Put(Layer::Popups, "Rectangle { width: 10; height: 10 }");
    between->stackBefore(&popup);
    EXPECT_FALSE(handed());
    delete between;

    // A popup that is leaving hands nothing over, nor one whose cover is not the root of its view.
    popupCover.SetActive(false);
    EXPECT_FALSE(popupCover.IsDimmingTaken());
    EXPECT_EQ(pageCover.Veil().alpha(), 0);
    auto* nested = &Put(Layer::Popups, "Item { anchors.fill: parent; Item { anchors.fill: parent; "
                                       "Cover { seeThrough: true; dimming: 'black' } } }");
    EXPECT_EQ(pageCover.Veil().alpha(), 0);
    delete nested;
    popupCover.SetActive(true);
    EXPECT_TRUE(handed());
}

TEST_F(Staging, WhatLiesWhollyUnderAPopupsCardAtRestIsOutOfSight) {
    auto& page =
        Put(Layer::Screens, R"(Item { anchors.fill: parent; property alias sight: sight; property alias at: badge
        Item { id: badge; width: 40; height: 40; Sight { id: sight; margin: 4 } } })");
    auto& popup = Put(Layer::Popups, R"(Item { anchors.fill: parent; property alias cover: cover
        Cover { id: cover; seeThrough: true; solid: card }
        Rectangle { id: card; x: 100; y: 200; width: 200; height: 300; radius: 20 } })");
    auto& sight = *page.property("sight").value<Sight*>();
    auto& badge = *page.property("at").value<QQuickItem*>();
    // Where the badge lies, with its margin, against the card's rounded corners.
    const struct {
        QPointF At;
        bool Hidden;
    } cases[] = {
        {{150, 300}, true}, {{104, 300}, true},  {{103, 300}, false}, {{256, 456}, false},
        {{250, 450}, true}, {{105, 205}, false}, {{0, 0}, false},     {{150, 470}, false},
    };
    for (const auto& row : cases) {
        badge.setPosition(row.At);
        EXPECT_EQ(sight.IsHidden(), row.Hidden) << row.At.x() << ", " << row.At.y();
    }

    // It shows again as the popup leaves, and what grows there is judged by its bounds, not as it is drawn now.
    badge.setPosition({150, 300});
    badge.setScale(3);
    EXPECT_TRUE(sight.IsHidden());
    popup.property("cover").value<Cover*>()->SetActive(false);
    EXPECT_FALSE(sight.IsHidden());
}

TEST_F(Staging, AFilmThatNobodySeesLetsGoOfItsPlayerAndPlaysAgainWhenItShows) {
    Display::Instance().SetPlaysVideo(true);
    constexpr auto Film = "Film { anchors.fill: parent; video: Assets.url('art/backgrounds/background_4.webm') }";
    const auto& backdrop = Put(Layer::Backdrop, Film);
    // A player that is let go of while it starts may leave behind what the multimedia library's threads still hold.
    const auto plays = [this](const QQuickItem& film) {
        if (!film.property("item").value<QObject*>())
            return false;
        SpinUntil([&] { return film.property("rolling").toBool(); });
        return true;
    };
    EXPECT_TRUE(plays(backdrop));

    // Under a page that fills the window the backdrop shows nowhere; in a window wider than the screen it shows at the
    // sides. A page that comes to rest over the page that holds a film, or is leaving, counts as well.
    auto* page = &Put(Layer::Screens, "Item { anchors.fill: parent; property alias active: cover.active; "
                                      "Cover { id: cover } " +
                                          std::string(Film) + " }");
    const QQuickItem& inPage = *page->childItems().back();
    Settle();
    EXPECT_FALSE(plays(backdrop));
    EXPECT_TRUE(plays(inPage));
    auto& window = Stage::Instance().Window();
    const QSize fitting = window.size();
    window.resize(fitting.width() * 2, fitting.height());
    Settle();
    EXPECT_TRUE(plays(backdrop));
    window.resize(fitting);
    Settle();
    EXPECT_FALSE(plays(backdrop));

    auto* over = &Put(Layer::Popups, "Cover {}");
    EXPECT_FALSE(plays(inPage));
    over->setVisible(false);
    EXPECT_TRUE(plays(inPage));
    delete over;
    page->setProperty("active", false);
    EXPECT_TRUE(plays(backdrop));
    page->setProperty("active", true);
    EXPECT_FALSE(plays(backdrop));
    delete page;
    EXPECT_TRUE(plays(backdrop));
    Display::Instance().SetPlaysVideo(false);
    Settle();
}

TEST_F(Staging, AQmlWarningFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(Put(Layer::Hud, "Item { width: nothing.width }"), "nothing is not defined");
}

} // namespace
} // namespace tavrin
