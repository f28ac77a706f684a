/*
 * Gives the privacy playthroughs their common steps: opening the game, reaching the end of the
 * settings page, asking for the deletion and leaving through the notice that follows. The steps
 * build on each other, as each one taps or awaits what the one before has brought up.
 */
#pragma once

#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {

class PrivacyPlaythrough : public test::Playthrough {
protected:
    /// The entries of a stand-in's journal for one of its calls, with their keys in any order.
    std::vector<nlohmann::json> Calls(std::string_view journal, std::string_view call) {
        std::vector<nlohmann::json> calls;
        for (const auto& entry : ReadJournal(journal))
            if (entry["call"] == call)
                calls.emplace_back(entry);
        return calls;
    }

    void OpenGame() {
        LaunchToGame();
        Step(4s);
    }

    void OpenSettings() {
        Tap("hud/settings");
        WaitFor("settingsPage");
        ScrollTo("settingsPage/version");
    }

    void AskForDeletion() {
        Tap("scheduleDeletion");
        WaitFor("deleteInfo");
        Screenshot("delete_info");
        Tap("deleteInfo/first");
        WaitFor("deleteConfirmation");
        Screenshot("delete_confirmation");
        // The information page goes on with its first button, but the confirmation with its
        // second; tapping the first here would not ask for the deletion.
        Tap("deleteConfirmation/second");
    }

    void QuitFromTheNotice();
};

} // namespace tavrin::cindra
