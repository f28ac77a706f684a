#include "fuzz/readers/readers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// One reader, as a libFuzzer program; its name comes from the build.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto* reader = tavrin::cindra::fuzz::FindReader(CINDRA_FUZZ_READER);
    if (!reader) {
        std::fputs("No such reader: " CINDRA_FUZZ_READER "\n", stderr);
        std::abort();
    }
    reader->Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
