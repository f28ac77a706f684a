/*
 * Reads the creative designs once from a JSON resource and finds them by variation id.
 */
#include "game/ads/cross_promo/cross_promo_template_table.h"

#include "engine/resources.h"

namespace tavrin::cindra {

CrossPromoTemplateTable::CrossPromoTemplateTable() {
    // A row that lacks a field gets an empty string for it, but an asset without "_table" makes
    // at() throw.
    if (const auto asset = LoadJsonResource("Advertising/CrossPromo/CrossPromoTemplateTable"))
        for (const auto& item : asset->at("_table"))
            m_Table.push_back({item.value("id", ""), item.value("view", ""), item.value("text", "")});
}

const CrossPromoTableItem* CrossPromoTemplateTable::GetTemplate(const std::string& id) const {
    // With duplicate ids the first row wins. The pointer stays valid as long as the table, which
    // is filled only on construction.
    const auto found = std::ranges::find(m_Table, id, &CrossPromoTableItem::Id);
    return found != m_Table.end() ? &*found : nullptr;
}

} // namespace tavrin::cindra
