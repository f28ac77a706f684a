/*
 * Converts the store of unlocked and current theme items to JSON text and back. ToJson and
 * FromJson share the same keys and go through matching helpers for items, times and dates, so a
 * change to one side must be made on the other. Reading throws on malformed text, a missing key or
 * an invalid date, so no half-filled store is returned.
 */
#include "game/features/themes/catalogue/theme_data_wrapper.h"

#include "engine/clock.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavrin::cindra {
namespace {

using Json = nlohmann::ordered_json;

// Stands for an empty date in both directions and is compared as exact text.
constexpr char NeverLapses[] = "9999-12-31T23:59:59.9999999";
constexpr PerThemeType<const char*> CurrentKeys{
    {"CurrentThemeBackground", "CurrentThemeCardBack", "CurrentThemeCardFace"}};

std::string WriteDate(const std::optional<QDateTime>& date) {
    if (!date)
        return NeverLapses;
    const QDateTime local = date->toTimeZone(Clock::Instance().TimeZone());
    std::string fraction = fmt::format(".{:03}", local.time().msec());
    // Trailing zeros go, and the point with them: .120 becomes .12, and .000 becomes empty, as
    // npos + 1 is 0.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const int offset = local.offsetFromUtc() / 60;
    // The sign is written apart from the digits, so -210 minutes gives -03:30.
    return fmt::format("{}T{}{}{}{:02}:{:02}", local.date().toString(Qt::ISODate).toStdString(),
                       local.time().toString(Qt::ISODate).toStdString(), fraction, offset < 0 ? '-' : '+',
                       std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<QDateTime> ReadDate(const std::string& text) {
    if (text == NeverLapses)
        return std::nullopt;
    QDateTime date = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!date.isValid())
        throw std::invalid_argument("Not a date: " + text);
    // Text without an offset keeps its clock reading and is placed in the time zone of Clock, not
    // the system's.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeZone(Clock::Instance().TimeZone());
    return date;
}

// Null marks an absent time. ReadItem then leaves the field unset, so its absence survives the
// round trip.
Json WriteTime(bool isPresent, const proto::Timestamp& time) {
    return isPresent ? Json{{"Seconds", time.seconds()}, {"Nanos", time.nanos()}} : Json();
}

void ReadTime(const Json& json, proto::Timestamp& time) {
    time.set_seconds(json.at("Seconds").get<std::int64_t>());
    time.set_nanos(json.at("Nanos").get<std::int32_t>());
}

Json WriteItem(const Customization& item) {
    return {{"Code", item.code()},
            {"StartTime", WriteTime(item.has_start_time(), item.start_time())},
            {"EndTime", WriteTime(item.has_end_time(), item.end_time())},
            {"IsFree", item.is_free()}};
}

Customization ReadItem(const Json& json) {
    Customization item;
    item.set_code(json.at("Code").get<std::string>());
    item.set_is_free(json.at("IsFree").get<bool>());
    if (const Json& time = json.at("StartTime"); !time.is_null())
        ReadTime(time, *item.mutable_start_time());
    if (const Json& time = json.at("EndTime"); !time.is_null())
        ReadTime(time, *item.mutable_end_time());
    return item;
}

} // namespace

ThemeDataWrapper ThemeDataWrapper::FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    ThemeDataWrapper store;
    for (const Json& entry : json.at("UnlockedThemeItems"))
        store.UnlockedThemeItems.push_back({ReadItem(entry.at("Theme")), ReadDate(entry.at("ExpiredDate"))});
    for (const ThemeType type : ThemeTypes)
        store.Current[type] = ReadItem(json.at(CurrentKeys[type]));
    return store;
}

std::string ThemeDataWrapper::ToJson() const {
    // An array even with no items, since FromJson requires the key. It is the first member of an
    // ordered object, which is how front() reaches it.
    Json json{{"UnlockedThemeItems", Json::array()}};
    for (const auto& entry : UnlockedThemeItems)
        json.front().push_back({{"Theme", WriteItem(entry.Theme)}, {"ExpiredDate", WriteDate(entry.ExpiredDate)}});
    for (const ThemeType type : ThemeTypes)
        json[CurrentKeys[type]] = WriteItem(Current[type]);
    return json.dump();
}

} // namespace tavrin::cindra
