#pragma once

#include "engine/clock.h"
#include "engine/component.h"
#include "game/features/tutorial/idle_time.h"
#include "game/features/tutorial/touch_watcher.h"
#include "game/features/tutorial/tutorial_hints_panel.h"

#include <optional>

namespace tavrin::cindra {

class ILeaguePopups;
class IMenuListener;
class ITrackingManager;
class SolitaireLogic;
struct GameUserData;
struct RoundState;

/// Leads a new player through the first game: whenever the table is left alone, it names a move and points at it.
/// These hints are free.
class TutorialHints : public Component {
public:
    static constexpr int DecksCountWithFreeHint = 1;
    static constexpr int Pages = 2;
    /// Well under the ten seconds after which the time score starts the wait again.
    static constexpr Seconds FirstInactiveWaitTime = 3s;
    /// Before the one repetition that follows the very first hint.
    static constexpr Seconds SecondInactiveWaitTime = 6s;
    static constexpr Seconds ShowHintDelay = 1.2s;

    TutorialHints(SolitaireLogic& logic, GameUserData& game, IMenuListener& menu, ITrackingManager& tracking,
                  const ILeaguePopups& league)
        : m_Logic(logic), m_Game(game), m_Menu(menu), m_Tracking(tracking), m_League(league) {}

    void Start() override;

    bool IsAvailableByCompletedGamesCount() const;
    void StartWaitingToShowHint(Seconds wait);

private:
    void Welcome();
    void InitTutorial();
    void OnPlayerActionPerformed();
    void OnMove(const RoundState& state);
    void OnWin();
    void CompleteTutorial();
    void DisableHint();

    /// A touch or a league popup has come or gone.
    void OnSurroundingsChanged(bool isTouch);
    bool IsTableCovered() const;
    /// No finger is down, and nothing covers the table: the idle time counts.
    bool IsLeftAlone() const;
    /// Ends at the next change of the surroundings, or of the table.
    Task<> NextChange() const { return m_Change.GetTask(); }
    void RaiseChange();

    Task<> WaitForInput(Seconds wait);
    bool ShowHintPanel();
    void TrackFirstHint();
    Task<> WaitForDelayAndShowHint();

    SolitaireLogic& m_Logic;
    GameUserData& m_Game;
    IMenuListener& m_Menu;
    ITrackingManager& m_Tracking;
    const ILeaguePopups& m_League;

    bool m_FirstHintShown = false;
    std::vector<QMetaObject::Connection> m_Subscriptions;
    std::optional<TouchWatcher> m_Touches;
    std::optional<TutorialHintsPanel> m_Panel;
    IdleTime m_Idle;
    TaskSource<> m_Change;
    Task<> m_IdleWait, m_HintAnimation;
};

} // namespace tavrin::cindra
