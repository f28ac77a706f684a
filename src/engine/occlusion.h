#pragma once

#include "engine/service.h"

#include <QObject>

#include <memory>
#include <tuple>
#include <vector>

class QQuickItem;

namespace tavrin {

class Cover;
class Sight;

/// What covers what in the stage's layers. An opaque `Cover` keeps the renderer from drawing what lies under it, a
/// see-through one at rest veils the opaque ones under it that no higher opaque one hides and may hand its dimming over
/// to the page right under it, and a `Sight` learns whether it lies under an opaque cover, or wholly under a popup's
/// card. It passes over them all again when a cover or a sight changes, when a view comes, goes or is restacked, when a
/// view between a page and its popup shows, and when the backdrop comes to show at the window's edges or no longer
/// does.
class Occlusion : public QObject, public Service<Occlusion> {
    Q_OBJECT

public:
    /// `layers` from the backdrop to the front. `tableScreen` holds the table's layer in the scenery's picture, and
    /// `margins` are the backdrop's strips that show while the table is hidden.
    Occlusion(std::vector<QQuickItem*> layers, QQuickItem& tableScreen, QObject& margins);
    ~Occlusion() override;

    /// `cover` came, went or changed.
    void Update(Cover& cover);
    /// Judges whether `sight` lies out of sight, as it does from then on.
    void Judge(Sight& sight);
    void Forget(Sight& sight);
    /// Whether it learns by itself of a new order among the views of a layer, which only Qt's private face tells, and
    /// so only on the Qt that the engine was built with. Where it does not, `View::Raise` tells it.
    bool FollowsSiblingOrder() const;

public slots:
    /// Passes over them all again once the change in hand is done.
    void PassSoon();

private:
    /// Where an item lies from the back: its layer, then the z and the place among its layer's views of its view.
    using Depth = std::tuple<std::size_t, qreal, qsizetype>;
    class Restacks;

    void Pass();
    std::size_t HideCovered();
    void Veil();
    void HandOverDimming();
    void JudgeSights();
    /// Whether an opaque cover over what lies at `depth` hides it.
    bool IsBuried(const Depth& depth) const;
    bool IsHidden(const Sight& sight) const;
    Depth DepthOf(const QQuickItem& item) const;
    bool IsView(const QQuickItem* item) const;

    std::vector<QQuickItem*> m_Layers;
    QQuickItem& m_TableScreen;
    QObject& m_Margins;
    std::vector<Cover*> m_Covers; ///< Those that hide what lies under them.
    std::vector<Sight*> m_Sights;
    std::vector<QMetaObject::Connection> m_Between; ///< The views between a page and the popup that dims it.
    std::unique_ptr<Restacks> m_Restacks;
    bool m_PassingSoon = false;
};

} // namespace tavrin
