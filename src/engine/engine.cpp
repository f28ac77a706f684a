#include "engine/engine.h"

#include "engine/app_info.h"
#include "engine/built_qt.h"
#include "engine/frame_probe.h"
#include "engine/quiet_layers.h"
#include "engine/quit_signals.h"
#include "engine/shader_cache.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {
namespace {

// Said once the game's log is there.
std::optional<std::string> shaderCacheNotice;

/// Gives what was sent on quitting, such as the last metrics, a moment to leave.
void FinishPendingWork() {
    for (const QDeadlineTimer deadline(1s); PendingWork::Any() && !deadline.hasExpired(); QThread::msleep(1))
        QCoreApplication::processEvents();
}

} // namespace

Engine::Engine(FolderPaths folders, Device device, Clock::Mode mode)
    : m_Folders(std::move(folders)), m_Settings(m_Folders.Config() / "settings.json"), m_Clock(mode),
      m_Preferences(m_Folders.Data() / "preferences.json"), m_Display(device) {}

void Engine::PrepareProcess() {
    // The threaded loop would drive QML's animations from a clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The window keeps its scene graph until the process ends, and with it every picture's texture: Qt may let go of
    // the decoded copy that it would otherwise keep beside the texture.
    qputenv("QSG_TRANSIENT_IMAGES", "1");
    shaderCacheNotice = KeepShaderCacheOffAFullDisk();
#if defined(__GLIBC__)
    // A picture or a texture goes back to the system when it is freed. Left to itself, the allocator raises this bound
    // to the size of each such block it returns, and the later ones stay in the heap as holes that hold their pages.
    constexpr int SmallestBlockOnItsOwnPages = 128 * 1024; // the allocator's own first bound
    mallopt(M_MMAP_THRESHOLD, SmallestBlockOnItsOwnPages);
#endif
    QGuiApplication::setApplicationVersion(QString::fromStdString(app_info::Version()));
}

int Engine::Run() {
    QQuickWindow& window = m_Stage.Window();
    const QuitSignals quitSignals([this] { m_Lifecycle.Quit(); });
    const auto probe = FrameProbe::FromEnvironment(window, m_Scenes);
    const QuietLayers quietLayers(window);
    const QObject run;

    QObject::connect(&window, &QWindow::activeChanged, &run, [&] { m_Lifecycle.SetWindowFocused(window.isActive()); });
    QObject::connect(&m_Lifecycle, &Lifecycle::OnEnded, &run, [] { QCoreApplication::exit(); });
    QObject::connect(&m_Desktop, &Desktop::OnUrlRequested, &run, &QDesktopServices::openUrl);
    QObject::connect(&m_Stage, &Stage::OnFirstFrame, &run, [&] {
        m_Display.SetPlaysVideo(window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
        m_Audio.SwitchOn();
    });

    if (shaderCacheNotice)
        qWarning("%s", shaderCacheNotice->c_str());
    // One Warning says what the engine goes without, as it leaves alone the private API of Qt that it cannot read.
    if (!RunsOnBuiltQt())
        qWarning(
            "The engine leaves Qt's private API alone on Qt %s, not the Qt %s that it was built with: the clock never "
            "sleeps, and screens made ahead paint their hidden parts too",
            RunningQt(), QT_VERSION_STR);
    else if (!m_Clock.CanSleep())
        qWarning("The clock never sleeps on Qt %s: it was built with Qt %s, and knows the animation timer of Qt 6.4",
                 RunningQt(), QT_VERSION_STR);
    m_Stage.Show();
    const int exitCode = QGuiApplication::exec();
    window.hide();
    FinishPendingWork();
    return exitCode;
}

} // namespace tavrin
