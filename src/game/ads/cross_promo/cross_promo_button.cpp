/*
 * Turns a template and a configured variation into a visible creative, and opens its link on a
 * tap.
 */
#include "game/ads/cross_promo/cross_promo_button.h"

#include "engine/desktop.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "game/ads/cross_promo/cross_promo_template_table.h"
#include "game/core/remote_config/cross_promo_config.h"

namespace tavrin::cindra {

// With the text "Play {0}" and the name "Hearts", m_Text becomes "Play Hearts". It is set before
// m_View, which receives this object as its model.
CrossPromoButton::CrossPromoButton(QQuickItem& container, const CrossPromoTableItem& design,
                                   const CrossPromoPointVariation& variation)
    : m_VariationId(variation.id), m_Link(variation.link),
      m_Text(ToQString(design.Text).replace("{0}", ToQString(variation.name))), m_View(container, design.View, this) {}

void CrossPromoButton::Open() {
    // The fallback is read on the first tap and kept in m_Link for later ones.
    if (m_Link.empty())
        m_Link = Settings::Instance().Get("crossPromo", "fallbackLink");
    Desktop::Instance().OpenUrl(m_Link);
    emit OnClicked();
}

} // namespace tavrin::cindra
