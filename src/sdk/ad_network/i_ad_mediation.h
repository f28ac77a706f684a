/*
 * Contract between an application and an ad-mediation SDK: plain calls go in and the outcomes come
 * back as Qt signals, so a caller connects before it asks for anything. Only `IsTablet` answers
 * directly. Interstitial and rewarded ads go through `LoadAd` and then `ShowAd`, while a banner is
 * created once, then shown and hidden until it is destroyed. `MediatedAd` describes the ad a
 * signal is about, and `MediationError` says why one failed.
 */
#pragma once

#include <QColor>
#include <QObject>

#include <boost/describe/enum.hpp>

#include <string>

namespace tavrin::sdk {

enum class AdFormat { Banner, MRec, Rewarded, Interstitial };
// Makes the enumerator names available at run time. `LocalAdMediation` builds settings keys and
// journal entries from them: Interstitial is looked up as "fillInterstitial", so renaming an
// enumerator changes both.
BOOST_DESCRIBE_ENUM(AdFormat, Banner, MRec, Rewarded, Interstitial)

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

struct MediatedAd {
    AdFormat Format = AdFormat::Banner;
    std::string AdUnitIdentifier;
    std::string NetworkName{};
    std::string CreativeIdentifier{};
    double Revenue = 0;
    std::string RevenuePrecision{};
    std::int64_t LatencyMillis = 0;
};

// `Code` stays -1 when only a message is given, as `LocalAdMediation` does for a failed display;
// its no-fill error sets 204.
struct MediationError {
    int Code = -1;
    std::string Message;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage{};
    std::int64_t LatencyMillis = 0;
};

/// The ad-mediation SDK.
class IAdMediation : public QObject {
    Q_OBJECT

public:
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsTablet() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Goes with the unit's next load.
    virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                        const std::string& value) = 0;

    /// The banner loads by itself, and stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, QColor color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    /// For interstitial and rewarded ads.
    virtual void LoadAd(AdFormat format, const std::string& adUnit) = 0;
    /// Ends with exactly one `OnAdHidden` or `OnAdDisplayFailed`.
    virtual void ShowAd(AdFormat format, const std::string& adUnit) = 0;

signals:
    void OnSdkInitialized();
    void OnAdLoaded(const sdk::MediatedAd& ad);
    void OnAdLoadFailed(sdk::AdFormat format, const std::string& adUnit, const sdk::MediationError& error);
    void OnAdDisplayed(const sdk::MediatedAd& ad);
    void OnAdDisplayFailed(const sdk::MediatedAd& ad, const sdk::MediationError& error);
    void OnAdClicked(const sdk::MediatedAd& ad);
    void OnAdRevenuePaid(const sdk::MediatedAd& ad);
    // `LocalAdMediation` emits this before the same ad's `OnAdHidden`, so a handler of the latter
    // already knows about the reward.
    void OnAdReceivedReward(const sdk::MediatedAd& ad, const std::string& label, int amount);
    void OnAdHidden(const sdk::MediatedAd& ad);
};

} // namespace tavrin::sdk
