#include "engine/clock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QTimer>
#if defined(CINDRA_CLOCK_SLEEPS)
#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#endif

namespace tavrin {
namespace {

using std::chrono::nanoseconds;

// After a hitch the game goes on from where it was instead of jumping ahead.
constexpr nanoseconds LongestGameFrame = 333ms;

class ClockAnimationDriver final : public QAnimationDriver {
public:
    void AdvanceBy(nanoseconds elapsed) {
        if (!isRunning())
            return;
        m_Elapsed += elapsed;
        advance();
    }

    qint64 elapsed() const override { return m_Elapsed / 1ms; }

private:
    void start() override {
        m_Elapsed = {};
        QAnimationDriver::start();
    }

    nanoseconds m_Elapsed{};
};

// While only timers and pauses run, Qt leaves its driver for the system's clock. An endless animation prevents that.
class EndlessAnimation final : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
};

#if defined(CINDRA_CLOCK_SLEEPS)
// When QML's animations next need a frame: at once while one moves, at the end of the nearest pause or timer while
// only those run.
std::optional<nanoseconds> AnimationsDue() {
    QQmlAnimationTimer* qml = QQmlAnimationTimer::instance(false);
    const int qmlAnimations = qml ? qml->runningAnimationCount() : 0;
    // Beside the endless animation, whatever else runs outside QML, such as particles, moves in every frame.
    if (QUnifiedTimer::instance()->runningAnimationCount() - qmlAnimations > 1)
        return 0ns;
    if (qml && qml->hasStartAnimationPending())
        return 0ns;
    if (qmlAnimations == 0)
        return std::nullopt;
    // Qt measures the time to the nearest pause itself as it would hand the animations to a timer of its own.
    qml->restartAnimationTimer();
    if (!qml->isPaused)
        return 0ns;
    return std::chrono::milliseconds(qml->pauseDuration);
}
#endif

} // namespace

class Clock::Drivers : public QObject {
public:
    explicit Drivers(Clock& clock) : m_Clock(clock) {}

    ClockAnimationDriver Animations;
    EndlessAnimation KeepsAnimationsDriven;
    QTimer Frames;
    std::chrono::steady_clock::time_point LastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point LastTick = LastFrame;
    std::chrono::steady_clock::time_point SleptSince;
    /// When the sleep is planned to end; the display's frames after it are not counted, as a main thread that was
    /// held up past it showed no picture on time.
    std::chrono::steady_clock::time_point WakeDue = std::chrono::steady_clock::time_point::max();
    bool IsSleeping = false;
    bool DrewInSleep = false;
    bool WokeForInput = false;

private:
    // While the clock sleeps, whatever comes to the main thread wakes it, but for a window's own request to draw what
    // the last frame changed and the timer that brings that request: drawing needs no frame of the clock.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsSleeping || receiver == &Frames)
            return false;
        const bool isDrawing =
            event->type() == QEvent::UpdateRequest || (event->type() == QEvent::Timer && receiver->isWindowType());
        if (event->type() == QEvent::UpdateRequest)
            DrewInSleep = true;
        if (!isDrawing)
            m_Clock.WakeForEvent(event->isInputEvent());
        return false;
    }

    Clock& m_Clock;
};

Clock::Hold::Hold() {
    ++Instance().m_Holds;
}

Clock::Hold::~Hold() {
    --Instance().m_Holds;
}

Clock::Awake::Awake() {
    ++Instance().m_Awakes;
}

Clock::Awake::~Awake() {
    --Instance().m_Awakes;
}

Clock::Clock(Mode mode, std::string_view runningQt)
    : m_CanSleep(CanSleepOn(runningQt)), m_Drivers(std::make_unique<Drivers>(*this)) {
    m_Drivers->Animations.install();
    m_Drivers->KeepsAnimationsDriven.start();
    SetFrameRate(m_FrameRate);
    if (mode == Mode::Stepped)
        return;

    connect(&m_Drivers->Frames, &QTimer::timeout, this, &Clock::Tick);
    m_Drivers->Frames.setTimerType(Qt::PreciseTimer);
    m_Drivers->Frames.start();
}

Clock::~Clock() {
    if (m_Drivers->IsSleeping)
        QCoreApplication::instance()->removeEventFilter(m_Drivers.get());
}

void Clock::SetFrameRate(int framesPerSecond) {
    m_FrameRate = std::max(framesPerSecond, 1);
    if (!m_Drivers->IsSleeping)
        m_Drivers->Frames.setInterval(1000 / m_FrameRate);
}

void Clock::Tick() {
    Wake();
    const auto now = m_Drivers->LastTick = std::chrono::steady_clock::now();
    Step(now - std::exchange(m_Drivers->LastFrame, now));
    Sleep(TimeToNeededFrame());
}

void Clock::Sleep(std::optional<nanoseconds> due) {
    if (due && *due <= nanoseconds(1s) / m_FrameRate) {
        if (m_Drivers->Frames.interval() != 1000 / m_FrameRate)
            m_Drivers->Frames.start(1000 / m_FrameRate);
        return;
    }
    m_Drivers->IsSleeping = true;
    m_Drivers->DrewInSleep = false;
    m_Drivers->SleptSince = std::chrono::steady_clock::now();
    m_Drivers->WakeDue = due ? m_Drivers->SleptSince + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::min<nanoseconds>(*due, 1h))
                             : std::chrono::steady_clock::time_point::max();
    QCoreApplication::instance()->installEventFilter(m_Drivers.get());
    if (!due)
        return m_Drivers->Frames.stop();
    // A timer counts whole milliseconds, and one more keeps it from waking just before the moment. A far moment is
    // looked at again in an hour, as a timer counts only weeks.
    m_Drivers->Frames.start(std::chrono::ceil<std::chrono::milliseconds>(std::min<nanoseconds>(*due, 1h)) + 1ms);
}

void Clock::Wake(bool forInput) {
    if (!std::exchange(m_Drivers->IsSleeping, false))
        return;
    QCoreApplication::instance()->removeEventFilter(m_Drivers.get());
    const nanoseconds frame = nanoseconds(1s) / m_FrameRate;
    const auto now = std::chrono::steady_clock::now();
    // While input keeps coming and each bit of it is drawn, as a card follows the pointer, the picture changes with
    // what is drawn, and only that counts: the display's frames between two pictures showed a stale one.
    const bool isDrawingForInput = forInput && m_Drivers->WokeForInput && m_Drivers->DrewInSleep;
    m_Drivers->WokeForInput = forInput;
    if (isDrawingForInput) {
        m_SleepShortOfAFrame = {};
    } else {
        // The frame that put it to sleep stands for the first of the display's frames in the sleep, which ends for
        // the count where it was planned to: a main thread held up beyond that, as a stall, shows no frames.
        const nanoseconds slept = std::max(
            std::min(now, m_Drivers->WakeDue) - m_Drivers->SleptSince + m_SleepShortOfAFrame - frame, nanoseconds{});
        m_FramesSlept += slept / frame;
        m_SleepShortOfAFrame = slept % frame;
    }
    // The next frame comes as soon as what woke the clock has been handled, but not sooner than a frame after the last
    // one, so that events that keep coming cannot drive frames faster than their rate.
    const auto sinceTick = now - m_Drivers->LastTick;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(frame - sinceTick);
    m_Drivers->Frames.start(std::max(wait, 0ms));
}

void Clock::WakeForEvent(bool isInput) {
    Wake(isInput);
    // What the event starts, such as a tween or a delay, begins at the time it comes, not at the last frame's. Only the
    // times are brought up to it, and short of the moment that the next wait or timer ends: the frame itself, with what
    // ends in it, is left to the tick that waking asked for, as it could take away the object that the event is for.
    const nanoseconds sinceFrame = std::chrono::steady_clock::now() - m_Drivers->LastFrame;
    const bool isAnythingDue = m_FrameNotNeeded != nanoseconds::max();
    const nanoseconds elapsed = isAnythingDue ? std::min(sinceFrame, m_FrameNotNeeded - 1ms) : sinceFrame;
    if (elapsed < nanoseconds(1s) / m_FrameRate)
        return;
    m_Drivers->LastFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(elapsed);
    if (isAnythingDue)
        m_FrameNotNeeded -= elapsed;
    m_RealTime += elapsed;
    if (!IsGameTimeHeld())
        m_GameTime += elapsed;
    m_Drivers->Animations.AdvanceBy(elapsed);
}

bool Clock::CanSleepOn(std::string_view runningQt) {
#if defined(CINDRA_CLOCK_SLEEPS)
    return IsBuiltQt(runningQt);
#else
    return false;
#endif
}

std::optional<nanoseconds> Clock::TimeToNeededFrame() {
    if (!m_CanSleep)
        return m_FrameNotNeeded = 0ns;
    std::optional<nanoseconds> due;
    const auto atMost = [&due](nanoseconds in) { due = std::max(std::min(due.value_or(in), in), 0ns); };
    if (m_Awakes > 0)
        atMost(0ns);
    if (!m_RealAlarms.empty())
        atMost(m_RealAlarms.begin()->first - m_RealTime);
    if (!IsGameTimeHeld() && !m_GameAlarms.empty())
        atMost(m_GameAlarms.begin()->first - m_GameTime);
#if defined(CINDRA_CLOCK_SLEEPS)
    if (const auto animations = AnimationsDue())
        atMost(*animations);
#endif
    m_FrameNotNeeded = due.value_or(nanoseconds::max());
    return due;
}

QDateTime Clock::UtcNow() const {
    return m_DateAtStart ? m_DateAtStart->addMSecs(m_RealTime / 1ms) : QDateTime::currentDateTimeUtc();
}

QDateTime Clock::LocalNow() const {
    return m_TimeZone ? UtcNow().toTimeZone(*m_TimeZone) : UtcNow().toLocalTime();
}

QTimeZone Clock::TimeZone() const {
    return m_TimeZone ? *m_TimeZone : QTimeZone::systemTimeZone();
}

void Clock::SetDate(const QDateTime& now) {
    m_DateAtStart = now.toUTC().addMSecs(-(m_RealTime / 1ms));
}

void Clock::Step(nanoseconds elapsed) {
    ++m_FrameCount;
    const nanoseconds slept = std::exchange(m_FrameNotNeeded, 0ns);
    const nanoseconds longest = slept > nanoseconds::max() - LongestGameFrame ? slept : slept + LongestGameFrame;
    m_RealTime += elapsed;
    if (!IsGameTimeHeld())
        m_GameTime += std::min(elapsed, longest);
    // An event since the last frame may have brought the times up to it already: the frame's deltas hold that too.
    m_RealDelta = m_RealTime - std::exchange(m_RealTimeAtFrame, m_RealTime);
    m_GameDelta = m_GameTime - std::exchange(m_GameTimeAtFrame, m_GameTime);

    // Taken out first, so that a wait begun in this frame cannot end in it.
    std::vector<TaskSource<>> due;
    const auto takeDue = [&due](Alarms& alarms, nanoseconds now) {
        while (!alarms.empty() && alarms.begin()->first <= now)
            due.push_back(std::move(alarms.extract(alarms.begin()).mapped()));
    };
    takeDue(m_RealAlarms, m_RealTime);
    if (!IsGameTimeHeld())
        takeDue(m_GameAlarms, m_GameTime);

    emit OnFrame();
    for (const auto& alarm : due)
        alarm.SetResult();
    m_Drivers->Animations.AdvanceBy(elapsed);
}

Task<> Clock::SetAlarm(Alarms& alarms, nanoseconds now, Seconds delay) {
    // Delays come from remote values too, and must not overflow the count of nanoseconds.
    constexpr Seconds longest = std::chrono::years(100);
    const auto when = now + std::chrono::round<nanoseconds>(std::clamp(delay, Seconds::zero(), longest));
    return alarms.emplace(when, TaskSource<>())->second.GetTask();
}

Task<> Delay(Seconds delay) {
    auto& clock = Clock::Instance();
    return Clock::SetAlarm(clock.m_GameAlarms, clock.m_GameTime, delay);
}

Task<> RealDelay(Seconds delay) {
    auto& clock = Clock::Instance();
    return Clock::SetAlarm(clock.m_RealAlarms, clock.m_RealTime, delay);
}

} // namespace tavrin
