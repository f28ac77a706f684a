/*
 * Steps through a list of placements and sends load and show calls for the current one to the ad
 * manager. SetPlacements must supply a list first, and it opens the overlay if that list isn't
 * empty. The index of the current placement is shared by the labels and the actions, and NextPlace
 * moves it on. The manager is addressed by placement id; the ad unit is there to be displayed and
 * logged.
 */
#include "platform/advertising/examples/advertising_tester.h"

#include "engine/text.h"
#include "platform/advertising/advertising_constants.h"
#include "platform/advertising/i_advertising_manager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace tavrin::pelk {
namespace {

// The second argument is returned for a value that has no described name, so the result is never
// null and can go straight to the formatter.
const char* NameOfFormat(AdvertisingFormat format) {
    return boost::describe::enum_to_string(format, "");
}

} // namespace

void AdvertisingTester::SetPlacements(std::vector<AdvertisingPlacement> placements, std::string_view sdkKey) {
    // Closed first, so that the old overlay doesn't read the list while it is being replaced.
    m_View.Close();
    m_Placements = std::move(placements);
    // The old index may lie past the end of the new list, for example 4 when the new list has two
    // entries.
    m_CurrentPlacement = 0;
    // Just the masked form is stored, so the labels can't show the full key.
    m_MaskedSdkKey = MaskKey(sdkKey);
    if (!m_Placements.empty())
        m_View = View(Layer::Popups, "Cindra.AdExamples/TesterOverlay", this);
}

QStringList AdvertisingTester::Labels() const {
    // With an empty list even index 0 is out of range, and the access below isn't checked.
    if (m_Placements.empty())
        return {};
    const auto& current = m_Placements[m_CurrentPlacement];
    return {
        ToQString("SdkKey: " + m_MaskedSdkKey),
        ToQString(fmt::format("placement: {} - {} - {}", m_CurrentPlacement, current.Id, NameOfFormat(current.Format))),
        ToQString("adUnit : " + current.AdUnit)};
}

// Anything that is neither a banner nor an interstitial is loaded as rewarded; PlayCurrent makes
// the same choice.
void AdvertisingTester::PreloadCurrent() {
    const auto& current = CheckedCurrent();
    if (current.Format == AdvertisingFormat::Banner)
        m_Manager.LoadBanner(current.Id, BannerPosition::TopCenter, BannerSize::Width320Height50);
    else if (current.Format == AdvertisingFormat::Interstitial)
        m_Manager.LoadInterstitial(current.Id);
    else
        m_Manager.LoadRewarded(current.Id);
}

// Sends the show call and no load, which is left to PreloadCurrent.
void AdvertisingTester::PlayCurrent() {
    const auto& current = CheckedCurrent();
    if (current.Format == AdvertisingFormat::Banner)
        m_Manager.ShowBanner(current.Id);
    else if (current.Format == AdvertisingFormat::Interstitial)
        m_Manager.ShowInterstitial(current.Id);
    else
        m_Manager.ShowRewarded(current.Id);
}

void AdvertisingTester::NextPlace() {
    // A banner would otherwise stay up while the next placement is tried. On an empty list at()
    // throws, so the remainder below is never taken with a size of zero.
    if (const auto& current = m_Placements.at(m_CurrentPlacement); current.Format == AdvertisingFormat::Banner)
        m_Manager.DestroyBanner(current.Id);
    // Wraps at the end: with three placements the index goes 0, 1, 2 and then 0 again.
    m_CurrentPlacement = (m_CurrentPlacement + 1) % m_Placements.size();
    emit changed();
}

void AdvertisingTester::ShowMediationDebugger() {
    m_Manager.ShowSDKsDebugger();
}

void AdvertisingTester::DumpSettings(const AdvertisingConfig& config) {
    std::string text = "Networks:";
    for (const auto& network : config.Networks)
        text += "\n  " + network;
    text += "\nPlacements:";
    for (const auto& placement : config.Placements)
        text += fmt::format("\n  id:{}, format:{}, adUnit{}, fallbackAdUnit{}", placement.Id,
                            NameOfFormat(placement.Format), placement.AdUnit, placement.FallbackPlacementId);
    // The text is passed as an argument and not as the format, so a percent sign in an id is
    // printed as it is.
    qInfo("[ADS] configuration:\n%s", text.c_str());
}

// An empty ad unit is logged but doesn't stop the call, and the placement is still returned. The
// reference points into m_Placements and holds until SetPlacements replaces the list.
const AdvertisingPlacement& AdvertisingTester::CheckedCurrent() const {
    const auto& current = m_Placements.at(m_CurrentPlacement);
    if (current.AdUnit.empty())
        qInfo("[ADS] no ad unit for placement: id=%s", current.Id.c_str());
    return current;
}

} // namespace tavrin::pelk
