/*
 * Moves a collection between memory and a folder, with one binary file for each set of decks, each
 * map of levels and each daily year. Write and Read go through the same names and pair each
 * serializer with its parser, so a change on one side needs its match on the other. A file that
 * cannot be opened or parsed is reported with its path.
 */
#include "deal_maker/collection.h"
#include "protocol/messages.h"

#include <fmt/core.h>
#include <level.pb.h>

#include <fstream>
#include <iterator>

namespace tavrin::cindra::deal_maker {
namespace {

namespace fs = std::filesystem;

// Runs parallel to Collection::GradeLevels, so the order must stay that of Grade: simple, middle,
// hard.
constexpr std::array GradeLevelFiles{deal_files::SimpleLevels, deal_files::MiddleLevels, deal_files::HardLevels};

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the test, because a write that fails while still buffered would
    // otherwise show only in the destructor, which reports nothing.
    if (!(file << bytes << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

auto ReadFile(const fs::path& path, const auto& parse) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    try {
        return parse(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const proto::ParseError& error) {
        // The parser sees only bytes, so the path is added here.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string SerializeLevels(std::span<const LevelData> levels) {
    return proto::ToByteArray(ToPlayerLevels(levels));
}

std::vector<LevelData> ParseLevels(std::string_view bytes) {
    return ToLevelsData(proto::ParseFrom<protocol::PlayerLevels>(bytes));
}

} // namespace

void Write(const Collection& collection, const fs::path& folder) {
    WriteFile(folder / deal_files::GlobalDecks, SerializeDecks(collection.Global));
    WriteFile(folder / deal_files::WinnableDecks, SerializeDecks(collection.Winnable));
    WriteFile(folder / deal_files::FixedLevels, SerializeLevels(collection.FixedLevels));
    for (std::size_t grade = 0; grade < GradeLevelFiles.size(); ++grade)
        WriteFile(folder / GradeLevelFiles[grade], SerializeLevels(collection.GradeLevels[grade]));
    for (const auto& [year, decks] : collection.Daily)
        WriteFile(folder / deal_files::DailyDecks(year), SerializeDecks(decks));
}

Collection Read(const fs::path& folder, const Plan& plan) {
    Collection collection;
    collection.Global = ReadFile(folder / deal_files::GlobalDecks, ParseDecks);
    collection.Winnable = ReadFile(folder / deal_files::WinnableDecks, ParseDecks);
    collection.FixedLevels = ReadFile(folder / deal_files::FixedLevels, ParseLevels);
    for (std::size_t grade = 0; grade < GradeLevelFiles.size(); ++grade)
        collection.GradeLevels[grade] = ReadFile(folder / GradeLevelFiles[grade], ParseLevels);
    // The plan decides which years are read, not the folder: a missing year throws, and a file for
    // a year outside the plan is ignored.
    for (int year = plan.FirstYear; year <= plan.LastYear; ++year)
        collection.Daily[year] = ReadFile(folder / deal_files::DailyDecks(year), ParseDecks);
    return collection;
}

} // namespace tavrin::cindra::deal_maker
