/*
 * Logs the window's activity as lines of text, fed by signals of the window, clock, stage and
 * scenes and by an event filter on the window. Ticks and inputs move the point from which a
 * frame's processor time counts; the frame's swap writes the figures and resets that state for the
 * next frame. Processor times belong to the calling thread, so a difference means something only
 * between two readings on the same thread.
 */
#include "engine/frame_probe.h"

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"

#include <QEvent>
#include <QQuickWindow>

#include <fmt/format.h>

#include <ctime>

namespace tavrin {
namespace {

using Watch = std::chrono::steady_clock;

double Milliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// What the calling thread has spent of the processor so far.
std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

std::unique_ptr<FrameProbe> FrameProbe::FromEnvironment(QQuickWindow& window, Scenes& scenes) {
    const QByteArray path = qgetenv("CINDRA_FRAME_LOG");
    if (path.isEmpty())
        return nullptr;
    std::FILE* file = std::fopen(path.constData(), "w");
    if (!file)
        throw std::runtime_error("CINDRA_FRAME_LOG cannot be written: " + path.toStdString());
    // The constructor is private, out of reach of std::make_unique. The probe owns the open file
    // from here on and closes it in its destructor.
    return std::unique_ptr<FrameProbe>(new FrameProbe(file, window, scenes));
}

FrameProbe::FrameProbe(std::FILE* file, QQuickWindow& window, Scenes& scenes)
    : m_File(file), m_WorkBefore(ThreadTime()) {
    // Direct, so that both clocks are read while the signal is being emitted; a queued call would
    // read them late.
    connect(
        &window, &QQuickWindow::beforeRendering, this,
        [this] {
            m_RenderStart = Watch::now();
            m_WorkBeforeRendering = ThreadTime();
        },
        Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameProbe::FrameDone, Qt::DirectConnection);
    // What a tick changes is drawn once the window's update request arrives, which may come after the next tick.
    connect(&Clock::Instance(), &Clock::OnFrame, this, [this] {
        const auto tick = ThreadTime();
        // With ticks at 10, 12 and 14 ms of processor time in a still window, the third moves the
        // start to 12, so a frame done at 17 counts 5 ms. The maximum keeps the start from falling
        // back before the last frame.
        if (IsStill() && !m_IsWokenByInput)
            m_WorkBefore = std::max(m_WorkBefore, m_LastTick);
        m_LastTick = tick;
        Write("tick");
    });
    connect(&Stage::Instance(), &Stage::OnCreated, this,
            [this](const QString& type) { m_Made += (m_Made.empty() ? "" : ",") + type.toStdString(); });
    connect(&scenes, &Scenes::OnSceneLoaded, this, [this](const std::string& name) { Write("loaded", name.c_str()); });
    connect(&scenes, &Scenes::OnSceneUnloaded, this,
            [this](const std::string& name) { Write("unloaded", name.c_str()); });
    window.installEventFilter(this);
    Write("start");
}

FrameProbe::~FrameProbe() {
    std::fclose(m_File);
}

bool FrameProbe::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool isInput =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress;
    if (isInput && IsStill()) {
        m_WorkBefore = ThreadTime();
        // Keeps later ticks from moving the start past this input before its frame is done.
        m_IsWokenByInput = true;
    }
    if (type == QEvent::MouseButtonPress)
        Write(m_Input = "press");
    else if (type == QEvent::MouseButtonRelease)
        Write(m_Input = "release");
    else if (type == QEvent::KeyPress)
        m_Input = "key";
    return false;
}

bool FrameProbe::IsStill() const {
    // Longer than a frame of the slowest animation: the window had nothing to draw.
    constexpr auto still = std::chrono::milliseconds(100);
    return Watch::now() - m_LastFrame > still;
}

void FrameProbe::Write(const char* kind, const char* detail) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(m_File, "%.3f %s %s\n", Milliseconds(now), kind, detail);
    // Flushed line by line, so a reader outside sees each at once.
    std::fflush(m_File);
}

void FrameProbe::FrameDone() {
    const auto render = Watch::now() - m_RenderStart;
    const auto work = ThreadTime();
    // Must come before m_LastFrame is renewed below, or IsStill() would never hold here. Without
    // input, a gap of 250 ms gives "tick" and one of 16 ms "frame".
    const char* woken = m_Input ? m_Input : IsStill() ? "tick" : "frame";
    const std::string figures = fmt::format("{:.3f} {:.3f} {:.3f} {} {}", Milliseconds(work - m_WorkBefore),
                                            Milliseconds(work - m_WorkBeforeRendering), Milliseconds(render), woken,
                                            m_Made.empty() ? "-" : m_Made);
    // Read before the figures were formatted, so the cost of logging this frame falls to the next.
    m_WorkBefore = work;
    m_IsWokenByInput = false;
    m_Input = nullptr;
    m_Made.clear();
    m_LastFrame = Watch::now();
    Write("frame", figures.c_str());
}

} // namespace tavrin
