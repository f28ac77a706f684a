/*
 * Starts, restarts, clears and resumes deals. HandleNewDeal and HandleRestartGame both empty the
 * table with ClearDeck, install a starting position with InitDeck and start the DealCards
 * coroutine, which lays the cards out and unlocks the table when it ends. LoadDeck hands a
 * readable, unfinished saved game to Resume, which shows the saved position without dealing, and
 * falls back to a new deal otherwise. m_StartState holds the position that a restart returns to,
 * while m_GameState is the one that play changes. m_IsDealing stays set while DealCards runs and
 * turns away a further new deal.
 */
#include "game/core/deals/deck_controller.h"
#include "game/core/records/saturating.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card_anim_controller.h"
#include "game/core/views/table_view.h"

namespace tavrin::cindra {
namespace {

constexpr Seconds TimeBetweenDealtCards = 40ms;
constexpr int WinsBeforePushRequest = 2;

} // namespace

DeckConfig SolitaireLogic::GetDeckConfig(bool isNewDeck) {
    // Bound by reference, so the change from None to Levels below is also written to the records.
    DeckType& type = m_Records.Game.LastDeskType;
    // An active daily challenge wins over the recorded type, and its deck is returned whatever
    // isNewDeck says.
    if (m_Ports->Daily.IsDailyChallengeActive() || type == DeckType::DailyChallenge)
        return m_Ports->Daily.GetActualDailyChallengeDeck();
    if (type == DeckType::None)
        type = DeckType::Levels;
    return isNewDeck ? m_DeckController->GetDeckConfig(type) : m_DeckController->LoadDeckConfig(type);
}

void SolitaireLogic::InitDeck(hint::GameState start) {
    // The position is moved into m_StartState and then copied into m_GameState, so moves made on
    // the one leave the other intact for a restart.
    m_GameState = m_StartState = std::move(start);
    m_FirstTurn = true;
    m_Table.GatherCards();
}

void SolitaireLogic::ClearDeck() {
    StopDealAndShuffle();
    // ClearDeck resets what belongs to a single deal. With m_IsLossBooked down, BookLoss can count
    // the next deal; with m_IsWon down, an OnWinStreakAnimated still waiting from the last win
    // gives up.
    m_GameRunning = m_IsWon = m_IsLossBooked = false;
    m_Timer.Reset();
    m_TurnCount = m_ScoreCount = m_CardStreakCount = 0;
    m_OldMoves.clear();
    m_PossibleMoves.clear();
    m_LastHintMove.reset();
    m_Records.Game.LastMove.reset();
    // HandleGameWin leaves AutoComplete on, and CheckWinState ignores a finished game while it is
    // on, so without this reset the next deal could not be won.
    m_Records.Game.AutoComplete = false;
    m_WinAnimation.Stop();
    KillTutorialHintAndShuffle();
}

// A replay confirmed late may clear the table in the middle of a shuffle, which would go on to shuffle the next deal.
void SolitaireLogic::StopDealAndShuffle() {
    if (!m_Dealing.IsRunning() && !m_Reshuffling.IsRunning())
        return;
    m_Dealing.Stop();
    m_Reshuffling.Stop();
    // A stopped coroutine does not reach the lines that lower its own flag. Left up, m_IsDealing
    // would make HandleNewDeal return at once.
    m_IsDealing = m_IsReshuffling = false;
    SetBusy(false);
    SetShuffleInteractable(!m_IsRewardLoading);
}

void SolitaireLogic::HandleNewDeal() {
    if (m_IsDealing)
        return;
    m_Ports->Tracking.TrackRequestNewDeck();
    AddTotalGamePlayed();
    m_Ports->Daily.UpdateViewState();
    OptionsGameData& options = m_Records.Options;
    // The option is copied once for each new deal, and before the GameState below is built with
    // the step for m_GameDrawMode.
    options.CurrentDealThree = options.DealThree;
    SetDrawMode(options.DealThree ? DrawMode::DrawThree : DrawMode::DrawOne);

    ClearDeck();
    // Reset here and not in ClearDeck, which a restart runs too and which must not lose the number
    // of restarts.
    m_DeckRestartCount = m_TotalSessionUndo = m_Records.Game.UsedShuffleInCurrentGame = 0;
    InitDeck(hint::GameState(GetDeckConfig(true), GetClickCardsStep(m_GameDrawMode)));
    m_Records.SavedGame.ClearSavedGame();
    m_Dealing = DealCards();

    m_Table.SetEasyToWin(CurrentDeckType() == DeckType::Winnable);
    emit OnShuffleCountChanged(m_Records.Ads.AvaliableShuffle);
    if (m_Records.Game.TotalDeckWin == WinsBeforePushRequest && !m_Ports->Push.IsPushNotificationRequested())
        m_Ports->Prompts.OpenPushRequest();
}

void SolitaireLogic::HandleRestartGame() {
    IDailyChallenges& daily = m_Ports->Daily;
    // m_GameRunning goes up with the first move or on a resume and down with a win, so restarting
    // an untouched or won deal adds neither a restart nor a loss.
    if (m_GameRunning) {
        ++m_DeckRestartCount;
        if (daily.IsDailyChallengeActive()) {
            if (!HasNewTurn())
                daily.RestartChallenge();
            daily.UpdateViewState();
        } else {
            m_Ports->WinStreak.AddLose();
        }
    }
    AddTotalGamePlayed();
    m_Records.Files.SaveAppearanceSettings();
    m_Ports->Tracking.TrackRestartDeck(m_DeckRestartCount, Streak(), StreakGoal(), daily.Repeat());

    // Not looked up again: the deal may have been drawn at random, or its set replaced since.
    ClearDeck();
    InitDeck(*m_StartState);
    m_Records.SavedGame.ClearGameProgress();
    m_Dealing = DealCards();
}

Task<> SolitaireLogic::DealCards() {
    m_IsDealing = true;
    SetBusy(true);
    emit OnDeal();
    m_Ports->Sound.PlaySound(clip::Deal);
    ShowCustomizationTutorial();

    for (const hint::CardsContainer key : hint::PlaceContainers) {
        // Grows by one card per step and is shown again each time: a column of three is drawn with
        // one, two and then three cards, 40 ms apart.
        hint::Pile dealt;
        for (const hint::CardInfo& card : m_GameState->GetCardsContainer(key)) {
            co_await Delay(TimeBetweenDealtCards);
            dealt.push_back(card);
            m_Table.GetPile(key).UpdateCards(m_Table.GetCards(dealt), dealt, {});
        }
    }
    m_Ports->Sound.StopAllSounds();
    co_await NextFrame();
    emit OnNewGame(GetRoundState());
    SendNewDeckEvent();

    co_await Delay(500ms);
    m_Records.Files.SaveAppearanceSettings();
    co_await Delay(500ms);
    m_Records.SavedGame.SaveStartGame(*m_GameState);
    // The loop has filled the PlaceContainers piles alone; this lays out the whole position.
    m_Table.UpdateContainers(*m_GameState);
    // Must be lowered before CalculatePossibleMovesAsync, which returns at once while it is up.
    m_IsDealing = false;
    SetBusy(false);
    CalculatePossibleMovesAsync();
}

void SolitaireLogic::SendNewDeckEvent() {
    const IDailyChallenges& daily = m_Ports->Daily;
    if (CurrentDeckType() == DeckType::Winnable)
        m_Ports->Tracking.TrackStartWinnableDeck(Streak(), StreakGoal(), daily.Repeat(), daily.MissionCompleteTotal(),
                                                 daily.MissionCompleteMonth(), daily.StreakCurrentChallengeStart());
    else
        m_Ports->Tracking.TrackStartDeck(daily.Repeat(), daily.MissionCompleteTotal(), daily.MissionCompleteMonth(),
                                         daily.StreakCurrentChallengeStart());
}

void SolitaireLogic::AddTotalGamePlayed() {
    // Testing for exactly ten sends the events once, as the counter passes it, and not at all if
    // the tenth game falls after the install day. Restarts count too: six new deals and four
    // restarts make ten.
    if (CountUp(m_Records.Game.TotalGamePlayed) == 10 && IsInstallDay()) {
        m_Ports->Marketing.TrackEvent("10_decks_start");
        m_Ports->Tracking.TrackTenPlayedGames();
    }
}

void SolitaireLogic::LoadDeck() {
    SavedGame saved;
    std::vector<hint::UndoItem> undoItems;
    try {
        saved = m_Records.SavedGame.LoadGame();
        undoItems = m_Records.SavedGame.LoadUndoItems();
    } catch (const hint::SavedFormError& error) {
        m_Logger.Warning("The saved game cannot be restored: {Reason}", std::string(error.what()));
        // LoadGame may have succeeded before LoadUndoItems threw, so the position is dropped
        // explicitly and a new deal follows.
        saved.GameState.reset();
    }
    if (saved.GameState && !saved.GameState->IsGameComplete())
        Resume(saved, undoItems);
    else
        HandleNewDeal();
}

void SolitaireLogic::Resume(const SavedGame& saved, const std::vector<hint::UndoItem>& undoItems) {
    GameUserData& game = m_Records.Game;
    // The step comes from the saved position, so a resumed deal keeps its draw mode even if the
    // option has changed since.
    const int step = saved.GameState->ClickCardsStep();
    SetDrawMode(step == 1 ? DrawMode::DrawOne : DrawMode::DrawThree);
    // The deal is looked up again in any case, as a daily challenge marks itself in play then. It stands in only for
    // a starting position that cannot be read, and only then is its id the one of the cards.
    const int savedDeckId = m_Records.Desk.LastDeckId;
    const hint::GameState lookedUp(GetDeckConfig(false), step);
    std::optional<hint::GameState> start = LoadStartGame();
    if (start)
        m_Records.Desk.LastDeckId = savedDeckId;
    InitDeck(std::move(start).value_or(lookedUp));

    // InitDeck has set both states to the starting position; replacing just this one lets a
    // restart still go back to the beginning.
    m_GameState = saved.GameState;
    game.AutoComplete = game.Dragging = false;
    m_GameRunning = true;
    m_Timer.SetRoundTime(Seconds(saved.Params.RoundTime));
    m_Timer.ResumeTime();
    // Both calls add to the present counters, so Resume relies on these being zero. A negative
    // saved value ends up as 0.
    AddTurn(saved.Params.MovesCount);
    AddScore(saved.Params.Score);
    m_Table.UpdateContainers(*m_GameState, {.ForceMove = true});

    // A game saved before the points were kept counts a move to a foundation as the first of a run.
    for (const auto& [move, points] : undoItems) {
        m_OldMoves.push_back({move, points.value_or(CalculateAdditionalScore(move, 1))});
        game.LastMove = move;
    }
    CalculatePossibleMovesAsync();
    emit OnNewGame(GetRoundState());
    game.PreviousDeskType = game.LastDeskType;
    m_Table.SetEasyToWin(CurrentDeckType() == DeckType::Winnable);
}

std::optional<hint::GameState> SolitaireLogic::LoadStartGame() const {
    try {
        return hint::ReadGameState(m_Records.Game.GameStartState);
    } catch (const hint::SavedFormError& error) {
        m_Logger.Warning("The saved game's starting position cannot be read: {Reason}", std::string(error.what()));
        return std::nullopt;
    }
}

void SolitaireLogic::AfterWinNewDeal() {
    if (m_IsDealing)
        return;
    m_WinMenuShown = false;
    HandleMenuClosed();
    // Skips NewDeal and its loss booking, as the deal being left was won.
    HandleNewDeal();
    CheckPromotionLater();
}

Task<> SolitaireLogic::CheckPromotionLater() {
    co_await Delay(3s);
    m_Ports->Screen.CheckPromotion();
}

} // namespace tavrin::cindra
