/*
 * Builds a bug report as JSON text and sends it to the report server. Changes to the inputs lead
 * to Invalidate, which rebuilds the whole text in m_ReportData, and Submit sends that text as it
 * stands. A successful answer supplies a link, which is announced in the chat before the form
 * closes; a failed one leaves the form open with a message, ready for another try.
 */
#include "diagnostics/bug_report/bug_report_form.h"

#include "diagnostics/bug_report/bug_reporter_helper.h"
#include "diagnostics/bug_report/client_report_server_command.h"
#include "diagnostics/bug_report/report_contents.h"
#include "diagnostics/chat/send_to_slack_utilities.h"
#include "diagnostics/console/debug_console.h"
#include "engine/desktop.h"
#include "engine/preferences.h"

namespace tavrin::cindra {

// The log entries and the system information are copied here, so lines logged while the form is
// open do not enter the report.
BugReportForm::BugReportForm(DebugConsole& console, SendToSlackUtilities& chat, bool isUserActivation, QObject* parent)
    : QObject(parent), IsUserActivation(isUserActivation), m_Console(console), m_Chat(chat),
      m_ConsoleEntries(console.Entries()), m_SystemInformation(report::SystemInformation(console.Report(false))) {
    m_LogShare.Value = 100;
    m_LogShare.Step = 10;
    m_LogShare.Suffix = "%";
    connect(&m_LogShare, &NumericStepper::OnValueChanged, this, &BugReportForm::Invalidate);
    connect(this, &BugReportForm::inputChanged, this, &BugReportForm::Invalidate);
}

void BugReportForm::Start() {
    m_LogShare.Refresh();
    m_View = View(Layer::Debug, "Cindra.BugReport/BugReporter", this);
    // With no user to press the button, the form submits by itself. This comes last because
    // m_ReportData is empty until Invalidate has run.
    if (!IsUserActivation)
        Submit();
}

void BugReportForm::Invalidate() {
    const report::LogSelection selection{m_LogShare.Value, !IsUserActivation, m_IncludeStackTraces};
    nlohmann::ordered_json data{{"userDescription", m_Description.toStdString()},
                                {"console", report::ConsoleDump(m_ConsoleEntries, selection)},
                                {"systemInformation", m_SystemInformation},
                                {"user_id", Preferences::Instance().GetString("UserId")}};

    const QByteArray screenshot = m_Console.TakeScreenshotData();
    // The encoded picture is kept in a member. Clearing the option leaves it out of the report
    // without losing it, and an empty capture does not overwrite it. Base64 turns 3 bytes into 4,
    // so a 300 KB picture adds about 400 KB.
    if (m_IncludeScreenshot && !screenshot.isEmpty())
        m_ScreenshotAsBase64 = screenshot.toBase64().toStdString();
    if (m_IncludeScreenshot && !m_ScreenshotAsBase64.empty())
        data["screenshot"] = m_ScreenshotAsBase64;

    m_ReportData = report::ToText(data);
    emit changed();
}

void BugReportForm::Submit() {
    // A second call during sending would replace the running task. The flag is cleared on failure
    // alone, so a report that got through is not sent again.
    if (!m_IsSending)
        m_Sending = Send();
}

Task<> BugReportForm::Send() {
    m_ResultMessageText.clear();
    m_IsSending = true;
    emit changed();
    // Gives the view a frame to show the sending state before the request begins.
    co_await NextFrame();

    const auto answer = co_await ClientReportServerCommand::Execute(m_ReportData);
    // Without a link the report cannot be found again, so it counts as not sent.
    const auto url = answer ? answer->value("url", nlohmann::json()) : nlohmann::json();
    // A missing answer, a missing "url", one that is not a string and an empty one all end here,
    // and clearing m_IsSending allows a retry.
    if (!url.is_string() || url.get_ref<const std::string&>().empty()) {
        m_ResultMessageText = tr("Error sending bug report");
        m_IsSending = false;
        emit changed();
        co_return;
    }

    // Must be set before SendToSlack, which puts it in the announcement.
    m_ReportUrl = url;
    SendToSlack();
    Close();
}

void BugReportForm::SendToSlack() {
    m_Chat.SendMessage(report::Announcement(m_ReportUrl, m_ConsoleEntries), IsUserActivation);
}

void BugReportForm::CopyToClipboard() const {
    Desktop::Instance().SetClipboardText(m_ReportUrl);
}

void BugReportForm::OpenInBrowser() const {
    Desktop::Instance().OpenUrl(m_ReportUrl);
}

void BugReportForm::Close() {
    // Ends a request still under way. Send also comes here as its last step and touches no member
    // afterwards.
    m_Sending.Stop();
    m_View.Close();
    emit OnClosed();
}

Task<> BugReportForm::TakeScreenshot() {
    co_await m_Console.CaptureScreenshot();
    m_View.Raise();
    m_IncludeScreenshot = true;
    // Runs Invalidate through the constructor's connection, which then fetches the new picture
    // from the console.
    emit inputChanged();
}

QString BugReportForm::SizeText() const {
    return BugReporterHelper::BytesToShortString(std::ssize(m_ReportData));
}

bool BugReportForm::HasServer() const {
    return !ClientReportServerCommand::ReportsServerUrl().empty();
}

} // namespace tavrin::cindra
