/*
 * Checks what the interface draws, by grabbing the window's pixels and comparing them, or by
 * counting how often an item paints. The Painting fixture makes an engine with a stepped clock and
 * shows its window; Put builds an item from QML on one of the stage's layers, where it stays for
 * as long as the returned pointer lives. A grab renders the scene as it then stands, so the order
 * of changes and grabs is what each test is about. Time moves on only when a test steps the clock
 * and lets Qt process its events.
 */
#include "engine/built_qt.h"
#include "engine/cover.h"
#include "engine/engine.h"
#include "engine/nursery.h"
#include "engine/prepared_view.h"
#include "ui/crisp_item.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuick/private/qquickitem_p.h>

#include <gtest/gtest.h>

namespace tavrin::ui {
namespace {

/// The window's pixels under an item.
QImage PixelsOf(QQuickItem& item) {
    QQuickWindow& window = *item.window();
    const qreal ratio = window.devicePixelRatio();
    const QRectF area = item.mapRectToScene(item.boundingRect());
    // Items are measured in scene units and the grabbed image in pixels, hence the ratio. The
    // aligned rectangle rounds outwards, so pixels that the item covers only in part are included.
    return window.grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

class Painting : public testing::Test {
protected:
    Painting() {
        // Any QML warning fails the test that is running. With m_Owner as its context, the
        // connection ends when that object goes, which is before the engine does.
        QObject::connect(&Stage::Instance(), &Stage::OnQmlWarning, &m_Owner,
                         [](const QString& warning) { ADD_FAILURE() << warning.toStdString(); });
        Stage::Instance().Window().show();
    }

    // The order counts: the path comes from the folder and the engine from the path. Destruction
    // runs backwards, so the folder outlives the engine that uses it.
    QTemporaryDir m_Home;
    std::filesystem::path m_Root = m_Home.path().toStdString();
    Engine m_Engine{{m_Root / "data", m_Root / "config", m_Root / "state"}, Phone, Clock::Mode::Stepped};
    QObject m_Owner;
};

// The parent is given as an initial property, so that bindings such as "anchors.fill: parent" have
// it from the start. It is the visual parent only; the returned pointer owns the item. When the
// QML cannot be built, the test fails and null is returned.
std::unique_ptr<QQuickItem> Put(Layer layer, const QByteArray& qml) {
    QQmlComponent component(&Stage::Instance().Qml());
    component.setData("import QtQuick; import Cindra.Ui\n" + qml, {});
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(&Stage::Instance().LayerItem(layer))}}));
    if (!made)
        ADD_FAILURE() << component.errorString().toStdString();
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(made.release()));
}

TEST_F(Painting, WhatFillsTheScreenCoversItsLastPixelColumnAndRow) {
    // The phone's screen is 411.43 units wide. The windows: half the phone's pixels, an odd width, and one so wide that
    // the screen ends within a pixel.
    const QSize windows[] = {{540, 960}, {601, 1400}, {700, 900}};
    const char* covers[] = {"Rectangle { anchors.fill: parent; color: 'white' }",
                            "RoundedRect { anchors.fill: parent; radius: 16; color: 'white' }"};
    // Both layers lie beneath the screens, so a pixel that the cover misses, or covers only in
    // part, shows blue or red in the white.
    const auto backdrop = Put(Layer::Backdrop, "Rectangle { anchors.fill: parent; color: 'blue' }");
    const auto table = Put(Layer::Table, "Rectangle { anchors.fill: parent; color: 'red' }");
    for (const QSize window : windows) {
        Stage::Instance().Window().resize(window);
        QCoreApplication::processEvents();
        const QQuickItem& screen = Stage::Instance().LayerItem(Layer::Screens);
        const QPointF end = screen.mapToScene({screen.width(), screen.height()});
        const QPointF middle = screen.mapToScene({screen.width() / 2, screen.height() / 2});
        // A pixel's centre lies half a unit in, so this finds the last pixel whose centre is still
        // on the screen. An end at 411.43 gives floor(410.93) = 410, and one at 411.6 gives
        // floor(411.1) = 411.
        const QPoint last(int(std::floor(end.x() - 0.5)), int(std::floor(end.y() - 0.5)));
        for (const char* cover : covers) {
            const auto page = Put(Layer::Screens, cover);
            const QImage shot = Stage::Instance().Window().grabWindow();
            const auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)).name().toStdString(); };
            // Both probes sit halfway along their edge, away from the corners that the rounded
            // cover leaves open.
            EXPECT_EQ(at(last.x(), int(middle.y())), "#ffffff") << window.width() << " wide, " << cover;
            EXPECT_EQ(at(int(middle.x()), last.y()), "#ffffff") << window.width() << " wide, " << cover;
        }
    }
}

TEST_F(Painting, APageUnderAPopupAtRestLooksTheSameWhicheverOfThemDimsIt) {
    const auto page = Put(Layer::Screens, "PageFrame { title: 'Settings'; BodyText { text: 'A line' } }");
    const auto popup = Put(Layer::Popups, "PopupFrame { headline: 'A question'; body: 'Sure?' }");
    // Sixty steps of 17 ms make 1020 ms, by which time the popup has to be fully revealed.
    for (int frame = 0; frame < 60; ++frame) {
        Clock::Instance().Step(std::chrono::milliseconds(17));
        QCoreApplication::processEvents();
    }
    const auto* cover = popup->findChild<Cover*>();
    ASSERT_EQ(popup->property("reveal").toReal(), 1);
    // The two pictures are worth comparing only if the dimming really changes hands, so this and
    // the opposite check below pin down who does it each time.
    ASSERT_TRUE(cover->IsDimmingTaken());
    const QImage dimmedByThePage = Stage::Instance().Window().grabWindow();

    // A view between them, that draws nothing, gives the dimming back to the popup.
    const auto between = Put(Layer::Screens, "Item {}");
    QCoreApplication::processEvents();
    ASSERT_FALSE(cover->IsDimmingTaken());
    EXPECT_EQ(Stage::Instance().Window().grabWindow(), dimmedByThePage);
}

TEST_F(Painting, ATallCardLooksTheSameWhenOnlyItsEdgesArePainted) {
    // A fade from a colour to itself keeps the whole picture, and looks the same as the colour alone.
    const struct {
        const char* Qml;
    } cases[] = {
        {"radius: 16; color: '#f4efe2'; borderColor: '#d9d0bd'; borderWidth: 2"},
        {"radius: 28; color: Qt.rgba(0, 0, 0, 0.05)"},
        {"radius: 8; color: '#2e7d4f'; borderColor: Qt.rgba(1, 1, 1, 0.4)"},
    };
    for (const auto& row : cases) {
        const auto made =
            Put(Layer::Hud, QByteArray("RoundedRect { x: 13; y: 21; width: 150; height: 330; ") + row.Qml + " }");
        ASSERT_TRUE(made);
        auto& card = *made;

        const QImage banded = PixelsOf(card);
        // Changing the same card in place keeps its size and position, so only the way it is
        // painted can make a difference.
        card.setProperty("topColor", card.property("color"));
        const QImage whole = PixelsOf(card);
        // Two null images compare equal, so a failed grab would otherwise pass.
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(banded, whole) << row.Qml;
    }
}

/// Fills itself red, and counts how often it was painted.
class RedSquare : public CrispItem {
public:
    void paint(QPainter* painter) override {
        ++Painted;
        painter->fillRect(Canvas(), Qt::red);
    }
    int Painted = 0;
};

TEST_F(Painting, AHiddenItemPaintsOnceItShowsAndOneBeingMadeAheadPaintsAtOnceIfItShowsWithIt) {
    // Sets up three squares: one under an invisible parent in the window, one made ahead in the
    // nursery, and one under an invisible part of that second one. Each parent is declared before
    // its children, so the children are destroyed first.
    QQuickItem folded;
    folded.setParentItem(&Stage::Instance().LayerItem(Layer::Hud));
    folded.setVisible(false);
    RedSquare hidden;
    hidden.setParentItem(&folded);
    hidden.setSize({40, 40});
    RedSquare ahead;
    ahead.setParentItem(&Nursery::Instance().Item());
    ahead.setSize({40, 40});
    QQuickItem foldedAhead;
    foldedAhead.setParentItem(&ahead);
    foldedAhead.setVisible(false);
    RedSquare hiddenAhead;
    hiddenAhead.setParentItem(&foldedAhead);
    hiddenAhead.setSize({40, 40});

    // The grab renders a frame. The square in the nursery paints in it, while the one inside its
    // invisible part would stay unseen even when the rest is shown, and so does not.
    Stage::Instance().Window().grabWindow();
    EXPECT_EQ(hidden.Painted, 0);
    EXPECT_EQ(ahead.Painted, 1);
    EXPECT_EQ(hiddenAhead.Painted, 0);

    // It grew while hidden, and shows at its new size.
    hidden.setSize({60, 50});
    folded.setVisible(true);
    const QImage shown = PixelsOf(hidden);
    // One paint in all, so growing while hidden caused none of its own.
    EXPECT_EQ(hidden.Painted, 1);
    ASSERT_FALSE(shown.isNull());
    // The second point lies near the far corner, outside the old 40 by 40, so it is red only if
    // the square was painted at its new size.
    for (const QPoint at : {QPoint(2, 2), QPoint(shown.width() - 3, shown.height() - 3)})
        EXPECT_EQ(QColor(shown.pixel(at)).name().toStdString(), "#ff0000") << at.x() << ", " << at.y();
}

// A picture that began to decode away from the frames comes with the view that is taken, not in a later frame, and
// what it shows later decodes away from them again.
TEST_F(Painting, AViewMadeAheadIsTakenWithItsPictures) {
    PreparedView next(Layer::Hud, "Cindra.Ui/Picture", nullptr,
                      {{"path", "art/backgrounds/background_7.jpg"}, {"width", 2000}, {"height", 2000}});
    Clock::Instance().Step(std::chrono::milliseconds(17));
    QCoreApplication::processEvents();
    // The same numbers as Image.Ready and Image.Loading in Qt Quick.
    constexpr int Ready = 1;
    constexpr int Loading = 2;
    ASSERT_EQ(Nursery::Instance().Item().childItems().size(), 1);
    // The picture must still be loading here, or finding it ready below would not show that Take
    // waits for it.
    ASSERT_EQ(Nursery::Instance().Item().childItems().front()->property("status"), Loading);

    // Take finishes the decoding before it returns and moves the item from the nursery to the
    // layer it was made for.
    const View view = next.Take();
    EXPECT_EQ(view.Item()->property("status"), Ready);
    EXPECT_EQ(view.Item()->parentItem(), &Stage::Instance().LayerItem(Layer::Hud));

    view.Item()->setProperty("path", "art/backgrounds/background_6.jpg");
    EXPECT_EQ(view.Item()->property("status"), Loading);
}

/// Another Qt stands in before the engine and its window are made.
struct OnAnotherQt {
    const StandInQt AnotherQt{"6.99.0"};
};

// Bases are built in the order listed. With the two swapped, the engine and its window would be
// made before the other version stood in.
class PaintingOnAnotherQt : OnAnotherQt, public Painting {};

TEST_F(PaintingOnAnotherQt, APageRaisedOverAPopupComesOutFromUnderItWithQtsPrivateFaceLeftAlone) {
    // Both views share a layer, and the page is made first, so it starts beneath the popup with
    // its cover veiled until Raise puts it on top.
    View page(Layer::Popups, "Cindra.Ui/PageFrame", nullptr, {{"title", "Settings"}});
    const View popup(Layer::Popups, "Cindra.Ui/PopupFrame", nullptr, {{"headline", "A question"}});
    for (int frame = 0; frame < 60; ++frame) {
        Clock::Instance().Step(std::chrono::milliseconds(17));
        QCoreApplication::processEvents();
    }
    const auto& cover = *page.Item()->findChild<Cover*>();
    ASSERT_TRUE(cover.IsVeiled());

    page.Raise();
    QCoreApplication::processEvents();
    EXPECT_FALSE(cover.IsVeiled());
    // Nothing follows the views' order through Qt's private face.
    for (const View* view : {&std::as_const(page), &popup})
        EXPECT_FALSE(std::ranges::any_of(QQuickItemPrivate::get(view->Item())->changeListeners, [](const auto& change) {
            // An item's change listeners are private to Qt, and this flag marks those that are
            // told when siblings change places.
            return change.types & QQuickItemPrivate::SiblingOrder;
        }));
}

TEST_F(PaintingOnAnotherQt, AHiddenPartOfWhatIsMadeAheadPaintsAtOnce) {
    QQuickItem folded;
    folded.setParentItem(&Nursery::Instance().Item());
    folded.setVisible(false);
    RedSquare hidden;
    hidden.setParentItem(&folded);
    hidden.setSize({40, 40});

    Stage::Instance().Window().grabWindow();
    // In the earlier test a square under an invisible part of the nursery was left unpainted. With
    // another Qt standing in, WillShow says yes for it, and it paints in the first frame.
    EXPECT_TRUE(Nursery::Instance().WillShow(hidden));
    EXPECT_EQ(hidden.Painted, 1);
}

} // namespace
} // namespace tavrin::ui
