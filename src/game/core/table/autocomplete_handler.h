#pragma once

#include "engine/task.h"
#include "engine/view.h"
#include "game/core/rules/move.h"

#include <QQmlEngine>

namespace tavrin::cindra {

class SolitaireLogic;
class TableView;
struct GameUserData;

/// Plays a deal to its end, with the taps that a player would make.
class AutocompleteHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    AutocompleteHandler(SolitaireLogic& logic, TableView& table, GameUserData& gameUserData);

    Q_INVOKABLE void AutoComplete();
    Q_INVOKABLE void AutoLose() { AutoComplete(); }

private:
    Task<> PlayMoves();
    void Play(const hint::Move& move);
    void End();

    SolitaireLogic& m_Logic;
    TableView& m_Table;
    GameUserData& m_GameUserData;
    Task<> m_Routine;
    View m_BlockingScreen{Layer::Hud, "Cindra.Views/TableBlocker"};
};

} // namespace tavrin::cindra
