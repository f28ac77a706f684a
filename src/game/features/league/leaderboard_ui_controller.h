#pragma once

#include "engine/component.h"
#include "game/core/ports/action.h"
#include "game/core/ports/i_league_popups.h"
#include "game/core/views/sprite_container.h"
#include "game/features/league/service/league_messages.h"
#include "game/features/widgets/popup_container.h"

#include <QPointer>

#include <set>

namespace tavrin::pelk {
class IHttpClient;
}

namespace tavrin::cindra {

class GameTimeController;
class ICardGameCore;
class ITrackingManager;
class LeaderboardController;
class LeaderboardWindow;
class PromptQueue;
class SolitaireUiController;

/// What the league screens ask of the application.
struct LeagueAccess {
    std::function<bool()> IsNetworkReachable;
    std::function<bool()> IsAccountRemoved;
};

/// Opens every popup of the league. Several may be open at once.
class LeaderboardUIController : public Component, public ILeaguePopups {
    Q_OBJECT

public:
    LeaderboardUIController(LeagueAccess access, LeaderboardController& league, SolitaireUiController& ui,
                            pelk::IHttpClient& client, ICardGameCore& core, ITrackingManager& tracking,
                            GameTimeController& gameTime, PromptQueue& prompts);

    void Start() override;

    /// The league button: opens whatever suits the player's status.
    Task<> ShowLeaderboard();
    /// `onPopUpClose` runs once the player has registered or put it off.
    void ShowLeaderboardJoin(Action onPopUpClose = {});
    /// Makes the offer to join ahead, for a `ShowLeaderboardJoin` that is soon to come.
    void PrepareJoin();
    void ShowQualificationPopUp();
    void ShowLeaderboardPopUp();
    void ShowHowItWorks();
    void ShowNoInternet();
    void LeaderboardLeave();
    void ReJoin();
    void ShowMultiplierChange();

    /// Shows how the last season ended, if the state says so, in its turn among the game's prompts.
    void ShowWeekendResult();
    void SeasonComplete();
    /// Encourages a player who is not first, once each Thursday, in its turn among the game's prompts.
    void TryShowKeepGoing();

    void DisplayLeaderboardParticipants(LeaderboardWindow& window, const proto::game::LeaderboardState& state) const;

    /// True while a popup holds the round's timer.
    bool IsAnyPopUpOpen() const override { return !m_TimerHolds.empty(); }
    Task<> NoneOpen() const override;
    QMetaObject::Connection OnPopUpsChanged(const QObject& receiver, std::function<void()> changed) const override;

signals:
    /// A popup that holds the round's timer has opened or closed.
    void PopUpsChanged();

private:
    /// The popups that hold the round's timer. The league table and its rules hold it as one.
    enum class TimerHold { NoInternet, Qualification, Table, SeasonResult };

    /// The join offer, and the name entry after it. Joined from the league button, the player sees the table then.
    void OfferJoin(Action onPopUpClose, bool opensTable);
    void ShowNameEntry(Action onPopUpClose, bool opensTable);
    PopupWithMessage& PrepareJoinPopup();
    bool HasName() const;
    Task<> ShowTableOnceJoined(Task<> joining);
    PopupWithMessage& ShowSameLeagueResult(const proto::game::LeaderboardSeasonResult& result);
    PopupWithMessage& ShowLeagueChange(const proto::game::LeaderboardState& state);
    PopupWithMessage& ShowKeepGoing(const proto::game::LeaderboardState& state);

    void PauseTime(TimerHold hold);
    /// Lets go of `hold`, if it is held. The timer runs again once no other popup holds it.
    void UnPauseTime(TimerHold hold);
    /// An action that lets go of `hold` and closes the popup. The popup's close control gets it too.
    Action ResumeAndClose(PopupWithMessage& popup, TimerHold hold);

    LeagueAccess m_Access;
    LeaderboardController& m_League;
    SolitaireUiController& m_Ui;
    ITrackingManager& m_Tracking;
    GameTimeController& m_GameTime;
    PromptQueue& m_Prompts;
    SpriteContainer m_LeagueFlags = SpriteContainer::Load("Leaderboard/LeagueIcons");
    SpriteContainer m_CountryFlags = SpriteContainer::Load("Leaderboard/CountryFlags");
    QPointer<PopupWithMessage> m_Join; ///< The offer to join, made ahead.
    bool m_IsAccountRemoved = false;
    std::set<TimerHold> m_TimerHolds;
    TaskSource<> m_LastClosed;
};

} // namespace tavrin::cindra
