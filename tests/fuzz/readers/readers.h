#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Each reader of outside data, driven the way the game drives it, over any bytes. A reader that crashes, hangs or
// takes in what it should refuse is at fault; the last of these raises ReaderFault.
namespace tavrin::cindra::fuzz {

struct ReaderFault : std::logic_error {
    using std::logic_error::logic_error;
};

struct Reader {
    std::string_view Name;
    void (*Read)(std::string_view bytes);
};

std::span<const Reader> Readers();
const Reader* FindReader(std::string_view name);

// The engine's clock and random numbers, which some readers consult; made at the first call.
void RequireServices();

// Raises ReaderFault unless the condition holds.
void Expect(bool condition, std::string_view what);

// The pieces of an input that holds several texts, cut at each zero byte.
std::vector<std::string_view> Pieces(std::string_view bytes);

void ReadRecordFile(std::string_view bytes);
void ReadSavedGame(std::string_view bytes);
void ReadDealFile(std::string_view bytes);
void ReadRemoteJson(std::string_view bytes);
void ReadCredentials(std::string_view bytes);
void ReadEventStream(std::string_view bytes);

} // namespace tavrin::cindra::fuzz
