#pragma once

#include "game/core/ports/i_menu_listener.h"
#include "game/core/ports/i_menus.h"
#include "game/features/menus/menu_button.h"
#include "game/features/menus/menu_panel.h"

namespace tavrin::cindra {

class AdsData;
struct OptionsGameData;

/// The groups of rows under the main menu's switches.
enum class MenuSection { Game, Help, Account };

/// Opens and closes the menu panels, and tells the game when one covers the table.
///
/// A feature gives its panel looks with `MenuPanel::Attach`, and gets a row in the main menu from `AddRow`.
class MenuController : public IMenuListener, public IMenus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tavrin::cindra::MenuPanel* themes READ ThemesPanel CONSTANT)
    Q_PROPERTY(tavrin::cindra::MenuPanel* dailyChallenge READ DailyChallengePanel CONSTANT)
    Q_PROPERTY(QList<QObject*> gameRows MEMBER m_GameRows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> helpRows MEMBER m_HelpRows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> accountRows MEMBER m_AccountRows NOTIFY rowsChanged)
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY scoreTextChanged)
    Q_PROPERTY(bool mainMenuBackButton READ IsMainMenuBackButtonEnabled NOTIFY mainMenuBackButtonChanged)

public:
    MenuController(const OptionsGameData& options, AdsData& adsData);

    Q_INVOKABLE void ShowMainMenu();
    Q_INVOKABLE void HideMainMenu();
    Q_INVOKABLE void ShowStatMenu() { ShowMenu(Statistic); }
    Q_INVOKABLE void HideStatMenu() { HideMenu(Statistic); }
    Q_INVOKABLE void ShowHowToPlayMenu() { ShowMenu(HowToPlay); }
    Q_INVOKABLE void HideHowToPlayMenu() { HideMenu(HowToPlay); }
    Q_INVOKABLE void ShowPersonalizationFace() { ShowMenu(PersonalizationFace); }
    Q_INVOKABLE void HidePersonalizationFace() { HideMenu(PersonalizationFace); }
    Q_INVOKABLE void ShowPersonalizationBack() { ShowMenu(PersonalizationBack); }
    Q_INVOKABLE void HidePersonalizationBack() { HideMenu(PersonalizationBack); }
    Q_INVOKABLE void ShowPersonalizationBackground() { ShowMenu(PersonalizationBackground); }
    Q_INVOKABLE void HidePersonalizationBackground() { HideMenu(PersonalizationBackground); }
    Q_INVOKABLE void ShowDailyChallenge();
    Q_INVOKABLE void HideDailyChallenge();
    /// Tells nobody, so that no ad follows.
    Q_INVOKABLE void HideDailyChallengeWithoutAds() override { HideMenu(DailyChallenge); }
    Q_INVOKABLE void RateUsOpen() { ShowMenu(RateUs); }
    Q_INVOKABLE void RateUsClose() { HideMenu(RateUs); }
    Q_INVOKABLE void OpenThemesMenu(bool fromGameBoard) override;
    Q_INVOKABLE void CloseThemesMenu() override;

    /// The rules of scoring, one a line, with a tab before the points.
    QString ScoreText() const { return m_ScoreText; }
    void UpdateScoreData(const ScoreData& scoreData) override;

    Q_INVOKABLE void ShowSupportForDeleteAccount();

    /// Whether the back key may press the main menu's close button: not while a panel opened from it is up.
    bool IsMainMenuBackButtonEnabled() const { return m_MainMenuBackButton; }

    /// Appends a row to a section of the main menu.
    MenuButton& AddRow(MenuSection section, MenuLabel label, Action action = {});

    MenuPanel MainMenu;
    MenuPanel Statistic;
    MenuPanel HowToPlay;
    MenuPanel PersonalizationFace;
    MenuPanel PersonalizationBack;
    MenuPanel PersonalizationBackground;
    MenuPanel DailyChallenge;
    MenuPanel RateUs;
    MenuPanel Themes;

signals:
    /// The help desk is to open a conversation.
    void OnConversationRequested(const std::string& firstMessage, const std::vector<std::string>& tags);

    void rowsChanged();
    void scoreTextChanged();
    void mainMenuBackButtonChanged();

private:
    MenuPanel* ThemesPanel() { return &Themes; }
    MenuPanel* DailyChallengePanel() { return &DailyChallenge; }
    void ShowMenu(MenuPanel& panel);
    void HideMenu(MenuPanel& panel);
    void EnableMainMenuBackButton(bool enabled);

    const OptionsGameData& m_Options;
    AdsData& m_AdsData;
    QList<QObject*> m_GameRows, m_HelpRows, m_AccountRows;
    QString m_ScoreText;
    bool m_MainMenuBackButton = true; ///< As the settings page comes: its close button takes the back key.
};

} // namespace tavrin::cindra
