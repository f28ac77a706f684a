/*
 * Declares the object behind the ad test screen: QML reads its properties and calls its invokable
 * methods, and they act on the ad manager. Each ad format has a list with a chosen entry and a
 * lamp, and the log lines and debug flag share one change signal. Choices made on the screen stay
 * here until a configuration is built from them.
 */
#pragma once

#include "engine/component.h"
#include "engine/view.h"
#include "platform/advertising/advertising_config.h"
#include "platform/advertising/examples/advertising_example_format.h"
#include "platform/advertising/examples/advertising_tester.h"
#include "platform/core/logging/log_manager.h"

#include <set>

namespace tavrin::pelk {

/// A screen that drives the ad manager by hand and logs each of its events.
class AdvertisingBaseExample : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene makes it")
    Q_PROPERTY(QStringList networks READ Networks CONSTANT)
    Q_PROPERTY(bool debug MEMBER m_Debug NOTIFY changed)
    Q_PROPERTY(QStringList lines MEMBER m_Lines NOTIFY changed)
    Q_PROPERTY(tavrin::pelk::AdvertisingExampleFormat* banner READ Banner CONSTANT)
    Q_PROPERTY(tavrin::pelk::AdvertisingExampleFormat* interstitial READ Interstitial CONSTANT)
    Q_PROPERTY(tavrin::pelk::AdvertisingExampleFormat* rewarded READ Rewarded CONSTANT)

public:
    /// `choices` holds the networks and placements that the screen offers.
    AdvertisingBaseExample(AdvertisingConfig choices, IAdvertisingManager& advertisingManager);

    void Start() override;

    QStringList Networks() const;
    // The pointer leads to an element of m_Lists, so it stays valid as long as this object, and
    // the receiver must not delete it. The other two lists are handed out in the same way.
    AdvertisingExampleFormat* Banner() { return &ListOf(AdvertisingFormat::Banner); }
    AdvertisingExampleFormat* Interstitial() { return &ListOf(AdvertisingFormat::Interstitial); }
    AdvertisingExampleFormat* Rewarded() { return &ListOf(AdvertisingFormat::Rewarded); }

    Q_INVOKABLE void SetNetworkActive(const QString& networkId, bool active);
    // Does nothing but write a line when the manager is already initialised.
    Q_INVOKABLE void Init();
    /// Loads it; it is shown as it arrives.
    Q_INVOKABLE void ShowBanner();
    Q_INVOKABLE void HideBanner();
    Q_INVOKABLE void DestroyBanner();
    Q_INVOKABLE void LoadInterstitial();
    Q_INVOKABLE void ShowInterstitial();
    Q_INVOKABLE void LoadRewarded();
    Q_INVOKABLE void ShowRewarded();
    Q_INVOKABLE void ToggleTester();

signals:
    void changed();

private:
    // The index isn't checked, so the format's numeric value must be 0, 1 or 2 to fit m_Lists.
    AdvertisingExampleFormat& ListOf(AdvertisingFormat format) { return m_Lists[static_cast<std::size_t>(format)]; }
    AdvertisingConfig ChosenConfig() const;
    std::string GetAdUnit(const AdvertisingPlacement& placement) const;
    void Subscribe();
    void RefreshLamps();
    void Write(const std::string& line);

    // Each writes why it answers none or false.
    std::optional<std::string> UsablePlacement(AdvertisingFormat format);
    bool CheckInited();

    Logger m_Logger = LogManager::ForChannel("Advertising.Example");
    // The full offer, not narrowed by the switches. ChosenConfig derives the narrowed copy.
    AdvertisingConfig m_Choices;
    IAdvertisingManager& m_Manager;
    std::array<AdvertisingExampleFormat, 3> m_Lists;
    // Holds the networks that are switched off, so the empty set at the start means that all are
    // on.
    std::set<std::string> m_InactiveNetworks;
    bool m_Debug = false;
    bool m_ShowsTester = false;
    // The placement whose banner is to be shown when it loads; empty when none is awaited.
    std::string m_BannerToShow;
    QStringList m_Lines;
    // Its initialiser uses m_Manager, so it must be declared after that reference.
    AdvertisingTester m_Tester{m_Manager};
    // Declared last and so destroyed first, while the lists and lines that the screen reads still
    // exist.
    View m_View;
};

} // namespace tavrin::pelk
