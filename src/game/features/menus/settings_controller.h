#pragma once

#include "game/core/records/options_game_data.h"
#include "game/core/settings_listener/i_settings_listener.h"

#include <QQmlEngine>

namespace tavrin::cindra {

class IVibration;
class MenuController;
class SoundManager;

/// The switches of the main menu. Each writes its option and then raises its event; closing the menu saves them.
class SettingsController : public ISettingsListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool dealThree READ DealThree WRITE SetDealThree NOTIFY changed)
    Q_PROPERTY(bool showTurns READ ShowTurns WRITE SetShowTurns NOTIFY changed)
    Q_PROPERTY(bool showScore READ ShowScore WRITE SetShowScore NOTIFY changed)
    Q_PROPERTY(bool sounds READ Sounds WRITE SetSounds NOTIFY changed)
    Q_PROPERTY(bool music READ Music WRITE SetMusic NOTIFY changed)
    Q_PROPERTY(bool vibration READ Vibration WRITE SetVibration NOTIFY changed)
    Q_PROPERTY(bool leftHanded READ LeftHanded WRITE SetLeftHanded NOTIFY changed)
    Q_PROPERTY(bool autoHint READ AutoHint WRITE SetAutoHint NOTIFY changed)
    Q_PROPERTY(bool winStreakWarning READ WinStreakWarning WRITE SetWinStreakWarning NOTIFY changed)
    Q_PROPERTY(int customizationTab READ CustomizationTab NOTIFY changed)
    Q_PROPERTY(QString versionText READ VersionText CONSTANT)

public:
    SettingsController(OptionsGameData& options, MenuController& menus, SoundManager& sound, IVibration& vibration);

    /// Announces the stored draw mode.
    void Awake() override;

    bool DealThree() const { return m_Options.DealThree; }
    bool ShowTurns() const { return m_Options.ShowTurns; }
    bool ShowScore() const { return m_Options.ShowScore; }
    bool Sounds() const { return m_Options.Sounds; }
    bool Music() const { return m_Options.Music; }
    bool Vibration() const { return m_Options.Vibration; }
    bool LeftHanded() const { return m_Options.LeftHanded; }
    bool AutoHint() const { return m_Options.AutoHint; }
    /// True when the warning is skipped, so the main menu's switch shows the inverse.
    bool WinStreakWarning() const { return m_Options.WinStreakWarning; }
    int CustomizationTab() const { return m_CustomizationTab; }
    QString VersionText() const;

    /// The deal in play keeps its draw mode.
    void SetDealThree(bool isOn);
    void SetShowTurns(bool isOn);
    void SetShowScore(bool isOn);
    void SetSounds(bool isOn);
    void SetMusic(bool isOn);
    void SetVibration(bool isOn);
    void SetLeftHanded(bool isOn);
    void SetAutoHint(bool isOn) { Write(m_Options.AutoHint, isOn); }
    void SetWinStreakWarning(bool isSkipped) { Write(m_Options.WinStreakWarning, isSkipped); }

    /// Highlights a tab of the customization panel.
    Q_INVOKABLE void OnChangeCustomizationPopup(int tab);

signals:
    void changed();

private:
    /// Whether that changed the option.
    bool Write(bool& option, bool value);
    void AnnounceDrawMode();

    OptionsGameData& m_Options;
    SoundManager& m_Sound;
    IVibration& m_Vibration;
    int m_CustomizationTab = 0;
};

} // namespace tavrin::cindra
