#pragma once

#include "game/core/records/save_data.h"

#include <QObject>

#include <boost/describe/class.hpp>

namespace tavrin::cindra {

/// What the game keeps about ads and the boosters they pay for.
class AdsData final : public QObject, public ISaveData {
    Q_OBJECT

public:
    int AvaliableHints = 0;
    int AvaliableShuffle = 0;
    bool FocusFromAds = false; ///< The app was left for an ad, the help desk or a link: no ad greets the return.
    bool IsFreeHints = true;   ///< The hints came from the daily income rather than from an ad.
    bool IsFreeShuffle = true;
    bool CanShowBanner = true; ///< Kept by the ad policy: down while the debug console is open, and once ads are off.
    bool NoAds = false;
    bool SkipGameReturnAd = true; ///< Never written, so set at every launch.

    std::vector<std::string> Save() const override;
    void Load(std::span<const std::string> lines) override;
    std::string_view Name() const override { return "AdsData"; }

signals:
    /// The text of the ad-moment table has changed.
    void AdsPointsUpdated();
};
BOOST_DESCRIBE_STRUCT(AdsData, (),
                      (AvaliableHints, AvaliableShuffle, FocusFromAds, IsFreeHints, IsFreeShuffle, CanShowBanner, NoAds,
                       SkipGameReturnAd))

} // namespace tavrin::cindra
