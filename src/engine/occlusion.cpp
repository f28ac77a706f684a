#include "engine/occlusion.h"

#include "engine/built_qt.h"
#include "engine/cover.h"
#include "engine/sight.h"
#include "engine/view.h"

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace tavrin {

/// Passes again as soon as a view of the layers is stacked anew: a view that is raised, or whose z changes, may come
/// over a cover or out from under one. Nothing of Qt's public face tells of a change of order among siblings, and its
/// private face is written only on the Qt that the engine was built with: on another, only z is followed, and
/// `View::Raise` tells of the rest.
class Occlusion::Restacks : public QQuickItemChangeListener {
public:
    explicit Restacks(Occlusion& occlusion) : m_Occlusion(occlusion), m_Listens(RunsOnBuiltQt()) {}
    ~Restacks() override {
        for (QQuickItem* view : m_Views)
            Unfollow(*view);
    }
    Restacks(const Restacks&) = delete;
    Restacks& operator=(const Restacks&) = delete;

    bool Listens() const { return m_Listens; }

    /// Follows the views of the layers that covers lie in, and those alone.
    void Follow() {
        std::vector<QQuickItem*> views;
        for (auto layer = m_Occlusion.m_Layers.begin() + static_cast<int>(Layer::TableTop);
             layer != m_Occlusion.m_Layers.end(); ++layer)
            std::ranges::copy((*layer)->childItems(), std::back_inserter(views));
        for (QQuickItem* view : m_Views)
            if (std::ranges::find(views, view) == views.end())
                Unfollow(*view);
        for (QQuickItem* view : views)
            if (std::ranges::find(m_Views, view) == m_Views.end()) {
                if (m_Listens)
                    QQuickItemPrivate::get(view)->addItemChangeListener(this, Changes);
                connect(view, &QQuickItem::zChanged, &m_Occlusion, [this] { m_Occlusion.Pass(); });
            }
        m_Views = std::move(views);
    }

private:
    static constexpr QQuickItemPrivate::ChangeTypes Changes =
        QQuickItemPrivate::SiblingOrder | QQuickItemPrivate::Destroyed;

    void itemSiblingOrderChanged(QQuickItem*) override { m_Occlusion.Pass(); }
    void itemDestroyed(QQuickItem* view) override { std::erase(m_Views, view); }

    void Unfollow(QQuickItem& view) {
        if (m_Listens)
            QQuickItemPrivate::get(&view)->removeItemChangeListener(this, Changes);
        disconnect(&view, &QQuickItem::zChanged, &m_Occlusion, nullptr);
    }

    Occlusion& m_Occlusion;
    const bool m_Listens;
    std::vector<QQuickItem*> m_Views;
};

Occlusion::Occlusion(std::vector<QQuickItem*> layers, QQuickItem& tableScreen, QObject& margins)
    : m_Layers(std::move(layers)), m_TableScreen(tableScreen), m_Margins(margins),
      m_Restacks(std::make_unique<Restacks>(*this)) {
    // A view that comes or goes may hide or show what lies under it, veil it, or come between a page and the popup that
    // dims it: the views are followed anew, and the pass runs once the change is done.
    for (QQuickItem* layer : m_Layers)
        connect(layer, &QQuickItem::childrenChanged, this, [this] {
            m_Restacks->Follow();
            PassSoon();
        });
    m_Restacks->Follow();
    // The backdrop shows, or no longer shows, around a screen that the window is resized to or from.
    const QMetaObject& margin = *m_Margins.metaObject();
    connect(&m_Margins, margin.property(margin.indexOfProperty("edged")).notifySignal(), this,
            staticMetaObject.method(staticMetaObject.indexOfSlot("PassSoon()")));
}

Occlusion::~Occlusion() = default;

bool Occlusion::FollowsSiblingOrder() const {
    return m_Restacks->Listens();
}

void Occlusion::Update(Cover& cover) {
    std::erase(m_Covers, &cover);
    if (cover.Hides()) {
        m_Covers.push_back(&cover);
    } else {
        cover.SetVeiled(false);
        cover.SetVeil(Qt::transparent);
        cover.SetDimmingTaken(false);
    }
    Pass();
}

void Occlusion::Judge(Sight& sight) {
    if (std::ranges::find(m_Sights, &sight) == m_Sights.end())
        m_Sights.push_back(&sight);
    sight.SetHidden(IsHidden(sight));
}

void Occlusion::Forget(Sight& sight) {
    std::erase(m_Sights, &sight);
}

void Occlusion::Pass() {
    const std::size_t covered = HideCovered();
    // The backdrop and the table lie in the scenery's picture, which is drawn again without the table once as the cover
    // comes and once as it goes. The backdrop stays: it shows in margins around the screen, and where the screen's clip
    // leaves out a window's edge pixel that it covers only in part.
    m_TableScreen.setOpacity(covered > static_cast<std::size_t>(Layer::Table) ? 0 : 1);
    m_Margins.setProperty("covered", covered > static_cast<std::size_t>(Layer::Table));
    Veil();
    HandOverDimming();
    JudgeSights();
}

// Once the change is done: a view may come or go while others are being made or taken down.
void Occlusion::PassSoon() {
    if (!std::exchange(m_PassingSoon, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_PassingSoon = false;
                Pass();
            },
            Qt::QueuedConnection);
}

// Nothing in the layers under the highest opaque cover is drawn. An item of opacity 0 keeps its place, its input and
// its bindings, unlike an invisible one, and the renderer skips it and all it holds. Gives the first layer that is
// drawn.
std::size_t Occlusion::HideCovered() {
    std::size_t covered = 0;
    for (const Cover* cover : m_Covers)
        if (!cover->IsSeeThrough())
            covered = std::max(covered, std::get<0>(DepthOf(*cover)));
    for (auto layer = static_cast<std::size_t>(Layer::TableTop); layer < m_Layers.size(); ++layer)
        m_Layers[layer]->setOpacity(layer < covered ? 0 : 1);
    return covered;
}

// What lies under a popup at rest takes no input, and may be kept as one picture; a page that another opaque one hides
// shows nothing, and its picture would be drawn for nobody.
void Occlusion::Veil() {
    for (Cover* cover : m_Covers) {
        const auto depth = DepthOf(*cover);
        cover->SetVeiled(!cover->IsSeeThrough() && !IsBuried(depth) &&
                         std::ranges::any_of(m_Covers, [&](const Cover* veil) {
                             return veil->IsSeeThrough() && DepthOf(*veil) > depth;
                         }));
    }
}

// The dimming of the lowest popup at rest over the highest opaque cover goes into that cover's picture, where nothing
// else lies between them that the popup would dim too.
void Occlusion::HandOverDimming() {
    for (const auto& connection : m_Between)
        disconnect(connection);
    m_Between.clear();
    Cover* page = nullptr;
    Cover* popup = nullptr;
    for (Cover* cover : m_Covers)
        if (!cover->IsSeeThrough() && (!page || DepthOf(*cover) > DepthOf(*page)))
            page = cover;
    for (Cover* cover : m_Covers)
        if (cover->IsSeeThrough() && page && DepthOf(*cover) > DepthOf(*page) &&
            (!popup || DepthOf(*cover) < DepthOf(*popup)))
            popup = cover;

    bool handed = popup && popup->Dimming().alpha() > 0 && IsView(page->parentItem()) && IsView(popup->parentItem());
    if (handed) {
        const auto from = DepthOf(*page);
        const auto to = DepthOf(*popup);
        // The item that shows the page's picture lies right over it.
        const QVariant picture = QVariant::fromValue(page->parentItem());
        for (auto layer = std::get<0>(from); handed && layer <= std::get<0>(to); ++layer)
            for (const QQuickItem* view : m_Layers[layer]->childItems()) {
                const auto depth = DepthOf(*view);
                if (depth <= from || depth >= to || view->property("sourceItem") == picture)
                    continue;
                handed = handed && (!view->isVisible() || view->opacity() == 0);
                // Should one of them show, the popup dims it again.
                for (const auto change : {&QQuickItem::visibleChanged, &QQuickItem::opacityChanged})
                    m_Between.push_back(connect(view, change, this, &Occlusion::PassSoon));
            }
    }
    for (Cover* cover : m_Covers) {
        cover->SetVeil(handed && cover == page ? popup->Dimming() : QColor(Qt::transparent));
        cover->SetDimmingTaken(handed && cover == popup);
    }
}

void Occlusion::JudgeSights() {
    for (Sight* sight : m_Sights)
        sight->SetHidden(IsHidden(*sight));
}

bool Occlusion::IsBuried(const Depth& depth) const {
    // The backdrop shows at the window's edges where the screen leaves any.
    if (std::get<0>(depth) == static_cast<std::size_t>(Layer::Backdrop) && m_Margins.property("edged").toBool())
        return false;
    return std::ranges::any_of(m_Covers,
                               [&](const Cover* cover) { return !cover->IsSeeThrough() && DepthOf(*cover) > depth; });
}

bool Occlusion::IsHidden(const Sight& sight) const {
    if (!sight.isVisible())
        return false;
    const auto depth = DepthOf(sight);
    if (IsBuried(depth))
        return true;
    if (std::get<0>(depth) < static_cast<std::size_t>(Layer::TableTop))
        return false;
    return std::ranges::any_of(m_Covers, [&](const Cover* cover) {
        const QQuickItem* solid = cover->Solid();
        return cover->IsSeeThrough() && solid && solid->isVisible() && solid->opacity() == 1 &&
               DepthOf(*cover) > depth && sight.LiesWithin(*solid);
    });
}

Occlusion::Depth Occlusion::DepthOf(const QQuickItem& item) const {
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer) {
        if (!m_Layers[layer]->isAncestorOf(&item))
            continue;
        const QQuickItem* view = &item;
        while (view->parentItem() != m_Layers[layer])
            view = view->parentItem();
        return {layer, view->z(), m_Layers[layer]->childItems().indexOf(view)};
    }
    return {};
}

bool Occlusion::IsView(const QQuickItem* item) const {
    return item && std::ranges::find(m_Layers, item->parentItem()) != m_Layers.end();
}

} // namespace tavrin
