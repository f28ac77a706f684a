#pragma once

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/folders.h"

#include <QPointF>
#include <QTemporaryDir>

#include <gmock/gmock.h>

class QQuickItem;

namespace tavrin {
class Engine;
}

namespace tavrin::test {

/// A running engine with temporary folders, a seeded random source and a clock that moves only when the test steps it.
/// It starts on 2027-03-15 at noon, UTC. A QML warning fails the test.
///
/// The engine is made by the constructor, so a derived fixture's members may use it.
class EngineTest : public testing::Test {
public:
    static constexpr std::chrono::nanoseconds Frame{16'666'667};

    EngineTest();
    ~EngineTest() override;

    // Time

    /// Runs the main loop until requests, writes and posted calls have finished. No time passes.
    void Settle();
    void StepFrames(int count = 1);
    void Step(Seconds duration);

    /// Steps until `condition` holds, and fails the test if it does not within `limit`.
    void StepUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Steps until the task is done and gives its result.
    template <class T>
    T Await(Task<T> task, Seconds limit = 60s) {
        StepUntil([&] { return task.IsDone(); }, limit);
        return task.Result();
    }

    /// Runs the main loop with the clock standing, for what arrives over a socket by itself.
    void SpinUntil(const std::function<bool()>& condition);

    /// Clear it to step past requests that are still on the wire, as a test of a time-out must.
    bool WaitsForPendingWork = true;

    // Controls, named by `objectName`; "popup/close" is the "close" inside "popup"

    /// The topmost visible item of that name, or null.
    QQuickItem* Find(std::string_view name);
    bool IsShown(std::string_view name) { return Find(name) != nullptr; }

    /// Steps until the item shows, then lets its entrance play.
    void WaitFor(std::string_view name, Seconds limit = 30s);
    void WaitUntilGone(std::string_view name, Seconds limit = 30s);

    /// The `text` of an item that must be showing.
    std::string TextOf(std::string_view name);

    /// Whether any visible text holds this one.
    bool ShowsText(std::string_view text);

    /// Presses and releases at a share of the item's size, then steps a frame. Fails the test when the item is
    /// missing, disabled, off the screen or covered there.
    void Tap(std::string_view name, QPointF at = {0.5, 0.5});
    void Tap(QQuickItem& item, QPointF at = {0.5, 0.5});

    /// Whether a tap there would reach the item, or one inside it: it is visible, enabled, in view and not covered.
    bool IsPressable(QQuickItem& item, QPointF at = {0.5, 0.5});

    /// The named items that a tap at their centre would reach, topmost first: those that are `wanted`, up to `most`.
    std::vector<QQuickItem*> PressableControls(const std::function<bool(const QQuickItem&)>& wanted = {},
                                               std::size_t most = SIZE_MAX);

    /// Presses the item as `Tap` does and releases at a point of the window, moving there over several frames.
    void Drag(QQuickItem& item, QPoint to, QPointF at = {0.5, 0.5});

    /// A point of the window, given as a share of an item's size.
    QPoint PointOf(const QQuickItem& item, QPointF at = {0.5, 0.5}) const;

    /// Taps a point of the window, whatever lies there.
    void TapAt(QPoint point);

    /// Drags the scrolling view that holds the item until the item's centre is in view.
    void ScrollTo(std::string_view name);

    void Type(std::string_view text);
    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }

    /// With CINDRA_SCREENS set to a folder, writes <folder>/<device>/<name>.png.
    void Screenshot(std::string_view name);

    // The run

    const FolderPaths& Paths() const { return m_Paths; }

    /// Writes a setting into the settings file, for the running engine and those after it.
    void SetSetting(const std::string& section, const std::string& key, const nlohmann::json& value);

    /// The entries that a stand-in has written to its journal.
    std::vector<nlohmann::ordered_json> ReadJournal(std::string_view name);

    /// Quits as closing the window does, calls `afterQuit`, and destroys the engine.
    void StopEngine(const std::function<void()>& afterQuit = {});

    /// Starts a new engine on the same folders, at the date on which the last one stopped.
    void StartEngine();

    /// The device of the next engine: the phone, or the one that CINDRA_DEVICE names.
    Device NextDevice;

    std::vector<std::string> OpenedUrls;

private:
    void LayOut();
    QPoint PressablePoint(QQuickItem& item, QPointF at);
    QQuickItem* ItemPressedAt(QQuickItem& item, QPointF at = {0.5, 0.5});
    QQuickItem& Require(std::string_view name);
    void DragBetween(QPoint from, QPoint to);

    QTemporaryDir m_Home;
    FolderPaths m_Paths;
    QDateTime m_Date{QDate(2027, 3, 15), QTime(12, 0), Qt::UTC};
    std::unique_ptr<Engine> m_Engine;
};

} // namespace tavrin::test
