#pragma once

#include "engine/component.h"
#include "game/core/ports/i_main_screen.h"
#include "game/core/rules/draw_mode.h"
#include "game/core/table/round_result.h"
#include "game/core/table/round_state.h"
#include "game/features/menus/menu_button.h"
#include "game/features/widgets/rewardable_feature_view.h"
#include "game/features/widgets/short_message_popup.h"
#include "game/features/widgets/text_link_opener.h"
#include "game/features/widgets/text_value_change.h"
#include "game/features/widgets/url_controller.h"

namespace tavrin::pelk {
class IMarketingManager;
}

namespace tavrin::cindra {

class ICardGameCore;
class ILeagueStatus;
class ISettingsListener;
class ITrackingManager;
class MenuController;
struct DealOneUserData;
struct DealThreeUserData;
struct GameUserData;
struct OptionsGameData;
struct UserData;

/// Keeps the counters, buttons and notices around the table in step with it. `MainScreen` shows them.
class SolitaireUiController : public Component, public IMainScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tavrin::cindra::TextValueChange* score READ Score CONSTANT)
    Q_PROPERTY(tavrin::cindra::RewardableFeatureView* hints READ Hints CONSTANT)
    Q_PROPERTY(tavrin::cindra::RewardableFeatureView* shuffles READ Shuffles CONSTANT)
    Q_PROPERTY(tavrin::cindra::MenuButton* trophy READ Trophy CONSTANT)
    Q_PROPERTY(tavrin::cindra::MenuButton* league READ League CONSTANT)
    Q_PROPERTY(tavrin::cindra::TextLinkOpener* privacyLinkOpener READ PrivacyLinkOpener CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ PrivacyPolicyUrl CONSTANT)
    Q_PROPERTY(QString turnsText MEMBER m_TurnsText NOTIFY changed)
    Q_PROPERTY(QString multiplierText MEMBER m_MultiplierText NOTIFY changed)
    Q_PROPERTY(bool multiplierShown MEMBER m_IsMultiplierShown NOTIFY changed)
    Q_PROPERTY(bool autoWinShown MEMBER m_IsAutoWinShown NOTIFY changed)
    Q_PROPERTY(bool noHintShown MEMBER m_IsNoHintShown NOTIFY changed)
    Q_PROPERTY(bool privacyNoticeShown MEMBER m_IsPrivacyNoticeShown NOTIFY changed)

public:
    SolitaireUiController(ICardGameCore& core, MenuController& menus, ISettingsListener& settings,
                          ITrackingManager& tracking, DealOneUserData& dealOne, DealThreeUserData& dealThree,
                          GameUserData& gameUserData, const OptionsGameData& options,
                          pelk::IMarketingManager& marketing, const ILeagueStatus& league);

    void Awake() override;

    /// The statistics of the draw mode of the deal on the table.
    UserData& GetCurrentUserData() const;
    /// Of both draw modes. The records reach the disk when they are next saved.
    void ClearStatistic();
    void CopyMyId() const;
    Q_INVOKABLE void PrivacyPolicyClosed();

    /// `picture` is an asset path.
    void UpdateTrophyIcon(QString picture) { TrohyBtn.SetPicture(std::move(picture)); }
    void InteractTrophyButton(bool enable) { TrohyBtn.SetVisible(enable); }
    /// For testers: offers the automatic finish until the next refresh.
    /// Shows the multiplier and the leave row as the league now stands.
    void UpdateLeague();
    void ShowAutoWinButton();

    /// Where the hint or the shuffle button is on the screen. The bar reports it.
    QPointF ButtonCenter(AdsTrigger button) const;
    Q_INVOKABLE void SetButtonCenters(QPointF hint, QPointF shuffle);

    /// Says for four seconds, above a point of the screen, that no video could be shown. It replaces an earlier notice.
    void ShowMissedAds(QPointF at);
    void ShowMissedAds();
    void ShowMissedAds(AdsTrigger button) override { ShowMissedAds(ButtonCenter(button)); }
    void DisableHintLoading() override { HintsFeatureView.Loading(false); }
    void HideAllCreatedPopUps();

    void CheckPromotion() override { emit OnCheckPromotion(); }

    TextValueChange ScoreText;
    RewardableFeatureView HintsFeatureView;
    RewardableFeatureView ShuffleFeatureView;
    MenuButton TrohyBtn{{.Name = "trophy", .Icon = "trophy"}};
    MenuButton LeagueBtn{{.Name = "league", .Icon = "league"}};
    MenuButton& LeaderboardLeave;

    /// A menu or another full screen covers the table.
    bool IsSettingsOpen = false;

signals:
    // For the result screen and the theme promotions, which lie above this screen.
    void OnShowResult(const tavrin::cindra::RoundResult& result);
    void OnUpdateMultiplicator();
    void OnCheckPromotion();

    void changed();
    /// The shuffle button is to draw the eye.
    void shuffleSuggested();

private:
    TextValueChange* Score() { return &ScoreText; }
    RewardableFeatureView* Hints() { return &HintsFeatureView; }
    RewardableFeatureView* Shuffles() { return &ShuffleFeatureView; }
    MenuButton* Trophy() { return &TrohyBtn; }
    MenuButton* League() { return &LeagueBtn; }
    TextLinkOpener* PrivacyLinkOpener() { return &m_GDPRLinkOpener; }
    static QString PrivacyPolicyUrl();

    // solitaire_ui_controller.cpp
    void SubscribeToTable();
    void AddAccountRows();
    void ReadDrawMode();
    void UpdateUi(const RoundState& state);
    void NewGame(const RoundState& state);
    void OnShuffle(const RoundState& state);
    void HintCalculated(bool hasUsefulMove);
    void NoHint();
    void ShowWinPopup(const RoundResult& result);
    void OnPause();
    void TrackMenuOpen();
    void TrackMenuClose();
    RewardableFeatureView* FeatureView(AdsTrigger trigger);
    void OnAdsLoading(AdsTrigger trigger, bool isLoading);

    // solitaire_ui_controller_notices.cpp
    void ShowPrivacyNotice();
    void DisableGDPR();
    void HandleDrawModeChanged(DrawMode drawMode);
    void OnAdsShowFailAction(AdsTrigger trigger);
    void ShowToast(const QString& text);
    ShortMessagePopup* CreateAdNotice(const QString& name, QPointF above, qreal devicePixels);

    ICardGameCore& m_Core;
    MenuController& m_Menus;
    ISettingsListener& m_Settings;
    ITrackingManager& m_Tracking;
    DealOneUserData& m_DealOne;
    DealThreeUserData& m_DealThree;
    GameUserData& m_GameUserData;
    const OptionsGameData& m_Options;
    pelk::IMarketingManager& m_Marketing;
    const ILeagueStatus& m_League;

    DrawMode m_CurrentDrawMode = DrawMode::DrawOne;
    QString m_TurnsText = "0";
    QString m_MultiplierText;
    bool m_IsMultiplierShown = false;
    bool m_IsAutoWinShown = false;
    bool m_IsNoHintShown = false;
    bool m_IsPrivacyNoticeShown = false;
    QPointF m_HintCenter, m_ShuffleCenter;
    TextLinkOpener m_GDPRLinkOpener;
    UrlController m_PrivacyPolicyLink; ///< Behind the account row.
    std::vector<QPointer<ShortMessagePopup>> m_CreatedPopUp;
    QPointer<ShortMessagePopup> m_MissedAdsObject;
    QPointer<ShortMessagePopup> m_Toast;
};

} // namespace tavrin::cindra
