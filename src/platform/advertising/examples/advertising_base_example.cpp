/*
 * Turns button presses on a test screen into calls to the ad manager and writes the manager's
 * events to an on-screen log. A press first goes through UsablePlacement, which finds the
 * placement chosen for that format and checks that the manager is ready and knows it. Results come
 * back through the connections made in Subscribe, which log them and refresh the lamps. Init must
 * succeed before the load and show buttons do anything but write a message. The network switches
 * and the debug flag take effect when a configuration is built, at Init or when the tester is
 * opened.
 */
#include "platform/advertising/examples/advertising_base_example.h"

#include "engine/text.h"
#include "platform/advertising/applovin/amazon_publishing_services_settings.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::pelk {
namespace {

/// By `AdvertisingFormat`.
constexpr std::array DebugAdUnits{"00000000000000000000000000000ad0", "00000000000000000000000000000ad1",
                                  "00000000000000000000000000000ad2"};

std::string Describe(const std::string& placement, const AdInfo& adInfo) {
    return ". Placement:" + placement + " adunit:" + adInfo.AdUnit;
}

} // namespace

AdvertisingBaseExample::AdvertisingBaseExample(AdvertisingConfig choices, IAdvertisingManager& advertisingManager)
    : m_Choices(std::move(choices)), m_Manager(advertisingManager) {
    // Connected here and not in Start, so that events that arrive before the screen opens are
    // logged too.
    Subscribe();
}

void AdvertisingBaseExample::Start() {
    // Sorts the placements into one list per format, in their given order. With banner A, rewarded
    // B and banner C, the banner list holds A and C, and index 1 in it means C. This must come
    // before the view is made, because QML sees the options as constant and isn't told of later
    // changes.
    for (const auto& placement : m_Choices.Placements)
        ListOf(placement.Format).Options << ToQString(placement.Id);
    // A lamp speaks for the chosen placement, so a new choice needs a new check.
    for (const auto& list : m_Lists)
        connect(&list, &AdvertisingExampleFormat::selectedChanged, this, &AdvertisingBaseExample::RefreshLamps);
    m_View = View(Layer::Screens, "Cindra.AdExamples/AdvertisingExampleScreen", this);
}

QStringList AdvertisingBaseExample::Networks() const {
    QStringList networks;
    std::ranges::transform(m_Choices.Networks, std::back_inserter(networks), ToQString);
    return networks;
}

// Takes effect at the next ChosenConfig. A manager that is already initialised isn't told.
void AdvertisingBaseExample::SetNetworkActive(const QString& networkId, bool active) {
    if (active)
        m_InactiveNetworks.erase(networkId.toStdString());
    else
        m_InactiveNetworks.insert(networkId.toStdString());
}

void AdvertisingBaseExample::Init() {
    if (m_Manager.Inited())
        return Write("Already inited");
    // A failure while building, dumping or applying the configuration ends up as a line on the
    // screen instead of leaving a method that QML calls.
    try {
        const auto config = ChosenConfig();
        AdvertisingTester::DumpSettings(config);
        m_Manager.Init(config);
    } catch (const std::exception& error) {
        Write(error.what());
    }
}

void AdvertisingBaseExample::ShowBanner() {
    if (const auto placement = UsablePlacement(AdvertisingFormat::Banner)) {
        // Noted before the load starts, so that a load that completes at once still finds it. A
        // second press replaces the placement noted by the first.
        m_BannerToShow = *placement;
        m_Manager.LoadBanner(*placement, BannerPosition::BottomCenter, BannerSize::ScreenWidthHeight50);
    }
}

void AdvertisingBaseExample::HideBanner() {
    if (const auto placement = UsablePlacement(AdvertisingFormat::Banner))
        m_Manager.HideBanner(*placement);
}

void AdvertisingBaseExample::DestroyBanner() {
    if (const auto placement = UsablePlacement(AdvertisingFormat::Banner)) {
        m_Manager.DestroyBanner(*placement);
        // Subscribe connects nothing that reports a destroyed banner, so the lamps are refreshed
        // by hand.
        RefreshLamps();
    }
}

void AdvertisingBaseExample::LoadInterstitial() {
    const auto placement = UsablePlacement(AdvertisingFormat::Interstitial);
    if (!placement)
        return;
    // Doesn't ask for a second ad while one is ready. ShowInterstitial makes the opposite check,
    // and the rewarded pair works the same way.
    if (m_Manager.IsAdvertisingExist(*placement))
        return Write("Advertising " + *placement + " already exist");
    m_Manager.LoadInterstitial(*placement);
}

void AdvertisingBaseExample::ShowInterstitial() {
    const auto placement = UsablePlacement(AdvertisingFormat::Interstitial);
    if (!placement)
        return;
    if (!m_Manager.IsAdvertisingExist(*placement))
        return Write("Advertising " + *placement + " no exist");
    m_Manager.ShowInterstitial(*placement);
    // The lamps otherwise change on a load or a new choice, so the effect of showing the ad has to
    // be asked for here.
    RefreshLamps();
}

void AdvertisingBaseExample::LoadRewarded() {
    const auto placement = UsablePlacement(AdvertisingFormat::Rewarded);
    if (!placement)
        return;
    if (m_Manager.IsAdvertisingExist(*placement))
        return Write("Advertising for placement: " + *placement + " already exist");
    m_Manager.LoadRewarded(*placement);
}

void AdvertisingBaseExample::ShowRewarded() {
    const auto placement = UsablePlacement(AdvertisingFormat::Rewarded);
    if (!placement)
        return;
    if (!m_Manager.IsAdvertisingExist(*placement))
        return Write("Advertising for placement: " + *placement + " no exist");
    m_Manager.ShowRewarded(*placement);
    RefreshLamps();
}

void AdvertisingBaseExample::ToggleTester() {
    m_ShowsTester = !m_ShowsTester;
    // The tester gets a snapshot, with debug ad units if that flag is set now. Later changes to
    // the flag reach it when it is closed and opened again. An empty list closes it.
    if (m_ShowsTester)
        m_Tester.SetPlacements(ChosenConfig().Placements, AmazonPublishingServicesSettings::LoadFromResources().SdkKey);
    else
        m_Tester.SetPlacements({});
}

AdvertisingConfig AdvertisingBaseExample::ChosenConfig() const {
    // Works on a copy, so that m_Choices keeps the full list and a network that is switched on
    // again comes back. With networks A and B and B inactive, the result holds A alone.
    auto config = m_Choices;
    std::erase_if(config.Networks, [this](const auto& network) { return m_InactiveNetworks.contains(network); });
    for (auto& placement : config.Placements)
        placement.AdUnit = GetAdUnit(placement);
    return config;
}

// The format's numeric value is the index into DebugAdUnits, so the array must follow the enum's
// order. A value past its end throws std::out_of_range.
std::string AdvertisingBaseExample::GetAdUnit(const AdvertisingPlacement& placement) const {
    return m_Debug ? DebugAdUnits.at(static_cast<std::size_t>(placement.Format)) : placement.AdUnit;
}

void AdvertisingBaseExample::Subscribe() {
    using From = IAdvertisingManager;

    // The connected lambdas outlive this function, so they hold their own copies of the text. The
    // two helpers are used just within this call, which is why logLoads may capture by reference.
    const auto log = [this](auto event, std::string what) {
        connect(&m_Manager, event, this, [this, what](const std::string& placement, const AdInfo& adInfo) {
            Write(what + Describe(placement, adInfo));
        });
    };
    const auto logLoads = [&](auto loaded, auto failed, std::string kind) {
        log(loaded, kind + " loaded");
        // Qt lets a slot take fewer arguments than the signal sends, so RefreshLamps needs no
        // parameters.
        connect(&m_Manager, loaded, this, &AdvertisingBaseExample::RefreshLamps);
        connect(&m_Manager, failed, this,
                [this, kind](const std::string& placement, const AdInfo& adInfo, const std::string& error) {
                    Write(kind + " load failed" + Describe(placement, adInfo) + " error:" + error);
                });
    };

    connect(&m_Manager, &From::OnInit, this, [this] { Write("Inited"); });
    logLoads(&From::OnBannerLoaded, &From::OnBannerLoadFailed, "Banner");
    logLoads(&From::OnInterstitialLoaded, &From::OnInterstitialLoadFailed, "Interstitial");
    logLoads(&From::OnRewardedLoaded, &From::OnRewardedLoadFailed, "Rewarded");
    log(&From::OnBannerClicked, "Banner clicked");
    log(&From::OnInterstitialShown, "Interstitial shown");
    log(&From::OnInterstitialDismissed, "Interstitial dismissed");
    log(&From::OnRewardedShown, "Rewarded shown");
    log(&From::OnRewardedClosed, "Rewarded closed");
    log(&From::OnRewardedConfirmed, "Rewarded confirmed");
    connect(&m_Manager, &From::OnAdvertisingImpressionTracked, this,
            [this](const std::string& placement, const AdInfo& adInfo, const std::string& jsonData) {
                Write("Track impression '" + jsonData + "'" + Describe(placement, adInfo));
            });
    // Qt runs slots in the order they were connected, so "Banner loaded" is logged before the
    // banner is shown.
    connect(&m_Manager, &From::OnBannerLoaded, this, [this](const std::string& placement) {
        // The exchange empties the note as it is read, so one press shows at most one load. After
        // A has been shown, a reload of A compares with an empty string and isn't shown by this
        // slot.
        if (std::exchange(m_BannerToShow, {}) == placement)
            m_Manager.ShowBanner(placement);
    });
}

// Asks the manager again for all the lists instead of relying on the event's arguments, so one
// slot serves loads of any format and changes of choice. Before Init it leaves the lamps alone and
// a line is written.
void AdvertisingBaseExample::RefreshLamps() {
    if (!CheckInited())
        return;
    for (auto& list : m_Lists) {
        list.IsLoaded = m_Manager.IsAdvertisingExist(list.Placement());
        emit list.loadedChanged();
    }
}

void AdvertisingBaseExample::Write(const std::string& line) {
    m_Logger.Information(line);
    // The newest line comes first.
    m_Lines.prepend(ToQString(line));
    emit changed();
}

// Gives the placement chosen for the format, or nothing once the reason has been written. Callers
// can therefore return without a message of their own. If X is chosen but the manager doesn't know
// it, the log says "Placement: X disabled".
std::optional<std::string> AdvertisingBaseExample::UsablePlacement(AdvertisingFormat format) {
    if (!CheckInited())
        return std::nullopt;
    const auto placement = ListOf(format).Placement();
    if (m_Manager.IsPlacementExist(placement))
        return placement;
    Write("Placement: " + placement + " disabled");
    return std::nullopt;
}

bool AdvertisingBaseExample::CheckInited() {
    if (!m_Manager.Inited())
        Write("Advertising manager no inited");
    return m_Manager.Inited();
}

} // namespace tavrin::pelk
