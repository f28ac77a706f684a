#include "engine/engine.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrin::ui {
namespace {

/// The window's pixels under an item.
QImage PixelsOf(QQuickItem& item) {
    QQuickWindow& window = *item.window();
    const qreal ratio = window.devicePixelRatio();
    const QRectF area = item.mapRectToScene(item.boundingRect());
    return window.grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

class RoundedRects : public testing::Test {
protected:
    RoundedRects() {
        QObject::connect(&Stage::Instance(), &Stage::OnQmlWarning, &m_Owner,
                         [](const QString& warning) { ADD_FAILURE() << warning.toStdString(); });
        Stage::Instance().Window().show();
    }

    QTemporaryDir m_Home;
    std::filesystem::path m_Root = m_Home.path().toStdString();
    Engine m_Engine{{m_Root / "data", m_Root / "config", m_Root / "state"}, Phone, Clock::Mode::Stepped};
    QObject m_Owner;
};

TEST_F(RoundedRects, ATallCardLooksTheSameWhenOnlyItsEdgesArePainted) {
    // A fade from a colour to itself keeps the whole picture, and looks the same as the colour alone.
    const struct {
        const char* Qml;
    } cases[] = {
        {"radius: 16; color: '#f4efe2'; borderColor: '#d9d0bd'; borderWidth: 2"},
        {"radius: 28; color: Qt.rgba(0, 0, 0, 0.05)"},
        {"radius: 8; color: '#2e7d4f'; borderColor: Qt.rgba(1, 1, 1, 0.4)"},
    };
    for (const auto& row : cases) {
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(QByteArray("import QtQuick; import Cindra.Ui\nRoundedRect { x: 13; y: 21; width: 150; "
                                     "height: 330; ") +
                              row.Qml + " }",
                          {});
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&Stage::Instance().LayerItem(Layer::Hud))}}));
        auto& card = *qobject_cast<QQuickItem*>(made.get());

        const QImage banded = PixelsOf(card);
        card.setProperty("topColor", card.property("color"));
        const QImage whole = PixelsOf(card);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(banded, whole) << row.Qml;
    }
}

} // namespace
} // namespace tavrin::ui
