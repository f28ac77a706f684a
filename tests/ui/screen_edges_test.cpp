/*
 * Checks the outermost pixels of the stage's window at sizes whose aspect differs a little from
 * the device's. The fixture starts an engine for the device in the test parameter, shows the
 * window and turns QML warnings into test failures. The test fills layers with plain colours,
 * resizes and grabs the window, and counts edge pixels of another colour, first with the table on
 * top and then with a page over it.
 */
#include "engine/engine.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrin::ui {
namespace {

/// A device in the window that a desktop of 1920 x 1080 gives it, whose aspect is not quite the device's.
struct Window {
    Device Of;
    QSize Size;
};

class ScreenEdges : public testing::TestWithParam<Window> {
protected:
    ScreenEdges() {
        QObject::connect(&Stage::Instance(), &Stage::OnQmlWarning, &m_Owner,
                         [](const QString& warning) { ADD_FAILURE() << warning.toStdString(); });
        Stage::Instance().Window().show();
    }

    std::unique_ptr<QQuickItem> Put(Layer layer, const char* color) {
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(QByteArray("import QtQuick; Rectangle { anchors.fill: parent; color: '") + color + "' }", {});
        // The parent goes in as an initial property, so that `anchors.fill: parent` has an item to
        // fill. It is only the visual parent: the returned pointer owns the rectangle, and the
        // colour leaves the layer with it.
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&Stage::Instance().LayerItem(layer))}}));
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made.release()));
    }

    // Members are built from here downwards, because the engine's folders lie inside this
    // directory. Destruction runs backwards, so the engine is gone before the directory is
    // removed.
    QTemporaryDir m_Home;
    std::filesystem::path m_Root = m_Home.path().toStdString();
    Engine m_Engine{{m_Root / "data", m_Root / "config", m_Root / "state"}, GetParam().Of, Clock::Mode::Stepped};
    // Context of the warning connection. Being declared last it is destroyed first, which ends the
    // connection before the engine goes down.
    QObject m_Owner;
};

// The screen covers each of the window's edge rows and columns in part at least, and draws every pixel of them: the
// table where it shows, and a page over it.
TEST_P(ScreenEdges, AreDrawnByTheScreenThatCoversThemInPart) {
    const auto backdrop = Put(Layer::Backdrop, "blue");
    const auto table = Put(Layer::Table, "red");
    auto& window = Stage::Instance().Window();
    window.resize(GetParam().Size);
    // Lets pending resize events be handled before the window is grabbed.
    QCoreApplication::processEvents();
    for (const char* layer : {"table", "page"}) {
        // Null in the first round, where red is expected. In the second the page lives to the end
        // of the loop body, and so still covers the table during the grab.
        const auto page = layer == std::string_view("page") ? Put(Layer::Screens, "white") : nullptr;
        const QColor seen = page ? Qt::white : Qt::red;
        const QImage shot = window.grabWindow();
        ASSERT_EQ(shot.size(), GetParam().Size);
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        int wrong = 0;
        // The two loops share the corners, so one wrong corner adds 2 to the count.
        for (int x = 0; x <= right; ++x)
            wrong += int(shot.pixelColor(x, 0) != seen) + int(shot.pixelColor(x, bottom) != seen);
        for (int y = 0; y <= bottom; ++y)
            wrong += int(shot.pixelColor(0, y) != seen) + int(shot.pixelColor(right, y) != seen);
        EXPECT_EQ(wrong, 0) << "pixels of the edges unlike the " << layer
                            << "; the last row: " << shot.pixelColor(right / 2, bottom).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(RealWindows, ScreenEdges,
                         testing::Values(Window{Phone, {518, 922}}, Window{TallPhone, {414, 922}},
                                         Window{Tablet, {691, 922}}),
                         [](const auto& info) {
                             // Test names may not contain dashes, so they are taken out of the
                             // device's name.
                             std::string name(info.param.Of.Name);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace tavrin::ui
