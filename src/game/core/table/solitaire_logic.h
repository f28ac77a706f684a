#pragma once

#include "analytics/tracking/tracking_types.h"
#include "engine/clock.h"
#include "game/core/ports/action.h"
#include "game/core/ports/score_data.h"
#include "game/core/records/deck_type.h"
#include "game/core/rules/draw_mode.h"
#include "game/core/rules/game_state.h"
#include "game/core/table/i_card_game_core.h"
#include "game/core/views/i_card_player.h"
#include "platform/core/logging/log_manager.h"

#include <QQmlEngine>

namespace tavrin::cindra {

class CardAnimController;
class DeckController;
class DeckDataManager;
class GameTimeController;
class ITrackingManager;
class MoveSoundController;
class TableItem;
class TableView;
enum class UpdateType;
struct SavedGame;
struct TablePorts;
struct TableRecords;
struct UserData;
namespace hint {
struct UndoItem;
}

/// A hint in the terms in which the tutorial explains it.
struct HintDescription {
    bool IsDraw = false;       ///< A turn or a recycle of the stock; nothing else is set then.
    bool IsHome = false;       ///< The target is a foundation.
    bool IsFoundation = false; ///< The target is an empty pile.
    std::optional<CardType> TargetCardType{};
};

/// The table: it owns the deal in play, and turns what the player does into moves, scores, wins and new deals.
class SolitaireLogic : public ICardGameCore, public ICardPlayer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shuffleInteractable READ IsShuffleInteractable NOTIFY shuffleInteractableChanged)

public:
    SolitaireLogic(TableView& table, CardAnimController& winAnimation, MoveSoundController& moveSound,
                   GameTimeController& timer, DeckDataManager& deckDataManager, TableRecords& records);
    ~SolitaireLogic() override;

    /// The screens listen to the table and the table calls them, so they arrive once all exist, before `Start`.
    void Construct(TablePorts& ports) { m_Ports = &ports; }

    /// Resumes the saved deal or deals a new one. From then on there always is a deal.
    void Start() override;

    const hint::GameState& GameState() const { return m_GameState.value(); }
    const std::vector<hint::Move>& PossibleMoves() const { return m_PossibleMoves; }
    RoundState GetRoundState();
    RoundResult GetRoundResult(bool isDailyChallengeActive) const;
    UserData& CurrentUserData() const;
    DrawMode GameDrawMode() const { return m_GameDrawMode; }
    DeckType CurrentDeckType() const;
    DeckType PreviousDeckType() const;
    int ScoreCount() const { return m_ScoreCount; }
    int TurnCount() const { return m_TurnCount; }
    bool HasNewTurn() const { return m_TurnCount == 0; }
    bool HasStreak() const;
    bool IsGameComplete() const { return m_GameState && m_GameState->IsGameComplete(); }
    bool IsDealing() const { return m_IsDealing; }
    /// No card is in a hand or on its way, and the deal is still to be won. Otherwise the player is not heard.
    bool AcceptsInput() const;

    // Pausing and saving
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void TrackResumeGameButton() { TrackResumeGame(true); }
    Q_INVOKABLE void TrackResumeGameTouch() { TrackResumeGame(false); }
    Q_INVOKABLE void HandleStatisticsOpen();
    Q_INVOKABLE void HandleOpenFaq();
    Q_INVOKABLE void HandleOpenContactUs();
    /// Writes the position into the records, unless the deal is won or finishing by itself.
    void SaveGame();

    // Moves
    bool TryToMakeMove(Card& card, const CardsContainerController* target) override;
    void InvalidMove() override;
    void BeginDrag(Card& card) override;
    void TurnStock() override;
    /// The best move above `minPriority`. It is not `invalidMove`, nor of its card, if there is a choice.
    std::optional<hint::Move> GetMove(int minPriority, const std::optional<hint::Move>& invalidMove) const;
    void SetScore(int value) { m_ScoreCount = value; }
    void AddTurn(int value);

    // Other deals. Each asks first when it would break a streak.
    Q_INVOKABLE void NewGameStart();
    Q_INVOKABLE void RestartGame();
    Q_INVOKABLE void TryWinnableDeck();
    Q_INVOKABLE void StartDailyChallengeGame();
    Q_INVOKABLE void AfterWinNewDeal();
    /// Books the deal as lost, then starts a new game.
    Q_INVOKABLE void GiveUp();
    /// Books the deal as lost, once. Its cards stay on the table.
    Q_INVOKABLE void GameLose();

    // Assists
    Q_INVOKABLE void TryHint();
    Q_INVOKABLE void UndoLastMove();
    Q_INVOKABLE void TryShuffle();
    /// Shows the best move without spending a hint.
    void Hint();
    /// Selects a hint without showing or spending it. `ShowLastHint` then shows it.
    std::optional<HintDescription> FreeHint();
    void ShowLastHint();
    bool IsNoHints() const;
    bool IsShuffleInteractable() const { return m_IsShuffleInteractable; }

    // Winning
    /// Wins the deal as it lies. Does nothing while cards are dealt or shuffled, or when it is won already.
    void HandleGameWin();
    void CheatWining();
    void HandleWinAnimationDone();
    void OnWinAnimationShown() override;

signals:
    /// The piles have settled after a move.
    void OnCardMoved();
    /// Every ten seconds of play.
    void OnTimerAction(const tavrin::cindra::RoundState& state);
    /// At the start, when a newer version of the app is waiting.
    void OnUpdate(tavrin::cindra::UpdateType type);

    /// A new game, a restart or a winnable deal goes ahead: the menu that offered it should close.
    void deal();
    void shuffleInteractableChanged();

private:
    struct UndoEntry {
        hint::Move Move;
        int Points; ///< What the move earned.
    };

    struct HintViews {
        TableItem* Action = nullptr;
        TableItem* Target = nullptr;
    };

    using MoveEvent = void (ITrackingManager::*)(int, int, int, int, int, int);

    // solitaire_logic.cpp
    void LoadScoreData();
    void Subscribe();
    void CheckLastChangedDay();
    void HandleTimeStep();
    void HandleFocus(bool isFocused);
    void HandleMenuShown();
    void HandleMenuClosed();
    void HandleSettingHiden();
    void HandleCustomizationShown() { PauseOn(); }
    void HandleCustomizationHidden();
    void PauseOn();
    void PauseOff();
    void TrackResumeGame(bool isClick);
    void SetDrawMode(DrawMode mode);
    void SetDeckType(DeckType type);
    void SetBusy(bool isBusy);
    int Streak() const;
    int StreakGoal() const;
    int DeckTime() const;
    bool IsInstallDay() const;

    // solitaire_logic_moves.cpp
    std::optional<hint::Move> PreferHinted(const std::vector<hint::Move>& candidates) const;
    void MakeMove(hint::Move move);
    void TrackMove(MoveEvent event);
    void PlayMoveFeedback(hint::CardsContainer target);
    void HandleClick();
    void AfterCardMoved(bool isDeckMove, bool isHomeMove);
    void CalculatePossibleMovesAsync();
    void HandleNoUsefulMove();
    bool HasDeckCards() const;
    int CalculateAdditionalScore(const hint::Move& move, int cardStreak) const;
    void AddScore(int value);

    // solitaire_logic_deals.cpp
    DeckConfig GetDeckConfig(bool isNewDeck);
    void InitDeck(hint::GameState start);
    void ClearDeck();
    void StopDealAndShuffle();
    void HandleNewDeal();
    void HandleRestartGame();
    Task<> DealCards();
    void LoadDeck();
    void Resume(const SavedGame& saved, const std::vector<hint::UndoItem>& undoItems);
    std::optional<hint::GameState> LoadStartGame() const;
    void SendNewDeckEvent();
    void AddTotalGamePlayed();
    Task<> CheckPromotionLater();

    // solitaire_logic_offers.cpp
    bool CanLeaveDeal() const;
    void Offer(void (SolitaireLogic::*reject)());
    void GuardStreak(const std::function<void(bool losesStreak)>& leave, const Action& onStay = {});
    void RejectNewGameOffer();
    void RejectLostGameOffer();
    void RejectRestartGameOffer();
    void RejectDailyChallengeOffer(bool losesStreak);
    void StartChallenge(bool withAd, bool losesStreak);
    void HandleStartWinnableDeck();
    void StayFromDailyChallenge();
    void NewDeal();
    void BookLoss();
    void HandleDeckFailed();
    bool CanChangeSubLevelIndex() const;
    void ResetStreak();

    // solitaire_logic_assists.cpp
    bool IfHintAvaible() const;
    std::optional<HintViews> GetCurrentHint();
    std::optional<HintViews> ParseHint() const;
    void ShowHint(const HintViews& views);
    void RequestHintAd();
    void OnHintAdsCallback(const std::vector<std::string>& reward);
    void OnHintAdsClosed();
    int UndosLeftBeforeAd() const;
    void TryShowUndoAd();
    void RequestShuffleAd();
    void OnShuffleAdsCallback(const std::vector<std::string>& reward);
    void OnShuffleAdsClosed();
    void SetShuffleInteractable(bool interactable);
    Task<> ReshuffleAnimated();
    void Reshuffle();
    std::optional<int> ReadReward(const std::vector<std::string>& reward) const;

    // solitaire_logic_tutorials.cpp
    void KillTutorialHintAndShuffle();
    std::function<bool()> NoLeaguePopupOpen() const;
    Task<> ShowHintTutorial();
    Task<> ShowShuffleTutorial();
    Task<> ShowCustomizationTutorial();
    Task<> ShowAutoHint();

    // solitaire_logic_win.cpp
    void CheckWinState();
    void TrackDeckComplete();
    void IncreaseTotalWin();
    void SaveStat();
    void SetIqScore(float gameTime);
    void GiveReward();
    bool CanShowRewardPanel() const;
    void HandleLineAnimated();
    Task<> OnWinStreakAnimated(Seconds delay);
    void HandleWinStreakShown();
    void BookWonChallenge();

    TableView& m_Table;
    CardAnimController& m_WinAnimation;
    MoveSoundController& m_MoveSound;
    GameTimeController& m_Timer;
    DeckDataManager& m_DeckDataManager;
    TableRecords& m_Records;
    TablePorts* m_Ports = nullptr;
    std::unique_ptr<DeckController> m_DeckController;
    ScoreData m_ScoreData;
    int m_ShuffleRewardCount = 0;

    // The deal
    std::optional<hint::GameState> m_GameState;
    std::optional<hint::GameState> m_StartState;
    DrawMode m_GameDrawMode = DrawMode::DrawOne;
    std::vector<hint::Move> m_PossibleMoves;
    std::optional<hint::Move> m_LastHintMove;
    std::vector<UndoEntry> m_OldMoves;
    int m_TurnCount = 0;
    int m_ScoreCount = 0;
    int m_CardStreakCount = 0; ///< Moves to a foundation in a row.
    int m_DeckRestartCount = 0;
    int m_TotalSessionUndo = 0;
    bool m_IsDealing = false;
    bool m_FirstTurn = true;    ///< No move has been made since the deal was laid out or restored.
    bool m_GameRunning = false; ///< It has had a move, and is not won.
    bool m_IsReshuffling = false;
    bool m_IsWon = false;
    bool m_IsLossBooked = false;

    // The run
    int m_DecksStartedBySession = 0;
    int m_UndoCounter = 0; ///< Since the last ad for undoing.
    ShuffleReason m_ShuffleReason = ShuffleReason::GameBoard;
    bool m_IsRewardLoading = false;
    bool m_IsShuffleInteractable = true;
    bool m_MenuShown = false;
    bool m_WinMenuShown = false;

    Task<> m_Dealing, m_Reshuffling;
    Task<> m_HintTutorial, m_ShuffleTutorial, m_AutoHint;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("Solitaire Logic");
    pelk::Logger m_CardLogger = pelk::LogManager::ForChannel("Card");
};

} // namespace tavrin::cindra
