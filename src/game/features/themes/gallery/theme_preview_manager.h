#pragma once

#include "game/features/themes/gallery/customization_popup.h"

namespace tavrin::cindra {

class IAdsPolicy;
class MenuController;
class SettingsController;
class SolitaireUiController;

/// The themes screen. An unlocked pick goes onto the table at once; a locked one stays in the preview until its video
/// has been watched.
class ThemePreviewManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QList<QObject*> tabs READ Tabs CONSTANT)
    Q_PROPERTY(QUrl background READ Background NOTIFY changed)
    Q_PROPERTY(QUrl video READ Video NOTIFY changed)
    Q_PROPERTY(QUrl cardBack READ CardBack NOTIFY changed)
    Q_PROPERTY(QList<QUrl> cardFaces MEMBER m_CardFaces NOTIFY changed)
    Q_PROPERTY(bool locked READ IfAnySelectedCustomizationAreLocked NOTIFY changed)

public:
    ThemePreviewManager(ThemesController& themes, IAdsPolicy& ads, SolitaireUiController& ui, MenuController& menus,
                        SettingsController& settings);

    QList<QObject*> Tabs() const;
    QUrl Background() const { return m_Configs[ThemeType::Background].ItemSprite; }
    QUrl Video() const;
    QUrl CardBack() const { return m_Configs[ThemeType::CardBack].ItemSprite; }
    bool IfAnySelectedCustomizationAreLocked() const;

    /// `button` is where the notice goes when there is no video to show.
    Q_INVOKABLE void UnlockTheme(QPointF button);

    /// The screen has faded, and its tiles can go.
    Q_INVOKABLE void Disable();

signals:
    void changed();

private:
    void Open();
    Task<> SelectTheme(ThemeType type, Customization theme);
    void UpdatePreview();
    void OnRewarded();

    ThemesController& m_Themes;
    IAdsPolicy& m_Ads;
    SolitaireUiController& m_Ui;
    PerThemeType<CustomizationPopup*> m_CustomizationPopups; ///< Children, so that they outlast the screen.
    ThemeItems m_Picks;
    ThemeConfigs m_Configs;
    PerThemeType<Task<>> m_Operations;
    QList<QUrl> m_CardFaces;
};

} // namespace tavrin::cindra
