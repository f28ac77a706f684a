/*
 * Gives the game a remote config asking for at least version 99.0 and checks the offer that then
 * holds up the launch. An optional offer can be declined and leads on to the table, while a forced
 * one leaves only the store, after which the game quits.
 */
#include "engine/files.h"
#include "engine/lifecycle.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {
namespace {

class Updating : public test::Playthrough {
public:
    void LaunchOutdated(bool isForce) {
        const auto source = Paths().Config / "remote.json";
        const nlohmann::json update{{"minVersion", "99.0"}, {"isForce", isForce}};
        // The inner object is dumped first, so update_config holds a string of JSON. File and
        // setting must both exist before Launch.
        ReplaceFile(source, nlohmann::json{{"update_config", update.dump()}}.dump());
        SetSetting("firebase", "remoteConfigSource", source.string());
        Launch();
        WaitFor("updateOffer");
    }
};

TEST_F(Updating, AnOptionalUpdateCanBePutOff) {
    LaunchOutdated(false);
    Step(1s);
    Screenshot("update-optional");
    EXPECT_FALSE(IsShown("hud"));
    // The loading screen's logo and bar step back from under the offer.
    EXPECT_FALSE(IsShown("loadingBar"));

    Tap("updateOffer/second");
    WaitFor("hud");
    EXPECT_FALSE(IsShown("updateOffer"));
}

TEST_F(Updating, AForcedUpdateLeadsOnlyToTheStore) {
    LaunchOutdated(true);
    Step(1s);
    Screenshot("update-forced");
    // Neither the back key nor waiting gets past a forced offer.
    PressBack();
    Step(5s);
    EXPECT_FALSE(IsShown("updateOffer/second"));
    EXPECT_FALSE(IsShown("updateOffer/close"));
    EXPECT_FALSE(IsShown("hud"));

    Tap("updateOffer/first");
    EXPECT_THAT(OpenedUrls, testing::ElementsAre(testing::EndsWith("/details?id=com.tavrin.cindrasolitaire")));
    EXPECT_TRUE(Lifecycle::Instance().IsQuitting());
}

} // namespace
} // namespace tavrin::cindra
