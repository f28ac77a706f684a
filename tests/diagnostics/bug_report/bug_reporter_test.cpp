/*
 * Drives the bug report form as a tester would and reads what arrives at a local server that plays
 * both the report service and the chat. The fixture points the settings at that server and fills
 * the console log; the form's tests open it, tap its buttons and step frames, then take the
 * request bodies apart. The report goes out first, and the chat message follows only if the answer
 * holds a link. The last two tests skip the form and send to the chat and to a webhook directly.
 */
#include "diagnostics/bug_report/bug_report_form.h"
#include "diagnostics/bug_report/bug_reporter.h"
#include "diagnostics/chat/slack_client.h"
#include "diagnostics/console/debug_console.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/device_info/local_device_info_plugin.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <QImage>

namespace tavrin::cindra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string ReportPath = "/projects/11/reports/items/add";
const std::string ChatPath = "/api/chat.postMessage";

class BugReports : public test::EngineTest {
public:
    BugReports() {
        SetSetting("bugReports", "serverUrl", Server.Url());
        SetSetting("bugReports", "chatUrl", Server.Url());
        SetSetting("bugReports", "chatToken", "secret");
        Server.On(ReportPath, 200, R"({"url": "link"})");
        Server.On(ChatPath, 200, R"({"ok": true})");
        // The error is the older entry: half of the log then holds only the plain line, while the
        // chat message still has an error to quote.
        Log.Add({LogType::Error, "broken", "here"});
        Log.Add({LogType::Log, "fine", ""});
    }

    ~BugReports() override { qInstallMessageHandler(m_Terminal); }

    void Open() {
        Reporter.Show(true);
        WaitFor("bugReport");
    }

    void Submit() {
        Tap("submit");
        StepFrames(3);
    }

    /// The one field of the multipart form.
    nlohmann::json LastReport() const {
        // Takes the newest request, so one must have arrived. The JSON is cut from the first brace
        // to the last, which works as long as the multipart frame around it has no braces.
        const auto body = Server.Requests(ReportPath).back().Body;
        EXPECT_THAT(body, HasSubstr("name=\"data\""));
        return nlohmann::json::parse(body.substr(body.find('{'), body.rfind('}') - body.find('{') + 1));
    }

    // Qt's message handler is a plain function pointer, so the lambda below can't capture the
    // fixture and writes to a static. The lines outlive a test and must be cleared before they are
    // checked.
    static inline std::vector<std::string> EngineLog;

    test::LoopbackServer Server;
    // Device takes Plugin, Console takes Log and Device, and Reporter takes Console, so these
    // members must stay declared in this order.
    ConsoleLog Log;
    sdk::LocalDeviceInfoPlugin Plugin;
    pelk::DeviceInfoManager Device{Plugin};
    DebugConsole Console{Log, Device};
    BugReporter Reporter{Console};

private:
    QtMessageHandler m_Terminal = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { EngineLog.push_back(line.toStdString()); });
};

TEST_F(BugReports, TheReportHoldsTheChosenShareOfTheSnapshotAndNothingPrivate) {
    Open();
    // The snapshot is taken when the form opens, and showing the open form again does not renew
    // it; otherwise this newest entry would be in the report.
    Log.Add({LogType::Log, "after the snapshot", ""});
    Reporter.Show(true);
    Tap("up");
    for (int i = 0; i < 5; ++i)
        Tap("down");
    EXPECT_EQ(TextOf("share"), "50%");
    Submit();
    EXPECT_FALSE(IsShown("bugReport"));

    const auto sent = LastReport();
    EXPECT_EQ(sent["console"], R"([["Log","fine","",0]])");
    EXPECT_EQ(sent["user_id"], "");
    EXPECT_FALSE(sent.contains("screenshot"));
    // The ordered type keeps the keys as they were sent; the plain one sorts them by name, and the
    // check of the first key would say nothing.
    const auto system = nlohmann::ordered_json::parse(sent["systemInformation"].get<std::string>());
    EXPECT_EQ(system.begin().key(), "Build");
    EXPECT_TRUE(system["Host"].contains("System"));
    EXPECT_FALSE(system["Host"].contains("Name"));

    EXPECT_EQ(Server.Requests(ChatPath).at(0).Body,
              "text=" + PercentEncode("\n\nlink\n\n```broken\n\nhere```") +
                  "&token=secret&channel=tester_logs&username=%3Aandroid%3A&icon_emoji=%3Aandroid%3A");
}

TEST_F(BugReports, AnAutomaticReportSendsOnlyErrorsToTheOtherChannel) {
    Reporter.Show(false);
    StepUntil([&] { return !Reporter.IsOpened(); });
    Settle();
    EXPECT_EQ(LastReport()["console"], R"([["Error","broken","here",0]])");
    EXPECT_THAT(Server.Requests(ChatPath).at(0).Body, HasSubstr("&channel=user-logs&"));
}

TEST_F(BugReports, AFailureIsLoggedAndLeavesTheFormUsable) {
    const std::tuple<std::string, int, std::string, std::string> cases[] = {
        {Server.Url(), 500, "busy", "ERROR (500): "},
        {Server.Url(), 404, "", ":: RequestState: "},
        {Server.Url(), 200, "<html>", "ERROR (200): "},
        {test::RefusingUrl, 200, "{}", "ERROR (-1): "},
        {"", 200, "{}", "is not set"},
        // An answer without a link to the report.
        {Server.Url(), 200, "{}", "RESPONSE: "},
        {Server.Url(), 200, R"({"url": 17})", "RESPONSE: "},
        {Server.Url(), 200, R"({"url": ""})", "RESPONSE: "},
    };
    Open();
    for (const auto& [url, status, body, line] : cases) {
        // A new capture for each case, so that a line logged by an earlier failure can't satisfy
        // this one.
        const pelk::LogCapture log;
        SetSetting("bugReports", "serverUrl", url);
        Server.On(ReportPath, status, body);
        Submit();
        EXPECT_EQ(TextOf("error"), "Error sending bug report");
        EXPECT_THAT(log.Messages(pelk::LogLevel::Warning), Contains(HasSubstr(line)));
    }
    // Even an answer of 200 without a usable link must not be announced.
    EXPECT_TRUE(Server.Requests(ChatPath).empty());
}

TEST_F(BugReports, TheFormIsLockedUntilTheTimeOutAndCanBeClosedMeanwhile) {
    Server.Hang(ReportPath);
    Open();
    WaitsForPendingWork = false;
    Submit();
    Step(29s);
    EXPECT_TRUE(IsShown("busy"));
    EXPECT_FALSE(IsShown("submit") || IsShown("options"));
    // Busy at 29 s and failed within the next 2 s: the time-out lies around 30 s.
    WaitFor("error", 2s);

    Submit();
    PressBack();
    EXPECT_FALSE(Reporter.IsOpened());
    // Runs past the time-out of the second request, whose late failure must not bring the closed
    // form back.
    Step(31s);
    EXPECT_FALSE(IsShown("bugReport"));
}

TEST_F(BugReports, AScreenshotIsAttachedAsAPng) {
    Open();
    Await(Reporter.findChild<BugReportForm*>()->TakeScreenshot());
    Tap("down");
    Submit();
    const auto png = QByteArray::fromBase64(QByteArray::fromStdString(LastReport()["screenshot"]));
    EXPECT_FALSE(QImage::fromData(png, "PNG").isNull());
}

TEST_F(BugReports, AChatMessageCountsAsSentOnlyWhenTheServiceTookIt) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {200, R"({"ok": true})", ": Message sent."},
        {200, R"({"ok": false})", ": Sending failed: "},
        {500, "busy", ": Sending failed: "},
    };
    SendToSlackUtilities chat;
    for (const auto& [status, body, outcome] : cases) {
        EngineLog.clear();
        Server.On(ChatPath, status, body);
        chat.SendMessage("hello", true);
        StepFrames(2);
        EXPECT_THAT(EngineLog, testing::ElementsAre(HasSubstr(outcome), HasSubstr(": Response message: " + body),
                                                    HasSubstr(": Response headers: ")));
        EXPECT_THAT(EngineLog, Not(Contains(HasSubstr("secret"))));
    }

    SetSetting("bugReports", "chatToken", "");
    chat.SendMessage("hello", true);
    StepFrames(2);
    EXPECT_EQ(Server.Requests(ChatPath).size(), std::size(cases));
}

TEST_F(BugReports, AWebhookGetsTheMessageUnchanged) {
    // The JSON goes out byte for byte, with the accented letter neither escaped nor
    // percent-encoded.
    Await(SlackClient::PostMessage(Server.Url("/hook"), R"({"text": "é"})"));
    const auto request = Server.Requests("/hook").at(0);
    EXPECT_EQ(request.Body, R"({"text": "é"})");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

} // namespace
} // namespace tavrin::cindra
