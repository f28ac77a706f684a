#pragma once

#include "diagnostics/chat/send_to_slack_utilities.h"

namespace tavrin::cindra {

class BugReportForm;
class DebugConsole;

/// Opens the bug report form, of which there is one at most.
class BugReporter : public QObject {
public:
    explicit BugReporter(DebugConsole& console) : m_Console(console) {}

    /// A form that no tester has asked for sends the log's errors at once.
    void Show(bool isUserActivation);
    void Hide();
    bool IsOpened() const { return m_Form != nullptr; }

private:
    DebugConsole& m_Console;
    SendToSlackUtilities m_Chat;
    BugReportForm* m_Form = nullptr;
};

} // namespace tavrin::cindra
