/*
 * Holds the table of named readers and the helpers they share: Expect turns a broken rule into a
 * ReaderFault, and RequireServices makes a stepped clock and the random numbers once.
 */
#include "readers.h"

#include "engine/clock.h"
#include "engine/random.h"

#include <algorithm>

namespace tavrin::cindra::fuzz {
namespace {

// The names are search keys; of two equal ones only the first would be found.
constexpr Reader AllReaders[] = {
    {"records", ReadRecordFile},     {"saved_game", ReadSavedGame},    {"deals", ReadDealFile},
    {"remote_json", ReadRemoteJson}, {"credentials", ReadCredentials}, {"event_stream", ReadEventStream},
};

} // namespace

std::span<const Reader> Readers() {
    return AllReaders;
}

const Reader* FindReader(std::string_view name) {
    const auto found = std::ranges::find(AllReaders, name, &Reader::Name);
    // An unknown name gives null, which the caller must check.
    return found == std::end(AllReaders) ? nullptr : found;
}

void RequireServices() {
    // Kept to the end: the clock's timer must not outlive Qt's own teardown at exit.
    [[maybe_unused]] static const auto* clock = new Clock(Clock::Mode::Stepped);
    [[maybe_unused]] static const auto* random = new Random;
}

void Expect(bool condition, std::string_view what) {
    if (!condition)
        throw ReaderFault(std::string(what));
}

// "a", zero, "b", zero gives "a", "b" and ""; an empty input gives one empty piece. The pieces are
// views and last only as long as the input.
std::vector<std::string_view> Pieces(std::string_view bytes) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const auto end = bytes.find('\0', start);
        pieces.push_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

} // namespace tavrin::cindra::fuzz
