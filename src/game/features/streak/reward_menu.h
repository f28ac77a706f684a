#pragma once

#include "game/core/ports/i_reward_menu.h"
#include "game/features/streak/reward_icon.h"
#include "game/features/streak/reward_item_ui.h"
#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

class AdsData;
class ITrackingManager;
class WinStreakController;
struct GameUserData;

/// The ladder of cups with their rewards: to collect those of a cup just won, or to look through.
class RewardMenu : public PopupWithMessage, public IRewardMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QList<QObject*> items READ Items CONSTANT)
    Q_PROPERTY(tavrin::cindra::RewardIcon* shuffleIcon READ ShuffleIcon CONSTANT)
    Q_PROPERTY(tavrin::cindra::RewardIcon* hintIcon READ HintIcon CONSTANT)
    Q_PROPERTY(tavrin::cindra::RewardIcon* noAdsIcon READ NoAdsIcon CONSTANT)
    Q_PROPERTY(bool collecting MEMBER m_IsCollecting NOTIFY changed)
    Q_PROPERTY(int currentIndex MEMBER m_CurrentRewardIndex NOTIFY changed)
    Q_PROPERTY(QString cupName MEMBER m_CurrentCup NOTIFY changed)
    Q_PROPERTY(QString cupImage MEMBER m_CurrentCupImage NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER m_CountText NOTIFY changed)
    Q_PROPERTY(qreal fill MEMBER m_Fill NOTIFY changed)
    Q_PROPERTY(bool announcesThemes MEMBER m_AnnouncesThemes NOTIFY changed)

public:
    /// Where on the screen the button of a reward lies.
    using ButtonFinder = std::function<QPointF(RewardType)>;

    RewardMenu(ButtonFinder findButton, const WinStreakController& streak, const WinStreakData& cups,
               const GameUserData& userData, AdsData& adsData, ITrackingManager& tracking);

    void Init(Action onCollect) override;
    void Animate() override;

    /// Opens the menu on the cup being aimed at.
    void ShowFromWinStreak();
    Q_INVOKABLE void ClickArrow(int direction);

    void OnAnimatedBackgroundUnlocked() { AnnounceThemes(true); }
    void HideNewPlate() { AnnounceThemes(false); }

signals:
    void changed();

    /// The strip brings the cup at `currentIndex` to its middle.
    void centringRequested(bool glides);

    /// The last cup has been collected and ads are off: the ad policy must put the banner away for good and take up
    /// its table for a game without ads.
    void OnAdsSwitchedOff();

private:
    QList<QObject*> Items() const { return {m_Items.begin(), m_Items.end()}; }
    RewardIcon* ShuffleIcon() const { return m_RewardIcons[0]; }
    RewardIcon* HintIcon() const { return m_RewardIcons[1]; }
    RewardIcon* NoAdsIcon() const { return m_RewardIcons[2]; }

    void Open(const WinStreak& cup, int goal, bool isCollecting);
    void ShowCup(const WinStreak& cup, int wins);
    void AnnounceThemes(bool announces);
    Task<> HideAfterFlight();

    ButtonFinder m_FindButton;
    const WinStreakController& m_Streak;
    const WinStreakData& m_Cups;
    const GameUserData& m_UserData;
    AdsData& m_AdsData;
    std::vector<RewardItemUI*> m_Items;
    std::vector<RewardIcon*> m_RewardIcons;
    int m_CurrentRewardIndex = 0;
    bool m_IsCollecting = false;
    bool m_AnnouncesThemes = false;
    QString m_CurrentCup, m_CurrentCupImage, m_CountText;
    qreal m_Fill = 0;
    Task<> m_Closing;
};

} // namespace tavrin::cindra
