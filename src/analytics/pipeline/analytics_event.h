#pragma once

#include "analytics/pipeline/text_map.h"

#include <QDateTime>

namespace tavrin::cindra {

/// An event for the analytics manager's targets. Asking for a key that it lacks raises `std::out_of_range`.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name);

    const std::string& Name() const { return m_Name; }
    /// When it was made, in local time.
    const QDateTime& Time() const { return m_Time; }
    const TextMap& Parameters() const { return m_Parameters; }

    void SetParameter(const std::string& key, std::string value) { m_Parameters[key] = std::move(value); }
    const std::string& GetParameter(const std::string& key) const { return m_Parameters.at(key); }

    void AddContextParameter(const std::string& key, std::string value) { m_Context[key] = std::move(value); }
    const std::string& GetContextParameter(const std::string& key) const { return m_Context.at(key); }

private:
    std::string m_Name;
    QDateTime m_Time;
    TextMap m_Parameters;
    TextMap m_Context;
};

} // namespace tavrin::cindra
