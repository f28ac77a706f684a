#pragma once

#include <QObject>

namespace tavrin::cindra {

class CardsContainerController;

/// Keeps the cards of a squared pile from being drawn under the one that covers them.
class ChildsChecker : public QObject {
public:
    explicit ChildsChecker(CardsContainerController& pile);

    void Check();

private:
    CardsContainerController& m_Pile;
};

} // namespace tavrin::cindra
