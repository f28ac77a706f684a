#pragma once

#include <QObject>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

class QQuickWindow;

namespace tavrin {

class Scenes;

/// Writes a line for every frame, tick of the clock, scene change and pointer press or release to the file that the
/// variable CINDRA_FRAME_LOG names, for measuring the game from outside. Times are milliseconds of the system clock. A
/// frame also tells how much processor time the main thread spent on it, how much of that went into rendering and
/// presenting it, and how long that took. A frame's work starts with the frame before, or, when the window has been
/// still for a while, with the input or the clock's tick that woke it: the ticks and the timers of a still table that
/// draw nothing are no frame's. Each frame says what woke it (the input that came since the frame before, the clock's
/// tick that woke a still window, or the frame before) and which views it made.
class FrameProbe : public QObject {
public:
    /// Nothing when the variable is unset.
    static std::unique_ptr<FrameProbe> FromEnvironment(QQuickWindow& window, Scenes& scenes);
    ~FrameProbe() override;

private:
    using Moment = std::chrono::steady_clock::time_point;

    FrameProbe(std::FILE* file, QQuickWindow& window, Scenes& scenes);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Write(const char* kind, const char* detail = "");
    void FrameDone();
    bool IsStill() const;

    std::FILE* m_File;
    Moment m_RenderStart;
    Moment m_LastFrame;
    std::chrono::nanoseconds m_WorkBefore;
    std::chrono::nanoseconds m_WorkBeforeRendering{};
    std::chrono::nanoseconds m_LastTick{};
    bool m_IsWokenByInput = false;
    const char* m_Input = nullptr; ///< The last input since the frame before.
    std::string m_Made;            ///< The views made since the frame before.
};

} // namespace tavrin
