// Checks that every file the game has stored under the folders given is whole, and lists those that are not. With
// --records, checks instead that the records of a data folder agree with each other and with an earlier moment.
#include "durability/stored_files.h"
#include "durability/stored_records.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr const char* Usage =
    "Usage: stored-file-check FOLDER...\n"
    "       stored-file-check --records [--since DATA_FOLDER] [--kept DATA_FOLDER] DATA_FOLDER\n";

int CheckRecords(int argc, char* argv[]) {
    std::optional<std::filesystem::path> since, kept;
    int at = 2;
    for (; at + 2 < argc; at += 2) {
        if (std::strcmp(argv[at], "--since") == 0)
            since = argv[at + 1];
        else if (std::strcmp(argv[at], "--kept") == 0)
            kept = argv[at + 1];
        else
            break;
    }
    if (at + 1 != argc) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const auto problems = tavrin::test::RecordsDisagree(argv[at], since, kept);
    for (const auto& problem : problems)
        std::printf("%s: %s\n", argv[at], problem.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv); // for the picture formats
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--records") == 0)
        return CheckRecords(argc, argv);
    int damaged = 0;
    for (int folder = 1; folder < argc; ++folder) {
        for (const auto& problem : tavrin::test::DamagedFiles(argv[folder])) {
            std::puts(problem.c_str());
            ++damaged;
        }
    }
    return damaged == 0 ? 0 : 1;
}
