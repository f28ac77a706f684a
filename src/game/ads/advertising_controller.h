#pragma once

#include "analytics/tracking/tracking_sources.h"
#include "engine/task.h"
#include "game/core/ports/i_ads_policy.h"
#include "platform/core/logging/log_manager.h"

#include <QObject>

#include <map>

namespace tavrin::sdk {
class IRemoteConfig;
}

namespace tavrin::pelk {
struct AdInfo;
class IAdvertisingManager;
class IMarketingManager;
} // namespace tavrin::pelk

namespace tavrin::cindra {

class AdsData;
struct AdsPointsWrapper;
struct CrossPromoPointVariation;
struct GameUserData;
class IExecuter;
class ISoundManager;
class ITrackingManager;
struct RemoteConfigSettings;

/// The game's ad policy. It looks each moment up in its table, keeps the three kinds of ad loaded, hands out rewards
/// and reports every step. Each concern has a source file of its own.
class AdvertisingController : public QObject, public IAdsPolicy, public IAdsTrackingSource {
    Q_OBJECT

public:
    static constexpr char BannerPlacement[] = "banner";
    static constexpr char InterstitialPlacement[] = "interstitial";
    static constexpr char RewardedPlacement[] = "rewarded";

    AdvertisingController(pelk::IAdvertisingManager& manager, ITrackingManager& tracking, IExecuter& executer,
                          AdsData& adsData, GameUserData& userData, ISoundManager& sound,
                          pelk::IMarketingManager& marketing, RemoteConfigSettings& remoteSettings,
                          const sdk::IRemoteConfig& remoteConfig);

    /// The cool-downs are those of the table, whatever time-out is given here.
    void Start(int adsTimeoutInterstitial) override;
    void TryShowAdsPoint(AdsReason reason, AdsCallbacks callbacks = {}) override;

    bool IsInterstitialReady() const;
    bool IsRewardReady() const;

    // The banner
    bool CanShowBanner() const;
    void ShowBanner() override;
    void HideBanner();
    /// The ads-off reward has been won: the banner goes for good, and the table for players without ads holds.
    void SwitchAdsOff();

    // The table of moments
    void LoadAdsPoints() override;
    /// Takes the remote table for players with or without ads. It comes into force at once if ads have started.
    void LoadNewAdsPoints(bool noAds);
    const AdsPoint* GetAdsPoint(AdsReason reason) const override;
    std::string GetAdsPointConfigId() const override { return m_ConfigId; }
    std::string GetUndoRewardCount() const override { return m_AdsPoints.at(AdsReason::MoveUndo).Compare.at(0); }
    std::string GetShuffleRewardCount() const override { return m_AdsPoints.at(AdsReason::GetShuffle).Reward.at(0); }
    std::string GetHintRewardCount() const override { return m_AdsPoints.at(AdsReason::GetHelpHint).Reward.at(0); }

    // For the debug options. While ads are not enabled, every show is simulated.
    bool IsAdsEnabled() const override { return m_AdsEnabled; }
    void SetAdsEnabled(bool enabled);
    void LoadInterstitial(AdsLoadReason reason);
    void LoadRewarded(AdsLoadReason reason);
    void CheatLoadReward();
    void ShowDebug();
    /// Keeps the banner away while the debug console is open.
    void HandleConsoleVisibility(bool visible);

signals:
    void OnAdsEnabled(bool enabled);

private:
    using RewardHandler = decltype(AdsCallbacks::OnRewarded);

    /// What is reported about one kind of ad, and how its loading fares.
    struct AdKind {
        AdsReason Reason{};
        AdsLoadReason LoadReason = AdsLoadReason::Init;
        int FailAttempts = 0;
        Task<> Reload;
    };

    // advertising_controller.cpp
    void PrepareAds();
    void ReloadLater(AdKind& kind, Action load);
    Task<> RunAfter(std::chrono::seconds wait, Action load);
    void CountWatchedAd();
    void LogImpression(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& jsonData);

    // advertising_controller_moments.cpp
    void ShowAdsPoint(const AdsPoint& point, const Action& onFailed, const Action& onShown, RewardHandler onRewarded);
    bool CheckCanShowInterstitial(const AdsPoint& point) const;
    bool CheckCanShowRewarded() const;
    bool CheckRewardedTimeout() const;
    bool IsRewardedLoaded() const;
    void ShowInterstitials(const AdsPoint& point, const Action& onFailed);
    void ShowRewarded(AdsReason reason, const Action& onFailed, Action success);
    void RunInterstitialClosed();
    void ConfirmReward();

    // advertising_controller_full_screen.cpp
    void SubscribeToInterstitials();
    void SubscribeToRewardedAds();
    void HandleInterstitialLoaded();
    void HandleInterstitialLoadFailed(const std::string& error);
    void HandleInterstitialShown();
    void HandleInterstitialShowFailed();
    void HandleInterstitialDismissed();
    void HandleRewardedLoaded();
    void HandleRewardedLoadFailed(const std::string& error);
    void HandleRewardedShown();
    void HandleRewardedShowFailed();
    void HandleRewardedConfirmed();
    void HandleRewardedClosed();

    // advertising_controller_banner.cpp
    void AllowBanner(bool allowed);
    void SubscribeToBanners();
    void RequestBanner();
    void LoadBanner();
    std::optional<CrossPromoPointVariation> FindCreative(const std::string& placement, const std::string& unit) const;
    AdsType BannerKind(const std::string& placement, const std::string& unit) const;
    void HandleBannerLoaded(const std::string& placement, const pelk::AdInfo& adInfo);
    void HandleBannerLoadFailed(const std::string& placement, const pelk::AdInfo& adInfo, const std::string& error);
    void HandleBannerClicked(const std::string& placement, const pelk::AdInfo& adInfo);

    // advertising_controller_table.cpp
    static std::map<AdsReason, AdsPoint> DefaultAdsPoints();
    void SetAdsPoints(const AdsPointsWrapper& wrapper);
    Task<> SaveAdsPoints(std::string json);

    pelk::Logger m_Logger = pelk::LogManager::ForChannel("Ads");
    pelk::IAdvertisingManager& m_Manager;
    ITrackingManager& m_Tracking;
    IExecuter& m_Executer;
    AdsData& m_AdsData;
    GameUserData& m_UserData;
    ISoundManager& m_Sound;
    pelk::IMarketingManager& m_Marketing;
    RemoteConfigSettings& m_RemoteSettings;
    const sdk::IRemoteConfig& m_RemoteConfig;

    std::map<AdsReason, AdsPoint> m_AdsPoints = DefaultAdsPoints();
    std::string m_ConfigId;
    bool m_AdsEnabled = true;

    AdKind m_Banner, m_Interstitial, m_Rewarded;
    std::string m_BannerUnitId; ///< An ad unit, or the id of a cross-promotion creative.
    Action m_OnInterstitialClosed;
    Action m_OnRewardedShown; ///< Hands out the reward of the ad on screen.
    bool m_RewardConfirm = false;
};

} // namespace tavrin::cindra
