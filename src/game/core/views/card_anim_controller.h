#pragma once

#include "engine/clock.h"
#include "engine/view.h"
#include "game/core/rules/card_type.h"

namespace tavrin::cindra {

class ICurrentThemes;
class ISoundManager;
class IVibration;
class TableView;
struct GameUserData;

/// The celebration of a win: the cards leave the foundations for a wheel around the player's IQ, and then scatter.
class CardAnimController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QVariantList cards MEMBER m_Cards CONSTANT)
    Q_PROPERTY(QSizeF cardSize MEMBER m_CardSize CONSTANT)
    Q_PROPERTY(QRectF area MEMBER m_Area CONSTANT)
    Q_PROPERTY(bool leftHanded MEMBER m_IsLeftHanded CONSTANT)
    Q_PROPERTY(qreal duration READ DurationInSeconds CONSTANT)
    Q_PROPERTY(qreal time MEMBER m_Time NOTIFY timeChanged)
    Q_PROPERTY(QString iqText MEMBER m_IqText NOTIFY iqChanged)

public:
    static constexpr Seconds Duration = 5400ms;

    CardAnimController(TableView& table, const GameUserData& gameUserData, const ICurrentThemes& themes,
                       IVibration& vibration, ISoundManager& sound);

    void Play();
    /// Takes it away without `OnDone`.
    void Stop();

    /// The first face of the current pack whose name holds `slotName`, such as "hk"; empty when none does.
    QUrl GetCardSprite(const QString& slotName) const;

    qreal Time() const { return m_Time; }
    bool IsLeftHanded() const { return m_IsLeftHanded; }
    QSizeF CardSize() const { return m_CardSize; }
    /// Where each of `cards` starts, in the same order.
    const std::vector<QPointF>& Homes() const { return m_Homes; }

signals:
    void OnDone();
    void timeChanged();
    void iqChanged();

private:
    static qreal DurationInSeconds() { return Duration.count(); }
    void InitAnimation();
    std::vector<CardSuit> SuitsOfHomes() const;
    Task<> Run();
    Task<> RunIQScore(int iq);

    TableView& m_Table;
    const GameUserData& m_GameUserData;
    const ICurrentThemes& m_Themes;
    IVibration& m_Vibration;
    ISoundManager& m_Sound;
    QVariantList m_Cards;         ///< In the order in which they leave; each has a `face`.
    std::vector<QPointF> m_Homes; ///< The foundation that each card starts from.
    QSizeF m_CardSize;
    QRectF m_Area;
    bool m_IsLeftHanded = false;
    qreal m_Time = 0;
    QString m_IqText;
    Task<> m_Run, m_CountUp;
    View m_View;
};

} // namespace tavrin::cindra
