#pragma once

#include "engine/service.h"
#include "engine/task.h"

#include <QObject>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace tavrin {

/// Texts, integers and floats by key. Changes reach the disk by themselves on the next turn of the main loop.
/// A key that holds another kind of value than the one asked for gives the fallback.
class Preferences : public QObject, public Service<Preferences> {
public:
    /// A damaged file is reported and set aside as "<name>.damaged".
    explicit Preferences(std::filesystem::path file);
    ~Preferences() override;

    bool HasKey(const std::string& key) const { return m_Values.contains(key); }
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }

    void DeleteKey(const std::string& key);

    /// Forgets everything and removes the file.
    void DeleteAll();

    /// Hands the changes to the `FileWriter` now. When the file cannot be written, as on a full disk, it keeps its old
    /// content, one Warning says so, and the next change or save writes everything again.
    void Save();

private:
    void Set(const std::string& key, nlohmann::json value);
    void SaveSoon();
    std::string Content() const;
    Task<> Write(std::string content);

    std::filesystem::path m_File;
    nlohmann::json m_Values = nlohmann::json::object();
    bool m_Changed = false;
    bool m_Unsaved = false; // the last write failed
    bool m_Failing = false; // and that was reported
};

} // namespace tavrin
