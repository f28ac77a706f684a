/*
 * Keeps at most one form: showing again while it is open changes just its activation flag.
 */
#include "diagnostics/bug_report/bug_reporter.h"

#include "diagnostics/bug_report/bug_report_form.h"

namespace tavrin::cindra {

void BugReporter::Show(bool isUserActivation) {
    if (m_Form) {
        m_Form->IsUserActivation = isUserActivation;
        return;
    }
    m_Form = new BugReportForm(m_Console, m_Chat, isUserActivation, this);
    // Connected before Start, which may submit at once. The pointer is cleared first, so IsOpened
    // turns false immediately, while deleteLater lets the form finish the code that emitted the
    // signal.
    connect(m_Form, &BugReportForm::OnClosed, this, [this] { std::exchange(m_Form, nullptr)->deleteLater(); });
    m_Form->Start();
}

void BugReporter::Hide() {
    if (m_Form)
        m_Form->Close();
}

} // namespace tavrin::cindra
