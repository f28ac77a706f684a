#include "engine/view.h"

#include "engine/occlusion.h"
#include "engine/stage.h"

namespace tavrin {

View::View(Layer layer, std::string_view type, QObject* model, QVariantMap properties)
    : View(Stage::Instance().LayerItem(layer), type, model, std::move(properties)) {}

View::View(QQuickItem& parent, std::string_view type, QObject* model, QVariantMap properties) {
    if (model)
        properties.insert("model", QVariant::fromValue(model));
    properties.insert("parent", QVariant::fromValue(&parent));
    m_Item = qobject_cast<QQuickItem*>(Stage::Instance().Create(type, properties).release());
}

View& View::operator=(View&& other) noexcept {
    Close();
    m_Item = std::exchange(other.m_Item, nullptr);
    return *this;
}

View::~View() {
    delete m_Item;
}

void View::SetVisible(bool visible) {
    if (m_Item)
        m_Item->setVisible(visible);
}

void View::Raise() {
    if (!m_Item || !m_Item->parentItem())
        return;
    if (const auto* top = m_Item->parentItem()->childItems().constLast(); top != m_Item) {
        m_Item->stackAfter(top);
        // What covers what learns of a new order among siblings from Qt's private face, which is left alone on a Qt
        // other than the one built with.
        if (Occlusion::Exists() && !Occlusion::Instance().FollowsSiblingOrder())
            Occlusion::Instance().PassSoon();
    }
}

void View::Close() {
    QQuickItem* item = std::exchange(m_Item, nullptr);
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();

    // Should the model go first, the item's bindings would read from nothing.
    if (const auto* model = item->property("model").value<QObject*>())
        QObject::connect(model, &QObject::destroyed, item, [item] { delete item; });
}

} // namespace tavrin
