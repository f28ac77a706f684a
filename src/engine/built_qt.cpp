/*
 * Compares versions as whole strings, so 6.5.1 does not match 6.5.2.
 */
#include "engine/built_qt.h"

#include <QtGlobal>

namespace tavrin {
namespace {

std::optional<std::string> standIn;

} // namespace

bool IsBuiltQt(std::string_view runningQt) {
    return runningQt == QT_VERSION_STR;
}

const char* RunningQt() {
    return standIn ? standIn->c_str() : qVersion();
}

StandInQt::StandInQt(std::string version) : m_Before(std::exchange(standIn, std::move(version))) {}

StandInQt::~StandInQt() {
    standIn = std::move(m_Before);
}

} // namespace tavrin
