/*
 * Turns enumeration values into the texts that events carry, by using the number of a value as an
 * index into a table. TextAt does the bounds check and the lookup for four of the tables, and logs
 * and throws for a number outside them. AdsReason has its own lookup, as its numbers start at one
 * and an unknown one is tolerated. The tables are tied to the enumerations by position alone, so a
 * value inserted or moved there needs the same change here.
 */
#include "analytics/catalogue/analytic_parameters_constants.h"

#include "platform/core/logging/log_manager.h"

#include <array>
#include <span>

namespace tavrin::cindra::AnalyticParametersConstants {
namespace {

// Each table lists its enumeration's values in order.
constexpr std::array Modules{"firebase_analytics",
                             "firebase_crashlytics",
                             "firebase_cloudmessaging",
                             "firebase_remoteconfig",
                             "networking",
                             "remote_config",
                             "native_features",
                             "localization",
                             "advertising",
                             "data",
                             "marketing",
                             "privacy",
                             "google_ump"};
// The first entry belongs to the value 1, not 0: "level_complete" is 1 and "customization" is 15.
constexpr std::array AdMoments{"level_complete", "settings",        "new_game_start", "dailychallenge_start",
                               "windeck_start",  "game_restart",    "menu_closed",    "move_undo",
                               "game_resume",    "screen_reappear", "get_shuffle",    "get_helphint",
                               "init_app",       "auto_refresh",    "customization"};
// Counted from zero, unlike the table above: "init_app" is 0 here but 13 there.
constexpr std::array LoadReasons{"init_app",    "load_failed", "auto_refresh", "expired",  "show_failed",
                                 "show_finish", "closed",      "timeout",      "dismissed"};
constexpr std::array ShufflePlaces{"game_board", "confirmation"};
constexpr std::array TutorialPages{"how_to_play", "first_auto_hint"};

// Serves both the log and the exception, and the 0 in the braces refers to the first argument.
constexpr char NotExist[] = "Value {0} Not exist";

pelk::Logger Logger() {
    return pelk::LogManager::ForChannel("AnalyticConstans");
}

// The span lets one function take tables of different lengths. The returned view points at a
// string literal, so it stays valid for the whole run.
std::string_view TextAt(std::span<const char* const> texts, int value, std::string_view argument) {
    if (value >= 0 && value < std::ssize(texts))
        return texts[static_cast<std::size_t>(value)];
    // Logged before the throw, so the bad value is on record even if a caller swallows the
    // exception. For the number 20 and the argument "module" the exception reads "module: Value 20
    // Not exist".
    Logger().Error(NotExist, value);
    throw std::out_of_range(fmt::format("{}: {}", argument, fmt::format(NotExist, value)));
}

} // namespace

std::string_view GetModule(Module module) {
    return TextAt(Modules, static_cast<int>(module), "module");
}

std::string_view AdsReason(cindra::AdsReason reason) {
    const int value = static_cast<int>(reason);
    // Both ends are inclusive because the numbers start at one: 15 is accepted and reads index 14,
    // while 0 and 16 fall through to the warning.
    if (value >= 1 && value <= std::ssize(AdMoments))
        return AdMoments[static_cast<std::size_t>(value - 1)];
    Logger().Warning(NotExist, value);
    return {};
}

std::string_view AdsLoadReason(cindra::AdsLoadReason reason) {
    return TextAt(LoadReasons, static_cast<int>(reason), "reason");
}

std::string_view GetShuffleReason(ShuffleReason reason) {
    return TextAt(ShufflePlaces, static_cast<int>(reason), "reason");
}

std::string_view GetTutorialPageName(TutorialStep step) {
    return TextAt(TutorialPages, static_cast<int>(step), "reason");
}

} // namespace tavrin::cindra::AnalyticParametersConstants
