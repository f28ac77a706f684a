#pragma once

#include "engine/task.h"

#include <QLocale>

namespace tavrin::cindra {

/// Finds the player's country through the service that the setting "server.ipLookupUrl" names, or the game server's.
class IpUtil : public QObject {
public:
    /// A two-letter ISO 3166-1 code, or empty when it cannot be told. Only a success is kept for the run.
    Task<std::string> GetCountryViaIp();

    /// For a region's English name; the name itself when no locale has that region.
    static std::string GetTwoLetterCountryCode(const std::string& regionName);

    /// The region that the lookup service's answer names in its "country" member; any region when none.
    static QLocale::Territory ReadRegion(const std::string& answer);

private:
    Task<std::string> Download();

    Task<std::string> m_Download;
    std::string m_Country;
};

} // namespace tavrin::cindra
