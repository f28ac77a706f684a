/*
 * Holds the preferences as one JSON object in memory, read from the file once, at construction.
 * Getters answer from memory alone. A change marks the object as changed and posts one save, which
 * hands the whole text to the file writer. A failed write leaves a mark, so that a later save or
 * the destructor writes everything again.
 */
#include "engine/preferences.h"

#include "engine/file_writer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace tavrin {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) {
    const auto text = ReadFile(m_File);
    // No text is an empty start, not damage: the values stay an empty object.
    if (!text)
        return;
    // With exceptions off, bad text gives a discarded value, which is_object() turns away just as
    // it does valid JSON such as [1].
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
    if (m_Changed || m_Unsaved)
        FileWriter::Instance().Write(m_File, Content());
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

// A number that a damaged or edited file holds beyond what the type can is no value of it.
int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end() || !found->is_number_integer())
        return fallback;
    // The parser keeps integers of zero and above unsigned and negative ones signed, so each is
    // read in its own type before the range check: 3000000000 gives the fallback instead of
    // wrapping.
    const auto fits = [fallback](auto value) { return std::in_range<int>(value) ? static_cast<int>(value) : fallback; };
    return found->is_number_unsigned() ? fits(found->get<std::uint64_t>()) : fits(found->get<std::int64_t>());
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end() || !found->is_number_float())
        return fallback;
    const auto value = found->get<double>();
    // A double such as 1e300 is finite but beyond float, where the cast would be undefined.
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                                                        : fallback;
}

void Preferences::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) > 0)
        SaveSoon();
}

void Preferences::DeleteAll() {
    m_Values.clear();
    // With both marks cleared, a save that is already posted finds nothing to write and does not
    // bring the file back.
    m_Changed = m_Unsaved = false;
    FileWriter::Instance().Wait();
    std::error_code error;
    std::filesystem::remove(m_File, error);
    if (error)
        qCritical("Cannot remove %s: %s", m_File.c_str(), error.message().c_str());
}

void Preferences::Save() {
    // The mark is cleared before the write starts, so a change made while it is under way posts a
    // save of its own.
    if (std::exchange(m_Changed, false) || m_Unsaved)
        Write(Content());
}

std::string Preferences::Content() const {
    // Text that is not valid UTF-8 would make dump throw; here its bad bytes are replaced.
    return m_Values.dump(2, ' ', false, json::error_handler_t::replace);
}

Task<> Preferences::Write(std::string content) {
    try {
        const auto write = FileWriter::Instance().Write(m_File, std::move(content));
        co_await write;
        m_Unsaved = m_Failing = false;
    } catch (const FileError& error) {
        m_Unsaved = true;
        if (!std::exchange(m_Failing, true))
            qWarning("%s; the preferences keep their old file until the next change or save", error.what());
    }
}

void Preferences::Set(const std::string& key, json value) {
    m_Values[key] = std::move(value);
    SaveSoon();
}

void Preferences::SaveSoon() {
    // The mark also means that a save is posted: ten changes in one turn give one write, with the
    // values as they are when it runs.
    if (!std::exchange(m_Changed, true))
        Post(*this, [this] { Save(); });
}

} // namespace tavrin
