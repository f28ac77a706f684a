#include "diagnostics/console/debug_console.h"

#include "engine/stage.h"
#include "engine/text.h"
#include "engine/wait.h"

#include <QBuffer>
#include <QQuickWindow>

namespace tavrin::cindra {
namespace {

constexpr int CornerTapsToOpen = 3;
constexpr Seconds LongestGapBetweenTaps = 0.6s;
constexpr const char* PanelType = "Cindra.DebugConsole/ConsolePanel";
/// After the scene's options have come and the scene's own first screens are made.
constexpr auto PrepareDelay = 3s;

} // namespace

DebugConsole::DebugConsole(const ConsoleLog& log, const pelk::DeviceInfoManager& device)
    : m_Log(log), m_Device(device), m_Corner(Layer::Debug, "Cindra.DebugConsole/ConsoleCorner", this) {
    connect(&Stage::Instance(), &Stage::OnKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F12)
            SetPanelVisible(!m_PanelVisible);
    });
    connect(&Clock::Instance(), &Clock::OnFrame, this, [this] {
        if (m_PanelVisible)
            m_LogRows.CatchUp();
    });
}

void DebugConsole::AddOptionContainer(OptionContainer& container) {
    connect(&container, &OptionContainer::OnOptionUsed, this, &DebugConsole::RefreshOptions);
    connect(&container, &OptionContainer::OnGameViewNeeded, this, [this] { SetPanelVisible(false); });
    connect(&container, &QObject::destroyed, this, [this](QObject* gone) {
        // Its rows must not outlive it. The panel is made again when it is next opened.
        m_Preparing.Stop();
        m_Next = {};
        m_Panel.reset();
        m_PanelVisible = false;
        m_FollowsLog.reset();
        m_Containers.removeOne(gone);
    });
    m_Containers.push_back(&container);
    emit containersChanged();
    if (!m_WasOpened)
        m_Preparing = PrepareFirstPanel();
}

Task<> DebugConsole::PrepareFirstPanel() {
    co_await Delay(PrepareDelay);
    if (!m_Panel && !m_Next)
        m_Next = PreparedView(Layer::Debug, PanelType, this);
}

void DebugConsole::SetPanelVisible(bool visible) {
    if (std::exchange(m_PanelVisible, visible) == visible)
        return;
    if (visible) {
        m_FollowsLog.emplace();
        RefreshOptions();
        m_LogRows.CatchUp();
        m_WasOpened = true;
        m_Preparing.Stop();
        if (!m_Panel)
            m_Panel.emplace(m_Next ? m_Next.Take() : View(Layer::Debug, PanelType, this));
    } else {
        m_FollowsLog.reset();
    }
    emit panelChanged();
    emit OnPanelVisibilityChanged(visible);
}

void DebugConsole::ReleasePanel() {
    if (m_PanelVisible || !m_Panel)
        return;
    m_Panel->Close();
    m_Panel.reset();
}

void DebugConsole::TapCorner() {
    const Seconds now = Clock::Instance().RealTime();
    if (now - std::exchange(m_LastCornerTap, now) > LongestGapBetweenTaps)
        m_CornerTaps = 0;
    if (++m_CornerTaps % CornerTapsToOpen == 0)
        SetPanelVisible(true);
}

Task<> DebugConsole::CaptureScreenshot() {
    QQuickItem& tools = Stage::Instance().LayerItem(Layer::Debug);
    co_await NextFrame();
    tools.setVisible(false);
    QBuffer png(&m_Screenshot);
    png.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Stage::Instance().Window().grabWindow().save(&png, "PNG");
    tools.setVisible(true);
}

QVariantList DebugConsole::SystemRows() const {
    QVariantList sections;
    for (const auto& section : Report(true)) {
        QVariantList entries;
        for (const auto& entry : section.Entries)
            entries.push_back(QVariantMap{{"name", ToQString(entry.Name)}, {"value", ToQString(entry.Value)}});
        sections.push_back(QVariantMap{{"name", ToQString(section.Name)}, {"entries", entries}});
    }
    return sections;
}

void DebugConsole::RefreshOptions() {
    for (QObject* container : std::as_const(m_Containers))
        static_cast<OptionContainer*>(container)->Refresh();
}

} // namespace tavrin::cindra
