#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "engine/view.h"
#include "game/core/ports/i_daily_challenges.h"
#include "game/features/daily/crown_animator.h"
#include "game/features/daily/daily_challenge_calendar.h"
#include "game/features/daily/daily_challenge_data.h"
#include "game/features/daily/month_progress.h"
#include "game/features/widgets/info_popup_controller.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

class CongratsController;
class ITrackingManager;
class MenuController;
class SolitaireUiController;
struct DeskUserData;
struct GameUserData;

/// Offers a deal for each day of the last year, and keeps count of those that are won.
///
/// The *actual* month is the one on the screen, and the *selected* day the one that Play would deal. The actual day is
/// the one on the table while a challenge is active, whatever the screen shows; otherwise it is the one on offer.
/// Without any month to offer, every query gives zero or null.
class DailyChallengeController : public Component, public IDailyChallenges {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tavrin::cindra::DailyChallengeCalendar* calendar READ Calendar CONSTANT)
    Q_PROPERTY(tavrin::cindra::InfoPopupController* infoPopup READ InfoPopup CONSTANT)
    Q_PROPERTY(tavrin::cindra::InfoPopupController* trophyMenu READ TrophyMenu CONSTANT)
    Q_PROPERTY(tavrin::cindra::MonthProgress progress MEMBER m_MonthProgress NOTIFY monthRendered)
    Q_PROPERTY(QString yearText MEMBER m_CurrentYearText NOTIFY monthRendered)
    Q_PROPERTY(bool hasPreviousMonth MEMBER m_HasPreviousMonth NOTIFY monthRendered)
    Q_PROPERTY(bool hasNextMonth MEMBER m_HasNextMonth NOTIFY monthRendered)
    Q_PROPERTY(QString selectedDayText MEMBER m_SelectedDayText NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedDayWon READ IsRepeat NOTIFY selectionChanged)
    Q_PROPERTY(bool watermarkShown MEMBER m_IsWatermarkShown NOTIFY watermarkChanged)
    Q_PROPERTY(QString watermarkText MEMBER m_WatermarkText NOTIFY watermarkChanged)
    Q_PROPERTY(QVariantList trophies MEMBER m_AllTrophyItem NOTIFY trophiesChanged)
    Q_PROPERTY(QList<tavrin::cindra::CrownAnimator*> monthCrowns READ MonthChallengeCrowns NOTIFY trophiesChanged)

public:
    DailyChallengeController(MenuController& menus, ITrackingManager& tracking, SolitaireUiController& ui,
                             CongratsController& congrats, DailyChallengeGameData& record, DeskUserData& desk,
                             GameUserData& game);

    /// Fixes the months on offer for as long as the scene lives.
    void Awake() override;
    void Start() override;

    // daily_challenge_controller.cpp
    bool IsDailyChallengeActive() const override;
    bool Repeat() const override;
    bool IsRepeat() const override;
    bool OpenDcFromWinScreen() const override { return m_OpenDcFromWinScreen; }
    int MissionCompleteTotal() const override;
    int MissionCompleteMonth() const override { return ActualProgress().Won; }
    int StreakCurrentChallengeStart() const override;
    std::string MonthCrownName() const override;
    QDate GetActualDailyChallengeDate() const override;
    int GetActualMonthChallengesCount() const override { return ActualProgress().Days; }
    const DailyChallengesPack* ActualDailyChallengesPack() const;
    const DailyChallenge* ActualDailyChallenge() const;
    const DailyChallenge* SelectedDailyChallenge() const;
    const DailyChallengesPack* GetMonthChallenge(int packIndex) const;
    int GetSuccessChallenges(const DailyChallengesPack& pack) const;
    int GetSuccessMonthChallenges() const;
    /// Of the actual month's days that have begun and are not won, the first from `index` on, or else the last.
    /// Without any, the first of the month.
    int GetClosestOpenChallengeIndex(int index) const;

    // daily_challenge_controller_play.cpp
    void StartChallenge() override;
    DeckConfig GetActualDailyChallengeDeck() override;
    void ShowConfirmPopup(Action yes, Action no) override;
    void RestartChallenge() override;
    void ChallengeGameSuccess() override;
    void ChallengeFailed() override { ClearChallenge(); }
    /// For testers: the next won challenge completes its whole month.
    void StartCheat() { m_IsCheatActive = true; }

    // daily_challenge_controller_screen.cpp
    void OnGamePopupOpen(bool fromWinScreen = false);
    void UpdateViewState() override;
    /// Derives the actual month again if the stored one is not on offer.
    void UpdateGamePanelValues() { ActualDailyChallenge(); }
    /// Makes it the actual month and renders it.
    void SetMonthChallenge(const DailyChallengesPack& pack);
    void SelectDailyChallenge(const DailyChallenge& challenge);
    Q_INVOKABLE void OnNextMonthClick();
    Q_INVOKABLE void OnPrevMonthClick();
    Q_INVOKABLE void Play() { emit OnPlay(); }
    DailyChallengeCalendar* Calendar() { return &m_Calendar; }

    // daily_challenge_controller_trophies.cpp
    Q_INVOKABLE void OnTrophyPopupOpen();
    Q_INVOKABLE void OpenTrophyMonth(int packIndex);
    Q_INVOKABLE void CloseTrophy() { m_TrophyMenu.Close(); }
    const QList<CrownAnimator*>& MonthChallengeCrowns() const { return m_MonthChallengeCrowns; }
    /// A crown arrives with its animation only when `target` has just been reached.
    static void SetCrownToState(CrownAnimator& crown, bool mayAnimate, int wonDays, int target);

signals:
    /// The player asks for the selected day's deal.
    void OnPlay();

    void monthRendered();
    void selectionChanged();
    void watermarkChanged();
    void trophiesChanged();

private:
    InfoPopupController* InfoPopup() { return &m_InfoPopup; }
    InfoPopupController* TrophyMenu() { return &m_TrophyMenu; }

    void LoadWindow();
    MonthProgress ProgressOf(const DailyChallengesPack& pack) const;
    MonthProgress ActualProgress() const;
    const DailyChallenge* PlayedChallenge() const;

    void ReturnToPlayedMonth();
    void MoveOnToTodaysMonth();
    void ChallengeSuccess(const DailyChallenge& won);
    void ClearChallenge();

    void HandleShown();
    void HandleHidden();
    Task<> EndMenuState();
    const DailyChallengesPack* NeighbourMonth(int offset) const;
    void RenderActualMonth();
    void RenderDays(const DailyChallengesPack& pack);
    void UpdateMonthProgress(const DailyChallengesPack& pack);
    void ShowWatermark(bool shown);

    MenuController& m_Menus;
    ITrackingManager& m_Tracking;
    SolitaireUiController& m_Ui;
    CongratsController& m_Congrats;
    DailyChallengeGameData& m_Record;
    DeskUserData& m_Desk;
    GameUserData& m_Game;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("DailyChallengeController");

    DailyChallengeData m_Data;
    std::span<const DailyChallengesPack> m_LoadedPacks;
    std::span<const DailyChallengesPack> m_DailyChallengePacks; ///< Those on offer, oldest first.
    int m_SelectedDailyChallengeIndex = -1;
    bool m_IsCheatActive = false;
    bool m_IsCrownsUpdated = true; ///< The trophy list has shown the latest gold crown.
    bool m_OpenDcFromWinScreen = false;
    bool m_HoldsMenuState = false; ///< The table has not been told yet that the screen is gone.

    MonthProgress m_MonthProgress;
    QString m_CurrentYearText, m_SelectedDayText, m_WatermarkText;
    bool m_HasPreviousMonth = false;
    bool m_HasNextMonth = false;
    bool m_IsWatermarkShown = false;
    QVariantList m_AllTrophyItem;
    QList<CrownAnimator*> m_MonthChallengeCrowns;
    // Children rather than members, so that they outlive the page that shows them.
    DailyChallengeCalendar& m_Calendar = *new DailyChallengeCalendar(m_Record, this);
    InfoPopupController& m_InfoPopup = *new InfoPopupController(this);
    InfoPopupController& m_TrophyMenu = *new InfoPopupController(this);
    View m_Watermark;
};

} // namespace tavrin::cindra
