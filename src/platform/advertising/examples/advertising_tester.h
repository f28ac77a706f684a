#pragma once

#include "engine/view.h"
#include "platform/advertising/advertising_config.h"

#include <QQmlEngine>

namespace tavrin::pelk {

class IAdvertisingManager;

/// An overlay that steps through placements and loads or plays each by hand. Without placements it draws nothing.
class AdvertisingTester : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene makes it")
    Q_PROPERTY(QStringList labels READ Labels NOTIFY changed)

public:
    explicit AdvertisingTester(IAdvertisingManager& advertisingManager) : m_Manager(advertisingManager) {}

    /// Starts again at the first placement. The key is drawn masked.
    void SetPlacements(std::vector<AdvertisingPlacement> placements, std::string_view sdkKey = {});
    QStringList Labels() const;

    Q_INVOKABLE void PreloadCurrent();
    Q_INVOKABLE void PlayCurrent();
    Q_INVOKABLE void NextPlace();
    Q_INVOKABLE void ShowMediationDebugger();

    static void DumpSettings(const AdvertisingConfig& config);

signals:
    void changed();

private:
    const AdvertisingPlacement& CheckedCurrent() const;

    IAdvertisingManager& m_Manager;
    std::vector<AdvertisingPlacement> m_Placements;
    std::size_t m_CurrentPlacement = 0;
    std::string m_MaskedSdkKey;
    View m_View;
};

} // namespace tavrin::pelk
