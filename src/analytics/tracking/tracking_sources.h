#pragma once

#include <string>

// What the analytics events report about the features above them. Each is asked anew for every event.
namespace tavrin::cindra {

/// The ad policy's share of the player's test split. A count raises when the ad-moment table lacks it.
class IAdsTrackingSource {
public:
    virtual ~IAdsTrackingSource() = default;

    virtual std::string GetAdsPointConfigId() const = 0;
    virtual std::string GetUndoRewardCount() const = 0;
    virtual std::string GetShuffleRewardCount() const = 0;
    virtual std::string GetHintRewardCount() const = 0;
};

class ILeagueTrackingSource {
public:
    virtual ~ILeagueTrackingSource() = default;

    /// The player's standing as JSON, or "null".
    virtual std::string GetAnalyticsData() const = 0;
    /// "1" when the last game gave the player's best rating, else "0".
    virtual std::string IsBeatScore() const = 0;
};

/// The names of the theme items in use, such as "background_4"; empty while there is none.
class IThemeTrackingSource {
public:
    virtual ~IThemeTrackingSource() = default;

    virtual std::string CurrentBackgroundName() const = 0;
    virtual std::string CurrentCardBackName() const = 0;
    virtual std::string CurrentCardFaceName() const = 0;
};

} // namespace tavrin::cindra
