#pragma once

#include "engine/task.h"
#include "engine/view.h"
#include "sdk/ad_network/banner_strip.h"
#include "sdk/ad_network/i_ad_mediation.h"
#include "sdk/journal/journal.h"

#include <QQmlEngine>

#include <set>

namespace tavrin::sdk {

/// Serves house ads, online or not, unless the settings of the section "ads" say otherwise. It draws one banner at a
/// time, always in the display's banner strip. Its journal is "ads".
class LocalAdMediation : public IAdMediation {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(QStringList report READ Report NOTIFY changed)

public:
    void SetVerboseLogging(bool enabled) override;
    void InitializeSdk() override;
    bool IsTablet() const override;
    void SetDoNotSell(bool doNotSell) override;
    void ShowMediationDebugger() override;
    void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;

    void CreateBanner(const std::string& adUnit, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnit, QColor color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

    void LoadAd(AdFormat format, const std::string& adUnit) override;
    void ShowAd(AdFormat format, const std::string& adUnit) override;

    /// The lines of the debugger's page.
    QStringList Report() const;
    Q_INVOKABLE void CloseDebugger() { m_Debugger.Close(); }
    Q_INVOKABLE void ClickBanner();

signals:
    void changed();

private:
    Task<> Load(MediatedAd ad);
    Task<> Show(MediatedAd ad);
    void Record(std::string_view call, const std::string& adUnit,
                nlohmann::ordered_json details = nlohmann::ordered_json::object()) const;

    Journal m_Journal{"ads"};
    bool m_DoNotSell = false;
    bool m_IsShowing = false;
    int m_AdsShown = 0;
    std::set<std::string> m_Loaded;
    std::set<std::string> m_UnpaidBanners; ///< A banner earns once for each load, when it is first seen.
    std::string m_ShownBanner;
    std::optional<BannerStrip> m_Strip;
    View m_Banner;
    View m_Debugger;
};

} // namespace tavrin::sdk
