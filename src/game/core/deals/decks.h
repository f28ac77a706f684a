#pragma once

#include "game/core/deals/save_data.h"
#include "game/core/rules/deck_config.h"

namespace tavrin::cindra {

/// A deck set. A deal's position in it is its deck id. The lookups need a set that has been filled.
class Decks final : public data::ISaveData {
public:
    explicit Decks(std::string name) : m_Name(std::move(name)) {}

    /// An id outside the set gives a warning and a random deal, and `deskId` becomes its position.
    DeckConfig GetDeskConfig(int& deskId) const;
    /// A random deal; `deskId` receives its position.
    DeckConfig GetRandomDeskConfig(int& deskId) const;
    void SetNewDeskData(std::vector<DeckConfig> data) { m_Decks = std::move(data); }

    std::string Serialize() const override;
    bool Load(std::string_view bytes) override;
    void LoadBuiltIn(const std::filesystem::path& asset) override;
    const std::string& Name() const override { return m_Name; }

private:
    std::vector<DeckConfig> m_Decks;
    std::string m_Name;
};

} // namespace tavrin::cindra
