/*
 * Holds the value type for earned revenue, with an enum described to Boost so that code can list
 * its members and their names.
 */
#pragma once

#include <QDateTime>

#include <boost/describe/enum.hpp>

namespace tavrin::pelk {

enum class AdType { Banner, MRec, Rewarded, Interstitial };
BOOST_DESCRIBE_ENUM(AdType, Banner, MRec, Rewarded, Interstitial)

/// The payment for one impression.
struct AdUnitRevenueEarnedEventData {
    pelk::AdType AdType = pelk::AdType::Banner;
    double Revenue = 0;
    QDateTime Date;
};

} // namespace tavrin::pelk
