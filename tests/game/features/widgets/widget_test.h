/*
 * Sets up a stage whose clock moves only when told to, and helps tests put QML on it and act like
 * a player. Place adds an item to the Hud layer, Find looks it up by objectName, Drag and Tap send
 * mouse events to its centre, and Advance lets time pass. The static helpers reach the stage and
 * clock through their singletons.
 */
#pragma once

#include "engine/back_handler.h"
#include "engine/engine.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace tavrin::cindra {

/// An empty stage on the tall phone. Any QML warning fails the test.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        QObject::connect(&Stage::Instance(), &Stage::OnQmlWarning, &m_Owner,
                         [](const QString& warning) { ADD_FAILURE() << warning.toStdString(); });
        Window().show();
    }

    static QQuickWindow& Window() { return Stage::Instance().Window(); }

    // Time passes in 10 ms steps, so 0.25s takes 25 of them. Deferred deletes are sent explicitly
    // because processEvents() leaves them queued.
    static void Advance(Seconds time) {
        for (auto passed = 0ms; passed < time; passed += 10ms) {
            Clock::Instance().Step(10ms);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    /// Puts a piece of QML on the screen, under every popup.
    QQuickItem& Place(const QByteArray& qml) {
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData("import QtQuick; import Cindra.Ui; import Cindra.Widgets\n" + qml, {});
        if (!component.isReady())
            throw std::runtime_error(component.errorString().toStdString());
        // The visual parent is an initial property so that bindings such as "anchors.fill: parent"
        // have it from their first evaluation.
        QObject* item = component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&Stage::Instance().LayerItem(Layer::Hud))}});
        // The visual parent does not own the item; m_Owner deletes it.
        item->setParent(&m_Owner);
        return *qobject_cast<QQuickItem*>(item);
    }

    static QQuickItem* Find(const QString& name) {
        return TopmostItem(*Window().contentItem(), [&](QQuickItem& item) { return item.objectName() == name; });
    }

    static std::string TextOf(const QString& name) {
        const QQuickItem* item = Find(name);
        return item ? item->property("text").toString().toStdString() : "<not shown>";
    }

    static void Drag(const QString& name, QPointF by) {
        // Rendering a frame applies pending layout, so the positions read below are current.
        Window().grabWindow();
        const QQuickItem* item = Find(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->boundingRect().center();
        QTest::mousePress(&Window(), Qt::LeftButton, {}, item->mapToScene(centre).toPoint());
        QTest::mouseMove(&Window(), item->mapToScene(centre + by).toPoint());
        QTest::mouseRelease(&Window(), Qt::LeftButton, {}, item->mapToScene(centre + by).toPoint());
    }

    static void Tap(const QString& name) { Drag(name, {}); }
    static void PressBack() { QTest::keyClick(&Window(), Qt::Key_Escape); }

    // Declaration order matters: the engine needs the folders. Destruction runs backwards, so
    // placed items go before the engine, and the folder goes last.
    QTemporaryDir m_Home;
    std::filesystem::path m_Root = m_Home.path().toStdString();
    Engine m_Engine{{m_Root / "data", m_Root / "config", m_Root / "state"}, TallPhone, Clock::Mode::Stepped};
    QObject m_Owner;
};

} // namespace tavrin::cindra
