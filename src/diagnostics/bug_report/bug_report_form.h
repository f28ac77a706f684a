#pragma once

#include "diagnostics/bug_report/numeric_stepper.h"
#include "diagnostics/console/console_entry.h"
#include "engine/task.h"
#include "engine/view.h"

namespace tavrin::cindra {

class DebugConsole;
class SendToSlackUtilities;

/// One bug report, from the snapshot of the log to its announcement in the chat.
class BugReportForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BugReporter opens the form")
    Q_PROPERTY(bool isUserActivation MEMBER IsUserActivation NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_Description NOTIFY inputChanged)
    Q_PROPERTY(bool includeStackTraces MEMBER m_IncludeStackTraces NOTIFY inputChanged)
    Q_PROPERTY(bool includeScreenshot MEMBER m_IncludeScreenshot NOTIFY inputChanged)
    Q_PROPERTY(tavrin::cindra::NumericStepper* logShare READ LogShare CONSTANT)
    Q_PROPERTY(QString sizeText READ SizeText NOTIFY changed)
    Q_PROPERTY(bool isSending MEMBER m_IsSending NOTIFY changed)
    Q_PROPERTY(bool hasServer READ HasServer CONSTANT)
    Q_PROPERTY(bool hasLink READ HasLink NOTIFY changed)
    Q_PROPERTY(QString resultMessageText MEMBER m_ResultMessageText NOTIFY changed)

public:
    BugReportForm(DebugConsole& console, SendToSlackUtilities& chat, bool isUserActivation, QObject* parent);

    void Start();

    Q_INVOKABLE void Submit();
    Q_INVOKABLE void SendToSlack();
    Q_INVOKABLE void CopyToClipboard() const;
    Q_INVOKABLE void OpenInBrowser() const;
    /// Gives up a report that is on its way.
    Q_INVOKABLE void Close();

    /// Prepares the report from the inputs as they stand.
    void Invalidate();

    /// Has the console photograph the game without the debug tools, and attaches the picture.
    Task<> TakeScreenshot();

    bool IsUserActivation;

signals:
    void OnClosed();
    void changed();
    void inputChanged();

private:
    NumericStepper* LogShare() { return &m_LogShare; }
    QString SizeText() const;
    bool HasServer() const;
    bool HasLink() const { return !m_ReportUrl.empty(); }
    Task<> Send();

    DebugConsole& m_Console;
    SendToSlackUtilities& m_Chat;
    const std::vector<ConsoleEntry> m_ConsoleEntries;
    const std::string m_SystemInformation;
    std::string m_ScreenshotAsBase64;
    std::string m_ReportData;
    std::string m_ReportUrl;

    QString m_Description;
    NumericStepper m_LogShare;
    bool m_IncludeStackTraces = true;
    bool m_IncludeScreenshot = false;
    bool m_IsSending = false;
    QString m_ResultMessageText;
    Task<> m_Sending;
    View m_View;
};

} // namespace tavrin::cindra
