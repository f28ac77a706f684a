#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrin::test {

struct ReceivedRequest {
    /// The header's value, whatever the case of its name; empty when it was not sent.
    std::string Header(std::string name) const;

    std::string Method;
    std::string Path;
    std::string Target;                         ///< The path with its query, as it was sent.
    std::map<std::string, std::string> Headers; ///< By lower-case name.
    std::string Body;
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;
};

/// An HTTP server on a free loopback port that records every request. Unknown paths get a 404.
class LoopbackServer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path that starts with "/".
    std::string Url(const std::string& path = "/") const;

    /// Sets the answer for a path, or with "*" for every path without one of its own.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, int status, std::string body = {});

    /// Requests for the path are taken and never answered.
    void Hang(const std::string& path);

    std::vector<ReceivedRequest> Requests() const;
    std::vector<ReceivedRequest> Requests(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

/// A loopback address, ending in "/", at which connections are refused.
inline const std::string RefusingUrl = "http://127.0.0.1:1/";

} // namespace tavrin::test
