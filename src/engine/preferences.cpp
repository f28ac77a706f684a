#include "engine/preferences.h"

#include "engine/file_writer.h"

namespace tavrin {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) {
    const auto text = ReadFile(m_File);
    if (!text)
        return;
    if (auto values = json::parse(*text, nullptr, false); values.is_object()) {
        m_Values = std::move(values);
        return;
    }

    const auto aside = std::filesystem::path(m_File) += ".damaged";
    std::error_code ignored;
    std::filesystem::rename(m_File, aside, ignored);
    qCritical("The preferences were damaged and start afresh; the old file is %s", aside.c_str());
}

Preferences::~Preferences() {
    Save();
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->is_number_float() ? found->get<float>() : fallback;
}

void Preferences::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) > 0)
        SaveSoon();
}

void Preferences::DeleteAll() {
    m_Values.clear();
    m_Changed = false;
    FileWriter::Instance().Wait();
    std::error_code error;
    std::filesystem::remove(m_File, error);
    if (error)
        qCritical("Cannot remove %s: %s", m_File.c_str(), error.message().c_str());
}

void Preferences::Save() {
    if (std::exchange(m_Changed, false))
        FileWriter::Instance().Write(m_File, m_Values.dump(2, ' ', false, json::error_handler_t::replace));
}

void Preferences::Set(const std::string& key, json value) {
    m_Values[key] = std::move(value);
    SaveSoon();
}

void Preferences::SaveSoon() {
    if (!std::exchange(m_Changed, true))
        Post(*this, [this] { Save(); });
}

} // namespace tavrin
