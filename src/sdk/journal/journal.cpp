#include "sdk/journal/journal.h"

#include "engine/file_writer.h"
#include "engine/folders.h"

namespace tavrin::sdk {

constexpr std::uintmax_t SizeLimit = 4 << 20;
// What a journal leaves free on its disk, for the players' records and the deal files beside them to be written whole.
constexpr std::uintmax_t KeptFree = 2 << 20;

Journal::Journal(std::string_view name) : m_File((Folders::Instance().State() / "journals" / name) += ".jsonl") {}

void Journal::Append(const nlohmann::ordered_json& entry) const {
    const auto line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    FileWriter::Instance().AppendIfRoom(m_File, line, SizeLimit, KeptFree);
}

} // namespace tavrin::sdk
