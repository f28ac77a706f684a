/*
 * Runs the local server beside a playthrough and sets its time from the engine's clock at each
 * launch, frame and restart.
 */
#include "playthrough/support/game_server.h"

namespace tavrin::test {

GameServer::GameServer(Playthrough& game) : m_Folder(game.Paths().State / "local_server") {
    Restart();
    game.Options.ServerUrl = m_Server->Url();
    game.BeforeLaunch = [this] {
        FollowClock();
        QObject::connect(&Clock::Instance(), &Clock::OnFrame, &m_Listener, [this] { FollowClock(); });
    };
}

void GameServer::Restart() {
    // The first start passes port 0 and keeps the port it gets; later ones ask for that port
    // again, so the address given to the game stays valid.
    m_Server.emplace(m_Folder, m_Port);
    m_Port = m_Server->Port();
    FollowClock();
}

void GameServer::FollowClock() {
    if (m_Server && Clock::Exists())
        m_Server->SetTime(Clock::Instance().UnixSeconds());
}

} // namespace tavrin::test
