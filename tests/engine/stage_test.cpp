#include "engine/display.h"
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

TEST_F(Staging, AQmlWarningFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(Put(Layer::Hud, "Item { width: nothing.width }"), "nothing is not defined");
}

} // namespace
} // namespace tavrin
