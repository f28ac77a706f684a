/*
 * Keeps a list of indexed children that is rebuilt lazily: a change only raises a flag and
 * requests a polish, and the next Children() call does the lookup.
 */
#include "ui/arranger.h"

#include <utility>

namespace tavrin::ui {

Arranger::Arranger(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::childrenChanged, this, [this] {
        m_HasNewChildren = true;
        polish();
    });
}

const std::vector<Arranger::Child>& Arranger::Children() {
    if (std::exchange(m_HasNewChildren, false)) {
        m_Children.clear();
        for (QQuickItem* child : childItems())
            if (const QVariant index = child->property("index"); index.isValid())
                m_Children.push_back({child, index.toInt()});
    }
    return m_Children;
}

} // namespace tavrin::ui
