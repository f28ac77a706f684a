/*
 * Shows the build's version on the console and opens the bug report, needing nothing from the game
 * scene.
 */
#pragma once

#include "diagnostics/bug_report/bug_reporter.h"
#include "diagnostics/console/option_container.h"
#include "diagnostics/console/system_report.h"
#include "engine/app_info.h"

namespace tavrin::cindra {

class SystemCheats : public OptionContainer {
public:
    explicit SystemCheats(BugReporter& reporter) : OptionContainer("SystemCheats") {
        // Version "1.2" with build "34" would read "1.2_34".
        AddText("Version", [] { return app_info::Version() + '_' + BuildNumber(); });
        AddAction("SendReport", [&reporter] { reporter.Show(true); });
    }
};

} // namespace tavrin::cindra
