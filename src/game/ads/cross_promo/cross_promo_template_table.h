#pragma once

#include <string>
#include <vector>

namespace tavrin::cindra {

/// The looks of one creative.
struct CrossPromoTableItem {
    std::string Id;   ///< Of the variation.
    std::string View; ///< A QML type whose root is a `CrossPromoButtonView`.
    std::string Text; ///< "{0}" stands for the variation's name.
};

class CrossPromoTemplateTable {
public:
    /// Loads the asset. Without one the table is empty.
    CrossPromoTemplateTable();

    /// Null when the variation has none.
    const CrossPromoTableItem* GetTemplate(const std::string& id) const;

private:
    std::vector<CrossPromoTableItem> m_Table;
};

} // namespace tavrin::cindra
