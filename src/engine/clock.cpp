#include "engine/clock.h"

#include <QAbstractAnimation>
#include <QTimer>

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

} // namespace

class Clock::Drivers {
public:
    ClockAnimationDriver Animations;
    EndlessAnimation KeepsAnimationsDriven;
    QTimer Frames;
    std::chrono::steady_clock::time_point LastFrame = std::chrono::steady_clock::now();
};

Clock::Hold::Hold() {
    ++Instance().m_Holds;
}

Clock::Hold::~Hold() {
    --Instance().m_Holds;
}

Clock::Clock(Mode mode) : m_Drivers(std::make_unique<Drivers>()) {
    m_Drivers->Animations.install();
    m_Drivers->KeepsAnimationsDriven.start();
    SetFrameRate(m_FrameRate);
    if (mode == Mode::Stepped)
        return;

    connect(&m_Drivers->Frames, &QTimer::timeout, this, [this] {
        const auto now = std::chrono::steady_clock::now();
        Step(now - std::exchange(m_Drivers->LastFrame, now));
    });
    m_Drivers->Frames.setTimerType(Qt::PreciseTimer);
    m_Drivers->Frames.start();
}

Clock::~Clock() = default;

void Clock::SetFrameRate(int framesPerSecond) {
    m_FrameRate = std::max(framesPerSecond, 1);
    m_Drivers->Frames.setInterval(1000 / m_FrameRate);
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
    m_RealDelta = elapsed;
    m_GameDelta = IsGameTimeHeld() ? 0ns : std::min(elapsed, LongestGameFrame);
    m_RealTime += m_RealDelta;
    m_GameTime += m_GameDelta;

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
