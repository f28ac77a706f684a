#include "fuzz/readers/readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Replays what fuzzing each reader has kept: the inputs that once broke it, and a small corpus of its forms.
namespace tavrin::cindra::fuzz {

// Names a reader in the test output.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.Name;
}

namespace {

class FuzzCorpus : public testing::TestWithParam<Reader> {};

TEST_P(FuzzCorpus, EveryKeptInputIsReadSafely) {
    const auto folder = std::filesystem::path(CINDRA_FUZZ_CORPUS) / GetParam().Name;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        EXPECT_NO_THROW(GetParam().Read(bytes.str())) << entry.path().filename();
        ++count;
    }
    EXPECT_GT(count, 0) << "nothing kept for " << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus, testing::ValuesIn(Readers().begin(), Readers().end()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavrin::cindra::fuzz
