/*
 * Plays the part of an ad network with house ads, writing calls to a journal and taking fill and
 * failure from the settings. `Load` and `Show` are coroutines that wait a turn before they answer,
 * so their signals come after the call that caused them. `m_Loaded` links the two halves: a load
 * puts the ad unit in, `ShowBanner` and `Show` require it, and `Show` also takes it out. It is
 * keyed by ad unit alone, so a unit loaded in one format counts as loaded for the others.
 */
#include "sdk/ad_network/local_ad_mediation.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "sdk/ad_network/house_ad.h"

#include <boost/describe/enum_to_string.hpp>

namespace tavrin::sdk {
namespace {

constexpr qreal TabletWidth = 600;
constexpr int NoFillCode = 204;

std::string FormatName(AdFormat format) {
    return boost::describe::enum_to_string(format, "");
}

bool Fills(AdFormat format) {
    return Settings::Instance().Get<bool>("ads", "fill" + FormatName(format));
}

// Built afresh from format and unit wherever an ad is needed. The same two inputs give the same
// ad, so load, show and click signals agree without the ad being stored.
MediatedAd HouseAdFor(AdFormat format, const std::string& adUnit) {
    return {.Format = format,
            .AdUnitIdentifier = adUnit,
            .NetworkName = "House",
            .CreativeIdentifier = "house-" + adUnit,
            .Revenue = format == AdFormat::Banner ? 0.0005 : 0.01,
            .RevenuePrecision = "estimated"};
}

} // namespace

void LocalAdMediation::SetVerboseLogging(bool enabled) {
    m_Journal.Append({{"call", "SetVerboseLogging"}, {"enabled", enabled}});
}

void LocalAdMediation::InitializeSdk() {
    m_Journal.Append({{"call", "InitializeSdk"}});
    Post(*this, [this] { emit OnSdkInitialized(); });
}

bool LocalAdMediation::IsTablet() const {
    // The limit itself counts as a tablet: a width of 600 does, 599 does not.
    return Display::Instance().Size().width() >= TabletWidth;
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    m_DoNotSell = doNotSell;
    m_Journal.Append({{"call", "SetDoNotSell"}, {"doNotSell", doNotSell}});
}

void LocalAdMediation::ShowMediationDebugger() {
    m_Debugger = View(Layer::Debug, "Cindra.AdNetwork/MediationDebugger", this);
}

void LocalAdMediation::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                              const std::string& value) {
    Record("SetLocalExtraParameter", adUnit, {{"key", key}, {"value", value}});
}

void LocalAdMediation::CreateBanner(const std::string& adUnit, AdViewPosition position) {
    // The position only goes into the journal, as the enumerator's number: BottomCenter is written
    // as 7, so reordering `AdViewPosition` changes the entries.
    Record("CreateBanner", adUnit, {{"position", position}});
    Load(HouseAdFor(AdFormat::Banner, adUnit));
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                               const std::string& value) {
    Record("SetBannerExtraParameter", adUnit, {{"key", key}, {"value", value}});
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnit, QColor color) {
    Record("SetBannerBackgroundColor", adUnit, {{"color", color.name(QColor::HexArgb).toStdString()}});
}

void LocalAdMediation::ShowBanner(const std::string& adUnit) {
    Record("ShowBanner", adUnit);
    // A unit that has not filled draws nothing, and the call is not remembered: the caller has to
    // show it again after `OnAdLoaded`.
    if (!m_Loaded.contains(adUnit))
        return;
    m_ShownBanner = adUnit;
    if (!m_Strip)
        m_Strip.emplace();
    // A banner that was hidden comes back as it was: made again, its frame would be a long one.
    if (m_Banner)
        m_Banner.SetVisible(true);
    else
        m_Banner = View(Layer::Banner, "Cindra.AdNetwork/HouseBanner", this);
    // `erase` returns 1 only for the first show after a load, so hiding and showing the banner
    // again pays nothing more.
    if (m_UnpaidBanners.erase(adUnit))
        Post(*this, [this, adUnit] { emit OnAdRevenuePaid(HouseAdFor(AdFormat::Banner, adUnit)); });
}

void LocalAdMediation::HideBanner(const std::string& adUnit) {
    Record("HideBanner", adUnit);
    // Hiding a unit other than the one shown last must not take down the banner on screen.
    if (adUnit != m_ShownBanner)
        return;
    m_Banner.SetVisible(false);
    m_Strip.reset();
}

void LocalAdMediation::DestroyBanner(const std::string& adUnit) {
    Record("DestroyBanner", adUnit);
    if (adUnit == m_ShownBanner) {
        m_Banner.Close();
        m_Strip.reset();
    }
    // From here `ShowBanner` ignores the unit until another load has filled it.
    m_Loaded.erase(adUnit);
}

void LocalAdMediation::LoadAd(AdFormat format, const std::string& adUnit) {
    Record("Load" + FormatName(format), adUnit);
    Load(HouseAdFor(format, adUnit));
}

void LocalAdMediation::ShowAd(AdFormat format, const std::string& adUnit) {
    Record("Show" + FormatName(format), adUnit);
    Show(HouseAdFor(format, adUnit));
}

QStringList LocalAdMediation::Report() const {
    const auto yesOrNo = [](bool value) { return value ? tr("yes") : tr("no"); };
    QStringList lines{tr("Network: House"), tr("Do not sell: %1").arg(yesOrNo(m_DoNotSell))};
    for (const auto format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        lines << tr("%1 fill: %2").arg(ToQString(FormatName(format)), yesOrNo(Fills(format)));
    for (const auto& adUnit : m_Loaded)
        lines << tr("Loaded: %1").arg(ToQString(adUnit));
    return lines;
}

void LocalAdMediation::ClickBanner() {
    emit OnAdClicked(HouseAdFor(AdFormat::Banner, m_ShownBanner));
}

Task<> LocalAdMediation::Load(MediatedAd ad) {
    co_await NextTurn();
    if (!Fills(ad.Format)) {
        emit OnAdLoadFailed(ad.Format, ad.AdUnitIdentifier, {NoFillCode, "No fill"});
        co_return;
    }
    // The sets are updated before the signals go out, so a handler of `OnAdLoaded` can call
    // `ShowBanner` at once and find the unit loaded.
    m_Loaded.insert(ad.AdUnitIdentifier);
    if (ad.Format == AdFormat::Banner)
        m_UnpaidBanners.insert(ad.AdUnitIdentifier);
    emit changed();
    emit OnAdLoaded(ad);
}

// `ad` is a copy held by the coroutine, so it lasts through the waits and the click handler can
// refer to it for as long as the card exists.
Task<> LocalAdMediation::Show(MediatedAd ad) {
    // The load is used up before the wait. Of two shows in a row for one load, the second finds
    // nothing and fails; a show refused for another reason has spent its load too.
    const bool wasLoaded = m_Loaded.erase(ad.AdUnitIdentifier) > 0;
    co_await NextTurn();
    if (!wasLoaded || m_IsShowing || Settings::Instance().Get<bool>("ads", "failDisplay")) {
        emit OnAdDisplayFailed(ad, {.Message = "The ad could not be displayed"});
        co_return;
    }

    const bool isRewarded = ad.Format == AdFormat::Rewarded;
    // The counter goes up only for ads that get a card, and the first card receives 0.
    auto card = std::make_unique<HouseAd>(isRewarded, m_AdsShown++);
    connect(card.get(), &HouseAd::OnClicked, this, [this, &ad] { emit OnAdClicked(ad); });
    m_IsShowing = true;
    emit OnAdDisplayed(ad);
    emit OnAdRevenuePaid(ad);

    co_await WaitForSignal(card.get(), &HouseAd::OnClosed);
    co_await NextTurn(); // Out of the card's own handler.
    // Has to be read before the card is destroyed on the next line. Interstitials earn nothing,
    // however long they were watched.
    const bool earnsReward = isRewarded && card->WasWatched();
    card.reset();
    m_IsShowing = false;
    if (earnsReward)
        emit OnAdReceivedReward(ad, "reward", 1);
    emit OnAdHidden(ad);
}

void LocalAdMediation::Record(std::string_view call, const std::string& adUnit, nlohmann::ordered_json details) const {
    // Call and unit come first, then the details in their own order. `update` accepts only a JSON
    // object, which is why the default for `details` is an empty object and not null.
    nlohmann::ordered_json entry{{"call", call}, {"adUnit", adUnit}};
    entry.update(details);
    m_Journal.Append(entry);
}

} // namespace tavrin::sdk
