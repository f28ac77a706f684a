#pragma once

#include "local_server/local_server.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::test {

/// The local server for a playthrough, as a member of its fixture: the game's launches use it, and its clock follows
/// the engine's from frame to frame.
class GameServer {
public:
    explicit GameServer(Playthrough& game);

    /// The server goes away, and comes back at the same address with what it had stored.
    void Stop() { m_Server.reset(); }
    void Restart();

private:
    void FollowClock();

    std::filesystem::path m_Folder;
    std::optional<server::LocalServer> m_Server;
    int m_Port = 0;
    QObject m_Listener;
};

} // namespace tavrin::test
