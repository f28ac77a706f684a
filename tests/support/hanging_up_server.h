#pragma once

#include "support/loopback_listener.h"
#include "support/test_certificate.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin::test {

struct Arrival {
    std::string Path;
    std::string Body;

    bool operator==(const Arrival&) const = default;
    friend void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.Path << ' ' << arrival.Body; }
};

struct Answer {
    int Status = 200;
    std::string Location; ///< Empty to send none.
    std::string Body = "ok";
};

/// How the server speaks: HTTP/1.1 in the clear or over TLS, or HTTP/2 over TLS, which it offers alone.
enum class Wire { Http, Https, Http2 };

/// A loopback server that answers only the first `answered` requests on each connection and then hangs up on the next
/// one unanswered, as a server does when it closes an idle connection. It keeps every request that arrived. Over TLS
/// it shows a certificate of its own, which a client must be told to trust.
class HangingUpServer {
public:
    /// The answer to a request, or none to hang up on it unanswered.
    using Answerer = std::function<std::optional<Answer>(const Arrival&)>;

    explicit HangingUpServer(int answered, Answerer answerer = {}, Wire wire = Wire::Http,
                             const CertificateKind& certificate = {});
    ~HangingUpServer();

    std::string Url(const std::string& path = "/") const;

    /// Over HTTP/1.1, makes it close each connection as soon as it has answered, so that the request that would be
    /// hung up on never arrives, as with a server that closes an idle connection before the next request comes.
    void CloseOnceAnswered() { m_ClosesOnceAnswered = true; }
    const TestCertificate& Certificate() const { return m_Certificate; }

    std::vector<Arrival> Arrivals() const;
    std::vector<std::string> Bodies() const;

private:
    class Link;

    void Serve(int socket, const std::stop_token& stop);
    void ServeHttp1(Link& link, const std::stop_token& stop);
    void ServeHttp2(Link& link, const std::stop_token& stop);

    /// Keeps the request and says whether and how to answer it, as the `count`th on its connection.
    std::optional<Answer> Take(Arrival arrival, int count);

    int m_Answered;
    std::atomic<bool> m_ClosesOnceAnswered = false;
    Answerer m_Answerer;
    Wire m_Wire;
    TestCertificate m_Certificate;
    void* m_Tls = nullptr; // The OpenSSL context, kept out of the header.
    mutable std::mutex m_Mutex;
    std::vector<Arrival> m_Arrivals;
    LoopbackListener m_Listener;
};

} // namespace tavrin::test
