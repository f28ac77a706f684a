#pragma once

#include "game/core/deals/save_data.h"

#include <memory>

namespace tavrin::cindra {

namespace protocol {
class PlayerLevels;
}

/// Stands where a level has no deal. The next levels deal is then a random one.
inline constexpr int NoDeckId = -1;

/// A level map: for each level, deck ids of the global deck set.
class Levels final : public data::ISaveData {
public:
    explicit Levels(std::string name);
    ~Levels() override;

    /// NoDeckId, with a warning, when the map has no such level or the level no such index.
    int GetDeckId(int level, int index = 0) const;
    /// The first id of a random level.
    int GetRandomDeckId() const;
    /// `index` when the level lists that many deals, otherwise 0.
    int ValidateIndex(int level, int index) const;
    void SetNewLevelsData(protocol::PlayerLevels playerLevels);

    std::string Serialize() const override;
    bool Load(std::string_view bytes) override;
    void LoadBuiltIn(const std::filesystem::path& asset) override;
    const std::string& Name() const override { return m_Name; }

private:
    // Kept as a message, so that its version and any fields of a newer server are written back.
    std::unique_ptr<protocol::PlayerLevels> m_Map;
    std::string m_Name;
};

} // namespace tavrin::cindra
