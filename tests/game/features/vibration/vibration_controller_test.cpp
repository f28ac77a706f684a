/*
 * Checks which moves and wins make the device vibrate. The controller passes its requests through
 * the manager to a local vibrator, which writes them to a journal, and Felt turns that journal
 * into a short string to compare.
 */
#include "game/core/records/options_game_data.h"
#include "game/features/vibration/vibration_controller.h"
#include "platform/core/vibration/vibration_manager.h"
#include "sdk/vibrator/local_vibrator.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

class Vibrating : public test::EngineTest {
public:
    Vibrating() { Manager.Init(); }

    /// An "L" for each long vibration so far, a point for each short one.
    std::string Felt() {
        std::string felt;
        for (const auto& entry : ReadJournal("vibrator"))
            felt += entry["call"] == "vibrate_default" ? 'L' : '.';
        return felt;
    }

    sdk::LocalVibrator Vibrator;
    pelk::VibrationManager Manager{Vibrator};
    OptionsGameData Options;
    VibrationController Controller{Options, Manager};
};

TEST_F(Vibrating, OnlyAFoundationMoveBuzzesAndNothingWithTheOptionOff) {
    // A move that is not to the foundation gives nothing, the next one gives the single point, and
    // after the toggle neither a move nor a win adds to it.
    Controller.HandleGameMove(false);
    Controller.HandleGameMove(true);
    Controller.VibrationToggle(false);
    Controller.HandleGameMove(true);
    Controller.StartWinVibration();
    Step(2s);
    EXPECT_EQ(Felt(), ".");
}

TEST_F(Vibrating, ASecondWinStartsThePatternAnew) {
    Controller.StartWinVibration();
    Step(1.3s);
    Controller.StartWinVibration();
    Step(25s);
    // The first pattern got as far as "L.." in 1.3 seconds. The second runs in full, and anything
    // left of the first would add marks to it.
    EXPECT_EQ(Felt(), "L..L" + std::string(100, '.'));
}

} // namespace
} // namespace tavrin::cindra
