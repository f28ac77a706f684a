// Checks that every file the game has stored under the folders given is whole, and lists those that are not.
#include "durability/stored_files.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv); // for the picture formats
    if (argc < 2) {
        std::fputs("Usage: stored-file-check FOLDER...\n", stderr);
        return 2;
    }
    int damaged = 0;
    for (int folder = 1; folder < argc; ++folder) {
        for (const auto& problem : tavrin::test::DamagedFiles(argv[folder])) {
            std::puts(problem.c_str());
            ++damaged;
        }
    }
    return damaged == 0 ? 0 : 1;
}
