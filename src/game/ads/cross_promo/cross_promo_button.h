#pragma once

#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::cindra {

struct CrossPromoPointVariation;
struct CrossPromoTableItem;

/// One creative, which fills its container and starts out hidden. A tap opens its link.
class CrossPromoButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A placement spawns it")
    Q_PROPERTY(QString text MEMBER m_Text CONSTANT)

public:
    CrossPromoButton(QQuickItem& container, const CrossPromoTableItem& design,
                     const CrossPromoPointVariation& variation);

    const std::string& VariationId() const { return m_VariationId; }
    void SetActive(bool active) { m_View.SetVisible(active); }

    Q_INVOKABLE void Open();

signals:
    void OnClicked();

private:
    std::string m_VariationId;
    std::string m_Link;
    QString m_Text;
    View m_View;
};

} // namespace tavrin::cindra
