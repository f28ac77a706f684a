/*
 * Asks a web service which country the player's address belongs to and turns the answer into a
 * two-letter code. Callers share the lookup in flight; its answer goes from JSON to a Qt
 * territory, and from the territory's English name to a code. Only a code of two letters is kept,
 * so after a failure the next call starts a new lookup.
 */
#include "game/features/profile/ip_util.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "engine/web.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {

QLocale::Territory IpUtil::ReadRegion(const std::string& answer) {
    const auto info = nlohmann::json::parse(answer, nullptr, false);
    // Text that is not JSON throws nothing: the parse gives a discarded value, in which no key
    // matches, and the result is AnyTerritory.
    for (const auto& member : info.items())
        if (ToQString(member.key()).compare("country", Qt::CaseInsensitive) == 0 && member.value().is_string())
            return QLocale::codeToTerritory(ToQString(member.value().get<std::string>()));
    return QLocale::AnyTerritory;
}

Task<std::string> IpUtil::GetCountryViaIp() {
    if (m_Country.empty() && !m_Download.IsRunning())
        m_Download = Download();
    return m_Download;
}

Task<std::string> IpUtil::Download() {
    const auto url = Settings::Instance().Get("server", "ipLookupUrl");
    auto request = WebRequest::Get(url.empty() ? pelk::EnvConf::GetValue("ServerUrl") + "ip" : url);
    request.Timeout = 5s;
    const auto response = co_await SendWebRequest(request);

    const auto region = response.IsSuccess() ? ReadRegion(response.Body) : QLocale::AnyTerritory;
    // AnyTerritory has no entry in the table, so its name comes back unchanged and fails the
    // length check below, as does a numeric region code such as 001.
    const auto code = GetTwoLetterCountryCode(QLocale::territoryToString(region).toStdString());
    if (code.size() == 2)
        m_Country = code;
    else
        qInfo("cant obtain country by ip: %s", response.IsSuccess() ? "no known country" : response.Error.c_str());
    co_return m_Country;
}

std::string IpUtil::GetTwoLetterCountryCode(const std::string& regionName) {
    static const auto codes = [] {
        std::map<std::string, std::string> table;
        // Many locales share a territory, and try_emplace keeps the first entry for each.
        for (const auto& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            if (locale.territory() != QLocale::AnyTerritory)
                table.try_emplace(QLocale::territoryToString(locale.territory()).toStdString(),
                                  QLocale::territoryToCode(locale.territory()).toStdString());
        return table;
    }();

    const auto found = codes.find(regionName);
    qInfo("%s", found == codes.end() ? "" : found->second.c_str());
    return found == codes.end() ? regionName : found->second;
}

} // namespace tavrin::cindra
