#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tavrin::server {

/// A stand-in for the game server, on loopback. It serves from its own threads for as long as it lives:
/// the protocol's calls, the deal files under /game/, remote themes under /content/, and the country at /ip.
class LocalServer {
public:
    /// Port 0 takes a free one. Raises when the port is taken or the state cannot be read.
    explicit LocalServer(const std::filesystem::path& stateFolder, int port = 0);
    ~LocalServer();

    int Port() const;
    std::string Url() const;

    /// Stops the server's clock at a time, in Unix seconds.
    void SetTime(std::int64_t time);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace tavrin::server
