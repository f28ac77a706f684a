/*
 * Runs the engine for a test and moves its clock by hand. Stepping is built in layers: `Step` and
 * `StepUntil` go through `StepFrames`, which advances the clock one frame at a time and calls
 * `Settle` around it, so that work set off by one frame ends before the next. `SpinUntil` runs the
 * loop against real time instead. The folders and `m_Date` outlive each engine, which lets
 * `StopEngine` and `StartEngine` imitate a restart.
 */
#include "support/engine_test.h"

#include "engine/engine.h"
#include "engine/files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QThread>
#include <QtQuick/private/qquickwindow_p.h>

#include <sstream>

namespace tavrin::test {
namespace {

// Only a hung test waits this long.
constexpr auto Patience = 60s;

/// Keeps the window from repainting by itself, which would cost far more than the frames do.
class RepaintBlocker final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// An unset or unknown name falls back to the phone.
Device ChosenDevice() {
    const auto found = std::ranges::find(Devices, qgetenv("CINDRA_DEVICE").toStdString(), &Device::Name);
    return found == Devices.end() ? Phone : *found;
}

void RunMainLoop() {
    // A posted call often posts the next one.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
        // `processEvents` leaves deferred deletions alone when no event loop is running, so
        // objects given to `deleteLater` would pile up without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

EngineTest::EngineTest() : NextDevice(ChosenDevice()) {
    const std::filesystem::path home = m_Home.path().toStdString();
    m_Paths = {.Data = home / "data", .Config = home / "config", .State = home / "state"};
    StartEngine();
}

EngineTest::~EngineTest() {
    if (m_Engine)
        StopEngine();
}

// The date, zone and seed are set before the main loop first runs, so nothing posted by the
// engine's construction sees other values. The connections are made anew for each engine.
void EngineTest::StartEngine() {
    m_Engine = std::make_unique<Engine>(m_Paths, NextDevice, Clock::Mode::Stepped);
    Clock::Instance().SetDate(m_Date);
    Clock::Instance().SetTimeZone(QTimeZone::utc());
    Random::Instance().Seed(1);

    auto* stage = &Stage::Instance();
    QObject::connect(stage, &Stage::OnQmlWarning,
                     [](const QString& warning) { ADD_FAILURE() << "QML warning: " << warning.toStdString(); });
    QObject::connect(stage, &Stage::OnWindowMade, [stage] {
        // The stage is the blocker's parent and so deletes it.
        stage->Window().installEventFilter(new RepaintBlocker(stage));
        stage->Window().show();
        stage->Window().requestActivate();
    });
    QObject::connect(&Desktop::Instance(), &Desktop::OnUrlRequested,
                     [this](const QUrl& url) { OpenedUrls.push_back(url.toString().toStdString()); });
}

void EngineTest::StopEngine(const std::function<void()>& afterQuit) {
    Lifecycle::Instance().Quit();
    RunMainLoop();
    if (afterQuit)
        afterQuit();
    // Read while the engine still stands, and after `afterQuit`, so the next `StartEngine` resumes
    // at this moment.
    m_Date = Clock::Instance().UtcNow();
    m_Engine.reset();
    RunMainLoop();
}

void EngineTest::Settle() {
    if (WaitsForPendingWork)
        SpinUntil([] { return !PendingWork::Any(); });
    else
        RunMainLoop();
}

void EngineTest::SpinUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(Patience);
    // The loop runs once before the first check, and the condition is checked before the deadline,
    // so a condition that has come true never counts as late.
    for (RunMainLoop(); !condition(); RunMainLoop()) {
        if (deadline.hasExpired())
            throw std::runtime_error("The main loop ran, but what the test waits for never came");
        QThread::usleep(200);
    }
}

void EngineTest::StepFrames(int count) {
    Settle();
    for (int frame = 0; frame < count; ++frame) {
        Clock::Instance().Step(Frame);
        Settle();
        LayOut();
    }
}

void EngineTest::Step(Seconds duration) {
    // Rounds up to whole frames: 20 ms is 1.2 frames and steps 2, while 400 ms is just under 24
    // and steps 24.
    StepFrames(static_cast<int>(std::ceil(duration / Frame)));
}

// The limit counts time on the engine's clock, which the frames move, unlike the real time that
// `SpinUntil` allows.
void EngineTest::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds end = Clock::Instance().RealTime() + limit;
    for (Settle(); !condition(); StepFrames())
        if (Clock::Instance().RealTime() >= end)
            throw std::runtime_error(fmt::format("What the test waits for did not come in {} s", limit.count()));
}

void EngineTest::LayOut() {
    // Polishing does the pending layout without drawing. As repaints are blocked, item positions
    // could otherwise be out of date when a test reads them.
    if (Stage::Instance().HasWindow())
        QQuickWindowPrivate::get(&Stage::Instance().Window())->polishItems();
}

void EngineTest::SetSetting(const std::string& section, const std::string& key, const nlohmann::json& value) {
    if (m_Engine)
        Settings::Instance().Set(section, key, value);
    // Changes one key of what the file holds and keeps the rest; a missing file counts as an empty
    // object. This also works between two engines, when there is no `Settings` to tell.
    const auto file = m_Paths.Config / "settings.json";
    auto settings = nlohmann::json::parse(ReadFile(file).value_or("{}"));
    settings[section][key] = value;
    ReplaceFile(file, settings.dump());
}

std::vector<nlohmann::ordered_json> EngineTest::ReadJournal(std::string_view name) {
    // Lets queued writes reach the disk first, or the last entries could be missing.
    if (m_Engine)
        FileWriter::Instance().Wait();
    // `+=` extends the file name, where `/` would add a folder level. A journal that does not
    // exist gives no entries.
    std::istringstream lines(ReadFile((m_Paths.State / "journals" / name) += ".jsonl").value_or(""));
    std::vector<nlohmann::ordered_json> entries;
    for (std::string line; std::getline(lines, line);)
        entries.push_back(nlohmann::ordered_json::parse(line));
    return entries;
}

} // namespace tavrin::test
