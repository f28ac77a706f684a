#pragma once

#include "engine/view.h"
#include "game/features/league/result/leaderboard_participation_panel.h"
#include "game/features/league/result/leaderboard_result_multiplier.h"

namespace tavrin::cindra {

class CongratsController;
class LeaderboardController;
class LeaderboardUIController;

/// The league's share of the result screen: the progress of the qualification, or the table and the multiplier.
class LeagueResultBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool qualifying MEMBER m_IsQualifying NOTIFY changed)
    Q_PROPERTY(QString qualificationText MEMBER m_QualificationGamesText NOTIFY changed)
    Q_PROPERTY(float qualificationProgress MEMBER m_QualificationGamesProgress NOTIFY changed)
    Q_PROPERTY(bool iconAnimates MEMBER m_IconAnimates NOTIFY changed)
    Q_PROPERTY(bool participating MEMBER m_IsParticipating NOTIFY changed)
    Q_PROPERTY(QString bubble MEMBER m_MultiplierBubbleText NOTIFY changed)
    Q_PROPERTY(tavrin::cindra::LeaderboardWindow* league READ Window CONSTANT)
    Q_PROPERTY(tavrin::cindra::LeaderboardResultMultiplier* multiplier READ Multiplier CONSTANT)

public:
    LeagueResultBlock(CongratsController& congrats, LeaderboardController& league, LeaderboardUIController& screens,
                      ISoundManager& sound);

signals:
    void changed();

private:
    LeaderboardWindow* Window() { return &m_Window; }
    LeaderboardResultMultiplier* Multiplier() { return &m_ResultMultiplier; }

    void Show();
    void FollowState();
    /// `previous` is the state before the game, whose change the block shows; without one it shows the state as it is.
    void ShowState(const LeagueState& previous);
    void ShowParticipation(const LeagueState& current, const LeagueState& previous);
    Task<> AnimateQualification(int current, int target);
    static bool IsJoinOfferDue();
    void OfferToJoin();
    Task<> AnimateParticipation(LeagueState current, bool hasClimbed);
    void UpdateMultiplicator();
    /// What the multiplier's next step asks for; empty when there is none.
    QString BubbleText(const proto::game::LeaderboardSeason& season) const;
    void ReleaseNewGame();

    template <class T>
    void Set(T& field, T value) {
        field = std::move(value);
        emit changed();
    }

    CongratsController& m_Congrats;
    LeaderboardController& m_League;
    LeaderboardUIController& m_Screens;
    LeaderboardWindow m_Window{LeaderboardWindowType::LeaderboardResultScreen, *this};
    LeaderboardParticipationPanel m_Panel;
    LeaderboardResultMultiplier m_ResultMultiplier;
    bool m_IsQualifying = false;
    bool m_IsParticipating = false;
    bool m_IconAnimates = false;
    int m_ShownStatus = -1; ///< Of the state that the block shows.
    float m_QualificationGamesProgress = 0;
    QString m_QualificationGamesText;
    QString m_MultiplierBubbleText;
    Task<> m_Animation;
    View m_View;
};

} // namespace tavrin::cindra
