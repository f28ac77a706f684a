#pragma once

#include "local_server/player.h"

#include <filesystem>
#include <map>

namespace tavrin::server {

struct Call {
    std::string Path;
    std::string Body;
    std::string Token;
    std::string CorrelationId;
    UnixTime Now = 0;
};

struct Answer {
    int Status = 200;
    std::string Body;
};

/// The game's protocol, without the HTTP around it. A call is stored before it is answered; one that fails changes
/// nothing, and one that comes again with the same correlation id changes nothing more and is answered as things stand.
class GameService {
public:
    static constexpr UnixTime DeletionGrace = 30 * Day;

    /// A damaged state file is reported and set aside.
    explicit GameService(std::filesystem::path stateFile);

    Answer Handle(const Call& call);

private:
    struct State {
        std::string Secret;
        std::map<std::string, Player> Players; ///< By install key.

        NLOHMANN_DEFINE_TYPE_INTRUSIVE(State, Secret, Players)
    };

    static Answer Dispatch(State& state, const Call& call);

    std::filesystem::path m_File;
    State m_State;
};

} // namespace tavrin::server
