#pragma once

#include "diagnostics/console/console_log_model.h"
#include "diagnostics/console/option_container.h"
#include "diagnostics/console/system_report.h"
#include "engine/clock.h"
#include "engine/prepared_view.h"
#include "engine/view.h"

namespace tavrin::cindra {

/// The testers' panel over the game: options, the log and a system report. F12 opens it, and so do three quick taps
/// in the top left corner.
class DebugConsole : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app starts the console")
    Q_PROPERTY(bool panelVisible READ IsPanelVisible NOTIFY panelChanged)
    Q_PROPERTY(QList<QObject*> containers MEMBER m_Containers NOTIFY containersChanged)
    Q_PROPERTY(QObject* log READ LogRows CONSTANT)
    Q_PROPERTY(QVariantList systemRows READ SystemRows NOTIFY panelChanged)

public:
    DebugConsole(const ConsoleLog& log, const pelk::DeviceInfoManager& device);

    /// Its options are offered for as long as it lives.
    void AddOptionContainer(OptionContainer& container);

    bool IsPanelVisible() const { return m_PanelVisible; }
    Q_INVOKABLE void SetPanelVisible(bool visible);
    /// Takes a closed panel away, with all that it holds: the game goes on beneath it. Opening makes it again.
    Q_INVOKABLE void ReleasePanel();
    Q_INVOKABLE void TapCorner();

    std::vector<ConsoleEntry> Entries() const { return m_Log.Entries(); }
    SystemReport Report(bool includePrivate) const { return CreateSystemReport(m_Device, includePrivate); }

    /// Keeps a PNG of the window without the console.
    Task<> CaptureScreenshot();
    /// Empty when none is held.
    QByteArray TakeScreenshotData() { return std::exchange(m_Screenshot, {}); }

signals:
    void OnPanelVisibilityChanged(bool visible);
    void panelChanged();
    void containersChanged();

private:
    QObject* LogRows() { return &m_LogRows; }
    QVariantList SystemRows() const;
    void RefreshOptions();
    /// Only the first opening's panel is made ahead: one made ahead after each closing would lie, hidden, under the
    /// game all the time.
    Task<> PrepareFirstPanel();

    const ConsoleLog& m_Log;
    const pelk::DeviceInfoManager& m_Device;
    ConsoleLogModel m_LogRows{m_Log};
    QList<QObject*> m_Containers;
    bool m_PanelVisible = false;
    // The open panel shows the log's new rows in the next frame.
    std::optional<Clock::Awake> m_FollowsLog;
    int m_CornerTaps = 0;
    Seconds m_LastCornerTap{};
    QByteArray m_Screenshot;
    View m_Corner;
    bool m_WasOpened = false;
    Task<> m_Preparing;
    PreparedView m_Next;
    std::optional<View> m_Panel;
};

} // namespace tavrin::cindra
