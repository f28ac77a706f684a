/*
 * Finds, taps, drags and photographs items in the engine's window. Names are resolved by
 * `FindUnder`, and `Require` brings the layout up to date before it looks. Taps and drags on an
 * item go through `PressablePoint`, which refuses a point where the press would not arrive, and
 * then send mouse events to the window and step frames so that the engine reacts. `TapAt` and
 * `DragBetween` skip that check and work on bare points.
 */
#include "engine/back_handler.h"
#include "engine/display.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "support/engine_test.h"

#include <QDir>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace tavrin::test {
namespace {

constexpr Seconds LongestEntrance = 400ms;
constexpr int FramesPerDrag = 8;

QQuickWindow& Window() {
    return Stage::Instance().Window();
}

// Resolves a path one name at a time. For "popup/close" it looks for "close" inside each "popup"
// it meets; a "popup" without one does not end the search, so a later one of the same name can
// still match.
QQuickItem* FindUnder(QQuickItem& root, std::string_view path) {
    const auto slash = path.find('/');
    const QString name = ToQString(path.substr(0, slash));
    QQuickItem* found = nullptr;
    TopmostItem(root, [&](QQuickItem& item) {
        if (item.objectName() == name)
            found = slash == path.npos ? &item : FindUnder(item, path.substr(slash + 1));
        return found != nullptr;
    });
    return found;
}

// The point must lie within the item itself, but within an ancestor only if that one clips, since
// children may be drawn outside a parent that does not.
bool IsDrawnAt(const QQuickItem& item, QPointF point) {
    for (const auto* around = &item; around; around = around->parentItem())
        if ((around == &item || around->clip()) && !around->contains(around->mapFromScene(point)))
            return false;
    return true;
}

bool TakesPress(const QQuickItem& item, QPointF point) {
    // A text asks for presses in case it has links, and passes them on.
    return item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText") &&
           IsDrawnAt(item, point);
}

// Many items have no name, so the name comes from the nearest named ancestor while the class is
// the item's own.
std::string Describe(const QQuickItem& item) {
    const auto* named = &item;
    while (named->objectName().isEmpty() && named->parentItem())
        named = named->parentItem();
    return fmt::format("\"{}\" ({})", named->objectName().toStdString(), item.metaObject()->className());
}

} // namespace

QQuickItem* EngineTest::Find(std::string_view name) {
    return FindUnder(*Window().contentItem(), name);
}

QQuickItem& EngineTest::Require(std::string_view name) {
    // Both steps come before the search, so that the item's position is current when the caller
    // turns it into a point.
    Settle();
    LayOut();
    if (auto* item = Find(name))
        return *item;
    throw std::runtime_error(fmt::format("\"{}\" is not showing", name));
}

void EngineTest::WaitFor(std::string_view name, Seconds limit) {
    try {
        StepUntil([&] { return IsShown(name); }, limit);
    } catch (const std::runtime_error& error) {
        // Puts the item's name into the message, which `StepUntil` cannot know.
        throw std::runtime_error(fmt::format("{}: \"{}\" to show", error.what(), name));
    }
    Step(LongestEntrance);
}

void EngineTest::WaitUntilGone(std::string_view name, Seconds limit) {
    try {
        StepUntil([&] { return !IsShown(name); }, limit);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: \"{}\" to go", error.what(), name));
    }
}

std::string EngineTest::TextOf(std::string_view name) {
    return Require(name).property("text").toString().toStdString();
}

bool EngineTest::ShowsText(std::string_view text) {
    return TopmostItem(*Window().contentItem(), [wanted = ToQString(text)](QQuickItem& item) {
        return item.property("text").toString().contains(wanted);
    });
}

// An unscaled 200 by 100 item at (10, 20) gives (110, 70) for the default share. Scaling and
// rotation are included, as the item maps the point itself.
QPoint EngineTest::PointOf(const QQuickItem& item, QPointF at) const {
    return item.mapToScene({item.width() * at.x(), item.height() * at.y()}).toPoint();
}

// The search ends at the item at the latest, so any other result is something above it that would
// take the press. That may be a child of the item, which `IsPressable` accepts.
QQuickItem* EngineTest::ItemPressedAt(QQuickItem& item, QPointF at) {
    const QPoint point = PointOf(item, at);
    return TopmostItem(*Window().contentItem(),
                       [&](QQuickItem& other) { return &other == &item || TakesPress(other, point); });
}

bool EngineTest::IsPressable(QQuickItem& item, QPointF at) {
    if (!item.isVisible() || !item.isEnabled() || !IsDrawnAt(item, PointOf(item, at)))
        return false;
    const auto* top = ItemPressedAt(item, at);
    return top == &item || item.isAncestorOf(top);
}

std::vector<QQuickItem*> EngineTest::PressableControls(const std::function<bool(const QQuickItem&)>& wanted,
                                                       std::size_t most) {
    std::vector<QQuickItem*> drawn; // topmost first
    // Refusing every item makes the search visit them all, which yields the whole drawing order in
    // one walk. The loop below reuses it instead of walking the tree for each item.
    TopmostItem(*Window().contentItem(), [&drawn](QQuickItem& item) {
        drawn.push_back(&item);
        return false;
    });
    std::vector<QQuickItem*> pressable;
    for (QQuickItem* item : drawn) {
        if (pressable.size() >= most)
            break;
        const QPoint point = PointOf(*item);
        if (item->objectName().isEmpty() || !item->isEnabled() || (wanted && !wanted(*item)) ||
            !IsDrawnAt(*item, point))
            continue;
        // The item is itself in `drawn`, so the search always finds something and `top` can be
        // dereferenced.
        const auto top =
            std::ranges::find_if(drawn, [&](QQuickItem* other) { return other == item || TakesPress(*other, point); });
        // An item that only shows something passes a press on to what lies below it.
        if (*top == item ? TakesPress(*item, point) : item->isAncestorOf(*top))
            pressable.push_back(item);
    }
    return pressable;
}

QPoint EngineTest::PressablePoint(QQuickItem& item, QPointF at) {
    const QPoint point = PointOf(item, at);
    // Hidden and covered items get separate messages. Once this check has passed, a failing
    // `IsPressable` means that another item was found on top, which the second message names.
    if (!item.isVisible() || !item.isEnabled() || !IsDrawnAt(item, point))
        throw std::runtime_error(Describe(item) + " is hidden, disabled or out of view");
    if (!IsPressable(item, at))
        throw std::runtime_error(Describe(item) + " is covered by " + Describe(*ItemPressedAt(item, at)));
    return point;
}

void EngineTest::Tap(std::string_view name, QPointF at) {
    Tap(Require(name), at);
}

void EngineTest::Tap(QQuickItem& item, QPointF at) {
    TapAt(PressablePoint(item, at));
}

void EngineTest::TapAt(QPoint point) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    StepFrames();
}

void EngineTest::Drag(QQuickItem& item, QPoint to, QPointF at) {
    DragBetween(PressablePoint(item, at), to);
}

void EngineTest::DragBetween(QPoint from, QPoint to) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    for (int frame = 1; frame <= FramesPerDrag; ++frame) {
        // Moves an equal share each frame and ends exactly on `to`: a drag of 200 pixels goes 25
        // at a time. One single jump would give the view no path to follow.
        QTest::mouseMove(&Window(), from + (to - from) * frame / FramesPerDrag);
        StepFrames();
    }
    // The finger rests before it lifts, so that a list does not fly on.
    QTest::lastMouseTimestamp += 500;
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to);
    StepFrames();
}

void EngineTest::ScrollTo(std::string_view name) {
    constexpr int mostDrags = 40;
    for (int drag = 0; drag < mostDrags; ++drag) {
        // Looked up again after each drag, since scrolling may have replaced the item.
        const QQuickItem& item = Require(name);
        const QQuickItem* view = item.parentItem();
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        // An item outside any scrolling view counts as reached, and so does one whose centre the
        // view already holds.
        if (!view || view->contains(view->mapFromScene(PointOf(item))))
            return;

        const QPointF offset = view->mapFromScene(PointOf(item)) - view->boundingRect().center();
        // Drags along the axis on which the item is further off, relative to the view's size. In a
        // view of 400 by 800 with the item 900 below its centre, the shares are 0 and 1.125, so
        // the drag runs from 80% to 20% of the height and moves the content up by about 480.
        const QPointF reach = std::abs(offset.y()) / view->height() > std::abs(offset.x()) / view->width()
                                  ? QPointF(0, std::copysign(0.3, offset.y()))
                                  : QPointF(std::copysign(0.3, offset.x()), 0);
        DragBetween(PointOf(*view, QPointF(0.5, 0.5) + reach), PointOf(*view, QPointF(0.5, 0.5) - reach));
        // Gives the view time to come to rest before the item's position is measured again.
        Step(LongestEntrance);
    }
    throw std::runtime_error(fmt::format("\"{}\" cannot be scrolled into view", name));
}

void EngineTest::Type(std::string_view text) {
    // Sends one key click per `char`, so the text has to be ASCII.
    for (const char character : text)
        QTest::keyClick(&Window(), character);
    StepFrames();
}

void EngineTest::PressKey(Qt::Key key) {
    QTest::keyClick(&Window(), key);
    StepFrames();
}

void EngineTest::Screenshot(std::string_view name) {
    const QString screens = qEnvironmentVariable("CINDRA_SCREENS");
    if (screens.isEmpty())
        return;

    // Pictures that load in the background have no say in the clock.
    SpinUntil([] {
        return !TopmostItem(*Window().contentItem(), [](QQuickItem& item) {
            constexpr int loading = 2;
            return item.inherits("QQuickImageBase") && item.property("status").toInt() == loading;
        });
    });
    const QDir folder(screens + '/' + ToQString(Display::Instance().GetDevice().Name));
    // `mkpath(".")` creates the folder itself with its parents. A failure is recorded, but the
    // test goes on.
    EXPECT_TRUE(folder.mkpath(".") && Window().grabWindow().save(folder.filePath(ToQString(name) + ".png"))) << name;
}

} // namespace tavrin::test
