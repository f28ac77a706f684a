#include "engine/engine.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <csignal>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.
// The font library never frees its configuration, nor Qt's software renderer the textures of a closed window, nor
// Qt Multimedia what it and the sound server's client hold once a video has played.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\nleak:libQt6Multimedia\nleak:libpulse\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// With this C library, the sanitizer can misread a plug-in's thread-local storage and crash in its leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    tavrin::Engine::PrepareProcess();

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
