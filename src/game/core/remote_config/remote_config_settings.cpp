/*
 * Loads the shipped texts as the starting settings, then lets SetSettings replace them with
 * fetched ones. Construction raises if a text is missing.
 */
#include "game/core/remote_config/remote_config_settings.h"

#include "game/core/remote_config/default_text.h"

namespace tavrin::cindra {

RemoteConfigSettings::RemoteConfigSettings() {
    DeckData = LoadDefaultText("Config/DeckData");
    ScoreData = LoadDefaultText("Config/ScoreData");
    AdsPoints = LoadDefaultText("Config/AdsPoints");
    UpdateConfig = LoadDefaultText("Config/UpdateConfig");
    CrossPromoConfig = CrossPromoConfig::Parse(LoadDefaultText("Config/CrossPromoConfig"));
}

void RemoteConfigSettings::SetSettings(RemoteConfigValues values, std::string_view crossPromoConfig) {
    // Assigns only the base part, so CrossPromoConfig survives until its own text has parsed.
    RemoteConfigValues::operator=(std::move(values));
    // Parse finishes before the assignment starts, so a raise leaves the old config whole.
    if (!crossPromoConfig.empty())
        CrossPromoConfig = CrossPromoConfig::Parse(crossPromoConfig);
}

} // namespace tavrin::cindra
