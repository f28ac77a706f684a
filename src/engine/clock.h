#pragma once

#include "engine/built_qt.h"
#include "engine/service.h"
#include "engine/task.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <chrono>
#include <map>
#include <string_view>

namespace tavrin {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The one source of frames, time and dates. Real time always runs; game time stands still while anyone holds it.
class Clock : public QObject, public Service<Clock> {
    Q_OBJECT

public:
    enum class Mode { Running, Stepped };

    /// Game time stands still for as long as one of these lives.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    /// Work that goes on a little in every frame keeps the clock from sleeping for as long as one of these lives.
    class Awake {
    public:
        Awake();
        ~Awake();
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;
    };

    /// `runningQt` is the version of the Qt that the program runs on.
    explicit Clock(Mode mode, std::string_view runningQt = RunningQt());
    ~Clock() override;

    /// Whether the clock may sleep on that Qt. It learns when QML's animations next need a frame from members of Qt's
    /// private animation timer, which it reads only on the Qt that it was built with (`IsBuiltQt`), and only when that
    /// lies in the range that it was tried on; on any other Qt it never sleeps.
    static bool CanSleepOn(std::string_view runningQt);
    bool CanSleep() const { return m_CanSleep; }

    Seconds GameTime() const { return m_GameTime; }
    Seconds RealTime() const { return m_RealTime; }
    /// The time since the frame before, what an event between the two brought the clock up to included: the frames'
    /// deltas add up to the time that has passed.
    Seconds GameDelta() const { return m_GameDelta; }
    Seconds RealDelta() const { return m_RealDelta; }
    std::int64_t FrameCount() const { return m_FrameCount; }
    /// The frames that its rate would have made in the time that the running clock slept, in which the display went
    /// on showing the still picture: up to the moment that the sleep was planned to end, and none while input keeps
    /// coming and is drawn, when only the frames drawn count.
    std::int64_t FramesSlept() const { return m_FramesSlept; }
    bool IsGameTimeHeld() const { return m_Holds > 0; }

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int framesPerSecond);

    QDateTime UtcNow() const;
    QDateTime LocalNow() const;
    QDate Today() const { return LocalNow().date(); }
    std::int64_t UnixMilliseconds() const { return UtcNow().toMSecsSinceEpoch(); }
    std::int64_t UnixSeconds() const { return UtcNow().toSecsSinceEpoch(); }
    QTimeZone TimeZone() const;

    /// From here on the date follows the clock's real time, not the system's.
    void SetDate(const QDateTime& now);
    void SetTimeZone(const QTimeZone& zone) { m_TimeZone = zone; }

    /// Runs one frame: `OnFrame`, then the waits that are due, then QML's animations and timers.
    void Step(std::chrono::nanoseconds elapsed);

    /// How long no frame is needed: nothing moves, and no wait, QML timer or pause ends sooner. Zero when the next
    /// frame is, empty when nothing waits at all. A running clock sleeps that long or until an event comes, and the
    /// frame that ends the sleep passes all of its game time, where after a hitch the game goes on from where it was.
    std::optional<std::chrono::nanoseconds> TimeToNeededFrame();

signals:
    void OnFrame();

private:
    friend Task<> Delay(Seconds);
    friend Task<> RealDelay(Seconds);

    class Drivers;
    using Alarms = std::multimap<std::chrono::nanoseconds, TaskSource<>>;

    static Task<> SetAlarm(Alarms& alarms, std::chrono::nanoseconds now, Seconds delay);

    void Tick();
    void Sleep(std::optional<std::chrono::nanoseconds> due);
    /// `forInput`: a pointer, a touch or a key woke it.
    void Wake(bool forInput = false);
    void WakeForEvent(bool isInput);

    std::chrono::nanoseconds m_GameTime{}, m_RealTime{}, m_GameDelta{}, m_RealDelta{};
    std::chrono::nanoseconds m_GameTimeAtFrame{}, m_RealTimeAtFrame{};
    std::int64_t m_FrameCount = 0;
    std::int64_t m_FramesSlept = 0;
    std::chrono::nanoseconds m_SleepShortOfAFrame{};
    int m_FrameRate = 60;
    int m_Holds = 0;
    int m_Awakes = 0;
    bool m_CanSleep;
    std::chrono::nanoseconds m_FrameNotNeeded{};
    std::optional<QDateTime> m_DateAtStart;
    std::optional<QTimeZone> m_TimeZone;
    Alarms m_GameAlarms, m_RealAlarms;
    std::unique_ptr<Drivers> m_Drivers;
};

/// Ends in the first later frame in which that much game time has passed.
Task<> Delay(Seconds delay);

/// The same in real time, which goes on while the game stands still.
Task<> RealDelay(Seconds delay);

inline Task<> NextFrame() {
    return RealDelay(0s);
}

} // namespace tavrin
