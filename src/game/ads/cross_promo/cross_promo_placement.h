#pragma once

#include "engine/view.h"
#include "platform/core/logging/log_manager.h"

#include <QQmlEngine>

namespace tavrin::cindra {

class CrossPromoButton;
class CrossPromoTemplateTable;
class ICrossPromoPlacementsManager;
struct RemoteConfigSettings;

enum class CrossPromoPlacementType { InApp, Banner };

/// A spot for our own creatives. It picks one of those that the configuration lists under its id.
class CrossPromoPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown MEMBER m_IsShown NOTIFY changed)
    Q_PROPERTY(QQuickItem* spawnContainer MEMBER m_SpawnContainer)

public:
    CrossPromoPlacement(std::string id, const CrossPromoTemplateTable& table, ICrossPromoPlacementsManager& manager,
                        const RemoteConfigSettings& remoteSettings);
    ~CrossPromoPlacement() override;

    const std::string& ID() const { return m_Id; }
    /// The id of the loaded variation; empty when there is none.
    std::string UnitID() const;
    virtual CrossPromoPlacementType Type() const { return CrossPromoPlacementType::InApp; }

    /// Activates the spot inside a column of some screen, which loads a creative afresh.
    void ActivateIn(QQuickItem& column);
    void Deactivate();

    /// Raises the loaded or the failed event before it returns. A spot that has failed stays inactive for good.
    void LoadCrossPromo();
    void UnloadCrossPromo();
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

signals:
    void changed();

    /// The creative is ready, and hidden.
    void OnCrossPromoLoaded(cindra::CrossPromoPlacement* placement);
    void OnCrossPromoLoadFailed(cindra::CrossPromoPlacement* placement, const std::string& error);
    /// After its link was opened.
    void OnCrossPromoClicked(cindra::CrossPromoPlacement* placement);

protected:
    /// `view` names the item that creatives fill as its model's `spawnContainer`.
    void Activate(View view);
    virtual void HandleShownChanged(bool /*shown*/) {}

private:
    void SetShown(bool shown);

    pelk::Logger m_Logger = pelk::LogManager::ForContext<CrossPromoPlacement>();
    std::string m_Id;
    const CrossPromoTemplateTable& m_Config;
    ICrossPromoPlacementsManager& m_Manager;
    const RemoteConfigSettings& m_RemoteSettings;
    bool m_IsActive = false;
    bool m_HasFailed = false;
    bool m_IsShown = false;
    QQuickItem* m_SpawnContainer = nullptr;
    View m_View;
    std::unique_ptr<CrossPromoButton> m_Button; ///< Lies inside the view, so it goes first.
};

} // namespace tavrin::cindra
