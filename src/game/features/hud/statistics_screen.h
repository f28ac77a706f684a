#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

class MenuController;
class SolitaireLogic;
class SolitaireUiController;
class StatisticController;

/// The statistics panel of the menus, with its reset.
class StatisticsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int tab MEMBER m_Tab NOTIFY changed)

public:
    StatisticsScreen(StatisticController& figures, SolitaireUiController& ui, SolitaireLogic& logic,
                     MenuController& menus);

    Q_INVOKABLE void AskToReset();

signals:
    void changed();

private:
    void HandleOpen();

    StatisticController& m_Figures;
    SolitaireUiController& m_Ui;
    SolitaireLogic& m_Logic;
    int m_Tab = 0; ///< Draw one, then draw three.
};

} // namespace tavrin::cindra
