#pragma once

#include "engine/component.h"
#include "engine/prepared_view.h"
#include "engine/task.h"
#include "engine/view.h"
#include "game/core/table/round_result.h"
#include "game/features/result/result_figures.h"

namespace tavrin::cindra {

class ITrackingManager;

/// The screen after a won deal. It is left only by going on, to the next deal or to the daily challenges.
///
/// The league and the cross-promotion add their own views to its two slots.
class CongratsController : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(Block block MEMBER m_Block NOTIFY changed)
    Q_PROPERTY(bool newGameEnabled MEMBER m_IsNewGameEnabled NOTIFY changed)
    Q_PROPERTY(bool nextDeckGlows MEMBER m_NextDeckGlows NOTIFY changed)
    Q_PROPERTY(tavrin::cindra::ResultFigures figures READ Figures NOTIFY figuresChanged)
    Q_PROPERTY(QQuickItem* leagueSlot MEMBER m_LeagueSlot)
    Q_PROPERTY(QQuickItem* crossPromoSlot MEMBER m_CrossPromoSlot)

public:
    /// How the figures are laid out: large, smaller above the qualification, or in one row above the league table.
    enum class Block { None, Default, Qualification, Participation };
    Q_ENUM(Block)

    explicit CongratsController(ITrackingManager& tracking) : m_Tracking(tracking) {}

    /// Opens the screen and celebrates `result`.
    void SetValues(const RoundResult& result);

    /// Opens the screen with the figures it last had.
    void ShowResultScreen();
    /// Starts making the screen a little at a time, soon after the frames that begin the celebration, where it will
    /// soon be shown.
    void Prepare() { m_Preparing = PrepareSoon(); }

    void UpdateMultiplicator() { emit OnUpdateMultiplicator(); }

    bool IsShown() const { return m_IsShown; }
    const ResultFigures& Figures() const { return m_Figures; }

    // For those who listen to `OnShown`. Every opening starts with the default block and a glowing, enabled button.
    void SetBlock(Block block);
    void SetNewGameEnabled(bool enabled);
    void SetNextDeckGlow(bool glows);
    void ResetAnim() { SetNextDeckGlow(false); }

    /// Columns that grow with what is put into them: a view there takes `width: parent.width` and has a height.
    QQuickItem& LeagueSlot();
    QQuickItem& CrossPromoSlot();

    Q_INVOKABLE void ClickNewGame();
    Q_INVOKABLE void ClickDailyChallenge();
    void ClickCrossPromo(std::string_view unitId);

signals:
    void changed();
    void figuresChanged();

    void OnShown();
    void OnUpdateMultiplicator();
    void OnNextGame();
    void OnDailyChallenge();

private:
    Task<> FillIn(RoundResult result);
    Task<> PrepareSoon();
    void CreateView();
    void Hide();

    ITrackingManager& m_Tracking;
    ResultFigures m_Figures;
    Block m_Block = Block::Default;
    bool m_IsShown = false;
    bool m_IsNewGameEnabled = true;
    bool m_NextDeckGlows = false;
    QQuickItem* m_LeagueSlot = nullptr;
    QQuickItem* m_CrossPromoSlot = nullptr;
    Task<> m_ShowWinMenu, m_Preparing;
    PreparedView m_Next;
    View m_View;
};

} // namespace tavrin::cindra
