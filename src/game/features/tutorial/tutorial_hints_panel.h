#pragma once

#include "engine/view.h"
#include "game/core/rules/card_type.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// Says in words which move to make.
class TutorialHintsPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tutorial owns it")
    Q_PROPERTY(bool shown READ IsEnabled NOTIFY changed)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY changed)

public:
    TutorialHintsPanel();

    /// `target` is the card that already lies on the pile to move to.
    void ShowHint(CardType target, bool isDraw, bool isHome, bool isEmptyPile);
    void Disable();
    bool IsEnabled() const { return m_IsEnabled; }

    /// Rich text, whose only markup is `<color=#rrggbb>`.
    const QString& HintText() const { return m_HintText; }
    void SetText(const QString& text);

    /// The rank, from 0 for an Ace to 12 for a King.
    static int GetCardStringId(CardType card);

    int Index = 0; ///< Of the text last chosen.

signals:
    void changed();
    void hintShown();

private:
    QString StyledText() const;

    QString m_HintText;
    bool m_IsEnabled = false;
    View m_View;
};

} // namespace tavrin::cindra
