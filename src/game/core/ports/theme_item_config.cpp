/*
 * Builds one theme item from its JSON, passing each picture's path through the caller's `locate`.
 */
#include "game/core/ports/theme_item_config.h"

#include "game/core/rules/card_type.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {

ThemeItemConfig ThemeItemConfig::FromJson(const nlohmann::ordered_json& json,
                                          const std::function<QUrl(const std::string&)>& locate) {
    // A null path means the item lacks that picture, so `locate` is not called and the address
    // stays empty.
    const auto file = [&](const nlohmann::ordered_json& path) {
        return path.is_null() ? QUrl() : locate(path.get<std::string>());
    };
    ThemeItemConfig item;
    // `at` throws on a missing key, so even an absent picture needs its key, with null as the
    // value.
    item.ItemName = json.at("ItemName").get<std::string>();
    item.ThemeItemType = static_cast<cindra::ThemeItemType>(json.at("ThemeItemType").get<int>());
    item.ItemIcon = file(json.at("ItemIcon"));
    item.ItemSprite = file(json.at("ItemSprite"));
    item.ItemVideo = file(json.at("ItemVideo"));
    for (const auto& face : json.at("CardFaces"))
        item.CardFaces.push_back(file(face));
    // Faces are looked up by card type, so a face pack must cover the whole deck.
    if (item.ThemeItemType == cindra::ThemeItemType::CardFace && item.CardFaces.size() != CardsInDeck)
        throw std::runtime_error("The face pack " + item.ItemName + " does not have 52 cards");
    return item;
}

} // namespace tavrin::cindra
