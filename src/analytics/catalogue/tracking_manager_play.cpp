/*
 * Reports dealing, moves, hints, shuffles, restarts and completed decks. Small helpers build the
 * parameters that several events share, so that keys and order stay the same, and each method
 * passes them to SendTrack. Many arguments are left unnamed: the interface demands them, but the
 * event does not send them itself. Undo is the one event here that supplies its own log text,
 * because its log order differs from the order sent.
 */
#include "analytics/catalogue/analytic_events_constants.h"
#include "analytics/catalogue/analytic_parameters_constants.h"
#include "analytics/catalogue/tracking_manager.h"

namespace tavrin::cindra {

using namespace tracking;
namespace events = AnalyticEventsConstants;
namespace params = AnalyticParametersConstants;

namespace {

Parameter Restarts(int restartCount) {
    return Integer(params::DeckRestartCount, restartCount);
}

// Returns restart count, deck time and the autofinish value in this order. TrackMoveCancel relies
// on the first two places when it inserts into a copy, so a new entry belongs at the end.
Parameters Move(int restartCount, int deckTime, int isAutofinished) {
    return {Restarts(restartCount), Integer(params::DeckTime, deckTime),
            Integer(params::IsAutofinished, isAutofinished)};
}

// Used by both shuffle events, so the same reason has the same text under the same key in each.
Parameter Place(ShuffleReason reason) {
    return Text(params::Place, params::GetShuffleReason(reason));
}

} // namespace

void TrackingManager::TrackStartDealCards() {
    SendTrack(events::GameDealStartingCards);
}

void TrackingManager::TrackRequestNewDeck() {
    SendTrack(events::GameRequestNewDeck);
}

// None of the six counts is sent by this method; the event goes out with no parameters of its own.
// To send one, name the argument and add a parameter.
void TrackingManager::TrackStartWinnableDeck(int, int, int, int, int, int) {
    SendTrack(events::GameStartWinnableDeck);
}

void TrackingManager::TrackStartDeck(int, int, int, int) {
    SendTrack(events::GameStartNewDeck);
}

void TrackingManager::TrackNewGameStart() {
    SendTrack(events::GameNewClick);
}

void TrackingManager::TrackRestartDeck(int restartCount, int, int, int) {
    SendTrack(events::GameRestartDeck, {Restarts(restartCount)});
}

void TrackingManager::TrackFirstTurn(int, int) {
    SendTrack(events::GameDeckFirstTurn);
}

void TrackingManager::TrackMoveCardFromDeck(int restartCount, int deckTime, int isAutofinished, int, int, int) {
    SendTrack(events::GameMoveCardFromDeck, Move(restartCount, deckTime, isAutofinished));
}

void TrackingManager::TrackMoveCardToCard(int restartCount, int deckTime, int isAutofinished, int, int, int) {
    SendTrack(events::GameMoveCardToCard, Move(restartCount, deckTime, isAutofinished));
}

void TrackingManager::TrackMoveCardToDeck(int restartCount, int deckTime, int isAutofinished, int, int, int) {
    SendTrack(events::GameMoveCardToDeck, Move(restartCount, deckTime, isAutofinished));
}

void TrackingManager::TrackMoveDeck(int restartCount, int deckTime, int isAutofinished, int, int, int) {
    SendTrack(events::GameMoveDeck, Move(restartCount, deckTime, isAutofinished));
}

void TrackingManager::TrackMoveCancel(int restartCount, int deckTime, int isAutofinished, int, int, int, int undoLeft,
                                      bool isFree, int totalSessionUndo) {
    // Sent as text, unlike undoLeft, which is an integer. Changing this would change the type
    // under which analytics receives the value.
    const auto number = Text(params::UndoNum, std::to_string(totalSessionUndo));
    const auto own = Move(restartCount, deckTime, isAutofinished) +
                     Parameters{Integer(params::UndoLeft, undoLeft), Flag(params::UndoIsFree, isFree)};
    // The undo's number is sent last but logged third.
    auto logged = own;
    // Works on a copy so that the parameters to be sent keep their order. With 1 restart, 95
    // seconds, autofinish 0, 2 undos left, a free undo and number 7, the log reads 1, 95, 7, 0, 2,
    // free, while the event carries 1, 95, 0, 2, free, 7. Offset 2 is valid because Move returns
    // three entries.
    logged.insert(logged.begin() + 2, number);
    SendTrack(events::GameMoveCancel, own + Parameters{number}, Readable(logged));
}

// A resume is taken to be either a click on the button or a tap on the screen: any isClick of
// false is reported as a tap.
void TrackingManager::TrackResumeGame(int restartCount, int, int, bool isClick) {
    SendTrack(events::GameResume,
              {Restarts(restartCount), Text(params::UserAction, isClick ? "button_click" : "screen_tap")});
}

void TrackingManager::TrackGameHelp(bool hintAvailable, int hintsLeft, bool isFree) {
    SendTrack(events::GameHelp, {Flag(params::HintAvailable, hintAvailable), Integer(params::HintLeft, hintsLeft),
                                 Flag(params::HintIsFree, isFree)});
}

void TrackingManager::TrackGameHelpAds() {
    SendTrack(events::GameHelpAds);
}

void TrackingManager::TrackGameNoMovesMessage() {
    SendTrack(events::GameNoMovesMessage);
}

// The event carries five parameters in this order: restarts, total, left, place and whether the
// shuffle was free. The reason is what appears under Place.
void TrackingManager::TrackShuffleDeck(int restartCount, int shuffleTotal, int shuffleLeft, ShuffleReason reason,
                                       bool isFree) {
    SendTrack(events::GameShuffleDeck,
              {Restarts(restartCount), Integer(params::ShuffleTotal, shuffleTotal),
               Integer(params::ShuffleLeft, shuffleLeft), Place(reason), Flag(params::ShuffleIsFree, isFree)});
}

void TrackingManager::TrackShuffleAds(ShuffleReason reason) {
    SendTrack(events::GameShuffleAds, {Place(reason)});
}

void TrackingManager::TrackOpenConfirmWindow() {
    SendTrack(events::ConfirmationOpen);
}

void TrackingManager::TrackConfirmationOkClick() {
    SendTrack(events::ConfirmationOkClick);
}

void TrackingManager::TrackTenPlayedGames() {
    SendTrack(events::Game10DecksStart);
}

void TrackingManager::TrackTenPlayedGamesWithThreeMoves() {
    SendTrack(events::Game10Decks3MovesStart);
}

// Sends whatever name it is given, with no parameters, whereas TrackDeckComplete has a fixed name
// and carries the details of the deck. Calling one does not send the other.
void TrackingManager::DeckComplete(std::string_view key) {
    SendTrack(key);
}

void TrackingManager::TreeDecksComplete() {
    SendTrack(events::Game3DecksComplete);
}

// Seven of the thirteen arguments are sent. Repeat, the streak counts and the mission counts are
// dropped, and isStreak is what remains of the streak, as a flag.
void TrackingManager::TrackDeckComplete(int, int restartCount, int deckTime, bool isStreak, int, int, int, int, int,
                                        std::string_view rewardType, int deckIq, int deckScore, int deckMoves) {
    SendTrack(events::GameCompleteDeck,
              {Restarts(restartCount), Integer(params::DeckTime, deckTime), Flag(params::IsStreak, isStreak),
               Text(params::RewardType, rewardType), Integer(params::DeckIq, deckIq),
               Integer(params::DeckScore, deckScore), Integer(params::DeckMoves, deckMoves)});
}

// The streak's count and goal are not sent by this method; just the restart count goes with the
// event.
void TrackingManager::TrackStreakAchieved(int restartCount, int, int) {
    SendTrack(events::GameStreakAchieved, {Restarts(restartCount)});
}

} // namespace tavrin::cindra
