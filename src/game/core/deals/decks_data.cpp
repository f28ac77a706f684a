/*
 * Reads shipped packs of deals through the same ParseDecks check as downloaded sets; a year only
 * selects the asset path.
 */
#include "game/core/deals/decks_data.h"

#include "game/core/deals/deal_assets.h"
#include "game/core/deals/format/deal_file_names.h"

namespace tavrin::cindra {

DecksData DecksData::Read(const std::filesystem::path& file) {
    return {ParseDecks(ReadDealAsset(file))};
}

DecksData DecksData::ReadYear(int year) {
    return Read(DealAssetPath(deal_files::DailyDecks(year)));
}

} // namespace tavrin::cindra
