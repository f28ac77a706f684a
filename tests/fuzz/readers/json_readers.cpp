/*
 * Feeds one text to one of eleven JSON-reading entry points, chosen by the first byte of the input
 * in ReadRemoteJson. Each function hands the text to its parser and treats the parser's own way of
 * refusing, an exception or an empty result, as a normal end. Where a text is accepted, several go
 * on to use the value or to write it out and read it again, with Expect stating what must hold.
 * ReadDebugConfiguration alone goes through a file, in a temporary folder shared by all its calls.
 */
#include "analytics/conversion/skadnetwork_config.h"
#include "engine/files.h"
#include "engine/folders.h"
#include "game/ads/ads_points_wrapper.h"
#include "game/core/deals/last_game_data_wrapper.h"
#include "game/core/deals/remote_config_decks_data.h"
#include "game/core/ports/score_data.h"
#include "game/core/ports/theme_item_config.h"
#include "game/core/remote_config/cross_promo_config.h"
#include "game/features/profile/ip_util.h"
#include "platform/core/assets/content_locator.h"
#include "readers.h"
#include "sdk/debug_config/local_debug_config_library.h"
#include "sdk/push_messaging/push_data.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace tavrin::cindra::fuzz {
namespace {

using Json = nlohmann::ordered_json;

void ReadAdsPoints(std::string_view text) {
    AdsPointsWrapper points;
    try {
        points = AdsPointsWrapper::Parse(text);
    } catch (const std::exception&) {
        return;
    }
    // The table is cached as it was taken, and read from the cache at the next start.
    const auto cached = points.ToJson();
    // Compares the second writing with the first, not with the input, whose spacing or extra
    // fields need not survive. It stands outside the try, so neither a ReaderFault nor a failure
    // to read the cache passes for a refused text.
    Expect(AdsPointsWrapper::Parse(cached).ToJson() == cached, "the cached ad moments read back the same");
}

void ReadCrossPromotion(std::string_view text) {
    CrossPromoConfig config;
    try {
        config = CrossPromoConfig::Parse(text);
    } catch (const std::exception&) {
        return;
    }
    for (const auto& point : config.advertising_points) {
        // The lookups run outside the try as well: once Parse has accepted a text, an exception
        // from any of its own ids reaches the caller.
        config.GetCrossPromoForPoint(point.id, {});
        for (const auto& variation : point.ads_variations)
            config.GetCrossPromoVariation(point.id, variation.id);
    }
}

// Refusal is an empty result here, and nothing is caught, so an exception from FromJson goes up to
// the caller.
void ReadDealSettings(std::string_view text) {
    if (const auto settings = RemoteConfigDecksData::FromJson(text))
        Expect(settings->AmountWins >= 1, "a count of recent deals to judge by");
}

void ReadScoreTable(std::string_view text) {
    ScoreData::FromJson(text);
}

void ReadLastGames(std::string_view text) {
    if (const auto games = LastGameDataWrapper::FromJson(text)) {
        const auto stored = LastGameDataWrapper::FromJson(games->ToJson());
        // The second reading is tested first, as it may be empty and must not be looked into then.
        Expect(stored && stored->LastGames == games->LastGames, "the recent results read back the same");
    }
}

void ReadAssetCatalogue(std::string_view text) {
    const QUrl origin("http://127.0.0.1:8750/assets/catalogue.json");
    try {
        const auto locator = pelk::ContentLocator::Parse(text, origin);
        for (const auto& catalogue : locator.Catalogs())
            Expect(catalogue.isValid(), "a catalogue's location is an address");
    } catch (const std::exception&) {
    }
}

// An asset record, as the asset system hands it on: nested at most 16 deep, its pictures found by their paths.
void ReadThemeItem(std::string_view text) {
    try {
        const auto record = Json::parse(text, [](int depth, auto, const auto&) {
            // The depth is checked while the text is read, so a deeply nested one is dropped
            // before its whole tree is built.
            if (depth > 16)
                throw pelk::AssetError("too deep");
            // True keeps the value; false would silently leave it out and parse on.
            return true;
        });
        const QUrl origin("http://127.0.0.1:8750/assets/themes/item.json");
        ThemeItemConfig::FromJson(record, [&](const std::string& path) { return pelk::ResolveLocation(origin, path); });
    } catch (const std::exception&) {
    }
}

void ReadConversionSettings(std::string_view text) {
    try {
        skad::SKAdNetworkConfig::Parse(text);
    } catch (const std::exception&) {
    }
}

void ReadPushMessage(std::string_view text) {
    sdk::PushDataOf(std::string(text));
}

// The debug configuration is a file that the player may edit by hand.
void ReadDebugConfiguration(std::string_view text) {
    // Made once and used by every call. Statics end in reverse order, so the folder is removed
    // after everything that was made on top of it.
    static const QTemporaryDir folder;
    static const std::filesystem::path root = folder.path().toStdString();
    static Folders folders({root / "data", root / "config", root / "state"});
    static sdk::LocalDebugConfigLibrary library;

    try {
        // Each call overwrites the text of the one before, so no input is read against an older
        // file.
        ReplaceFile(library.File(), std::string(text));
    } catch (const FileError&) {
        return; // a full disk here says nothing of the reader
    }
    std::vector<std::string> keys;
    // With exceptions turned off a broken text gives a discarded value, which is no object, and
    // the query below then runs with no keys.
    if (const auto stored = Json::parse(text, nullptr, false); stored.is_object())
        for (const auto& [key, value] : stored.items())
            keys.push_back(key);
    try {
        library.Query(keys, [](auto) {});
        library.Remove({"fuzz"});
    } catch (const FileError&) {
    }
}

void ReadIpLookup(std::string_view text) {
    const auto region = IpUtil::ReadRegion(std::string(text));
    IpUtil::GetTwoLetterCountryCode(QLocale::territoryToString(region).toStdString());
}

// The position in this table is the reader's number, so a change of order or length changes which
// reader a stored input reaches.
constexpr void (*JsonReaders[])(std::string_view) = {
    ReadAdsPoints, ReadCrossPromotion,     ReadDealSettings, ReadScoreTable,         ReadLastGames, ReadAssetCatalogue,
    ReadThemeItem, ReadConversionSettings, ReadPushMessage,  ReadDebugConfiguration, ReadIpLookup,
};

} // namespace

// The first byte picks the reader; the rest is its text.
void ReadRemoteJson(std::string_view bytes) {
    if (bytes.empty())
        return;
    RequireServices();
    // The cast makes the byte 0xFF count as 255 whether or not char is signed: 255 % 11 is 2,
    // which is ReadDealSettings.
    const auto reader = static_cast<unsigned char>(bytes.front()) % std::size(JsonReaders);
    JsonReaders[reader](bytes.substr(1));
}

} // namespace tavrin::cindra::fuzz
