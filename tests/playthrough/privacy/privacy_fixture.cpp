/*
 * Plays the last step of an account deletion: the back button does not dismiss the notice, its
 * first button quits the game, and the data folder ends up empty.
 */
#include "playthrough/privacy/privacy_fixture.h"

#include "engine/lifecycle.h"

namespace tavrin::cindra {

void PrivacyPlaythrough::QuitFromTheNotice() {
    WaitFor("accountDeleted");
    PressBack();
    Step(1s);
    EXPECT_FALSE(IsShown("accountDeleted/close"));
    EXPECT_FALSE(Lifecycle::Instance().IsQuitting());

    Tap("accountDeleted/first");
    EXPECT_TRUE(Lifecycle::Instance().IsQuitting());
    // The folder is looked at only after the shutdown, so that a file written while closing is
    // found too.
    Close();
    for (const auto& entry : std::filesystem::directory_iterator(Paths().Data))
        ADD_FAILURE() << "Left behind: " << entry.path();
}

} // namespace tavrin::cindra
