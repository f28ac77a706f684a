/*
 * Answers a set number of requests on each connection and then hangs up on the next, over HTTP/1.1
 * or HTTP/2. The listener hands each socket to `Serve`, which shakes hands if TLS is on, wraps the
 * socket in a `Link` and runs the loop of the chosen protocol. Both loops give complete requests
 * to `Take`, which records them and decides between an answer and a hang-up. The record is shared
 * with the test's thread and guarded by `m_Mutex`; the request count belongs to one connection.
 */
#include "support/hanging_up_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <nghttp2/nghttp2.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrin::test {
namespace {

SSL_CTX* Context(void* tls) {
    return static_cast<SSL_CTX*>(tls);
}

/// Offers only the protocol that the server speaks, so a client that wants another fails the handshake.
int SelectProtocol(SSL*, const unsigned char** out, unsigned char* outSize, const unsigned char* offered,
                   unsigned int offeredSize, void* wanted) {
    auto* chosen = const_cast<unsigned char*>(*out);
    const auto* protocol = static_cast<const unsigned char*>(wanted);
    // The wanted protocol is a list of one entry, whose first byte is its length: 2 + 1 = 3 bytes
    // for "h2", 8 + 1 = 9 for "http/1.1". The array's closing zero is not part of it. `*out`
    // changes only on a match. A client that sends no protocol list never gets here.
    if (SSL_select_next_proto(&chosen, outSize, protocol, protocol[0] + 1u, offered, offeredSize) !=
        OPENSSL_NPN_NEGOTIATED)
        return SSL_TLSEXT_ERR_ALERT_FATAL;
    *out = chosen;
    return SSL_TLSEXT_ERR_OK;
}

constexpr unsigned char Http2Protocol[] = "\x02h2";
constexpr unsigned char Http1Protocol[] = "\x08http/1.1";

// The connection stays open after an answer, so the client needs `Content-Length` to know where
// the body ends, even when it is empty.
std::string Http1Answer(const Answer& answer) {
    const auto location = answer.Location.empty() ? "" : fmt::format("Location: {}\r\n", answer.Location);
    return fmt::format("HTTP/1.1 {} Answered\r\n{}Content-Length: {}\r\n\r\n{}", answer.Status, location,
                       answer.Body.size(), answer.Body);
}

/// What the server shows over TLS, or none in the clear.
SSL_CTX* TlsContext(Wire wire, const TestCertificate& shown) {
    if (wire == Wire::Http)
        return nullptr;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    BIO* key = BIO_new_mem_buf(shown.KeyPem.data(), static_cast<int>(shown.KeyPem.size()));
    BIO* certificate = BIO_new_mem_buf(shown.CertificatePem.data(), static_cast<int>(shown.CertificatePem.size()));
    EVP_PKEY* privateKey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
    X509* publicPart = PEM_read_bio_X509(certificate, nullptr, nullptr, nullptr);
    // The context takes its own references to the certificate and key, so the local ones are freed
    // below whether or not this worked. PEM text that could not be parsed gives a null pointer,
    // which fails here too.
    const bool ready =
        SSL_CTX_use_certificate(context, publicPart) == 1 && SSL_CTX_use_PrivateKey(context, privateKey) == 1;
    X509_free(publicPart);
    EVP_PKEY_free(privateKey);
    BIO_free(certificate);
    BIO_free(key);
    if (!ready) {
        SSL_CTX_free(context);
        throw std::runtime_error("The test server could not take its certificate");
    }
    // OpenSSL keeps this pointer for later handshakes, which the static arrays allow.
    SSL_CTX_set_alpn_select_cb(context, SelectProtocol,
                               const_cast<unsigned char*>(wire == Wire::Http2 ? Http2Protocol : Http1Protocol));
    return context;
}

} // namespace

/// A connection, in the clear or over TLS, that a stop request ends at the next read.
class HangingUpServer::Link {
public:
    // Takes over both the socket and the session, which is null in the clear.
    Link(int socket, SSL* tls) : m_Socket(socket), m_Tls(tls) {}

    ~Link() {
        if (m_Tls) {
            // Tells the peer that the TLS stream ends here, which has to happen while the socket
            // is still open.
            SSL_shutdown(m_Tls);
            SSL_free(m_Tls);
        }
        close(m_Socket);
    }

    /// What came next, or none once the peer or a stop request ended the connection.
    std::optional<std::string> Read(const std::stop_token& stop) {
        pollfd waiting{.fd = m_Socket, .events = POLLIN, .revents = 0};
        // Bytes that OpenSSL has already decrypted no longer show on the socket, so they are asked
        // for first; `poll` alone could wait for data that is already here. The 20 ms limit lets a
        // quiet connection notice a stop request.
        while ((!m_Tls || SSL_pending(m_Tls) <= 0) && poll(&waiting, 1, 20) <= 0)
            if (stop.stop_requested())
                return std::nullopt;
        char chunk[16384];
        const auto size = m_Tls ? SSL_read(m_Tls, chunk, sizeof chunk) : read(m_Socket, chunk, sizeof chunk);
        // Zero is the peer's orderly close and a negative size an error; callers treat both as the
        // end.
        if (size <= 0)
            return std::nullopt;
        return std::string(chunk, static_cast<std::size_t>(size));
    }

    bool Write(std::string_view data) {
        // A partial write counts as a failure, as the callers do not send the rest.
        const ssize_t size = m_Tls ? SSL_write(m_Tls, data.data(), static_cast<int>(data.size()))
                                   : write(m_Socket, data.data(), data.size());
        return size == static_cast<ssize_t>(data.size());
    }

private:
    int m_Socket;
    SSL* m_Tls;
};

HangingUpServer::HangingUpServer(int answered, Answerer answerer, Wire wire, const CertificateKind& certificate)
    : m_Answered(answered), m_Answerer(std::move(answerer)), m_Wire(wire), m_Certificate(certificate),
      m_Tls(TlsContext(wire, m_Certificate)),
      m_Listener([this](int socket, const std::stop_token& stop) { Serve(socket, stop); }) {}

HangingUpServer::~HangingUpServer() {
    // `Serve` makes its sessions from the context, so the listener has to stop before the context
    // goes. Left to its own destructor, it would stop only after this body.
    m_Listener.Stop();
    SSL_CTX_free(Context(m_Tls));
}

std::string HangingUpServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_Wire == Wire::Http ? "http" : "https", m_Listener.Port(), path);
}

std::vector<Arrival> HangingUpServer::Arrivals() const {
    // Returns a copy made under the lock, since `Take` may add arrivals while the test reads.
    const std::scoped_lock lock(m_Mutex);
    return m_Arrivals;
}

std::vector<std::string> HangingUpServer::Bodies() const {
    std::vector<std::string> bodies;
    for (const auto& arrival : Arrivals())
        bodies.push_back(arrival.Body);
    return bodies;
}

void HangingUpServer::Serve(int socket, const std::stop_token& stop) {
    SSL* tls = nullptr;
    if (m_Tls) {
        // A client that never shakes hands would otherwise hold up the destructor.
        const timeval limit{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        tls = SSL_new(Context(m_Tls));
        SSL_set_fd(tls, socket);
        // Until a `Link` owns the session and the socket, a failed handshake has to release both
        // here.
        if (SSL_accept(tls) != 1) {
            SSL_free(tls);
            close(socket);
            return;
        }
    }
    Link link(socket, tls);
    if (m_Wire == Wire::Http2)
        ServeHttp2(link, stop);
    else
        ServeHttp1(link, stop);
}

// `count` is the number of requests that came before this one on its connection. With `m_Answered`
// at 2, requests 0 and 1 are answered and request 2 gets none, which makes the caller hang up.
// That last request is still recorded, so a test can see that it arrived.
std::optional<Answer> HangingUpServer::Take(Arrival arrival, int count) {
    {
        // The lock ends with this block, so an answerer may itself call `Arrivals` without a
        // deadlock.
        const std::scoped_lock lock(m_Mutex);
        m_Arrivals.push_back(arrival);
    }
    if (count >= m_Answered)
        return std::nullopt;
    return m_Answerer ? m_Answerer(arrival) : Answer{};
}

void HangingUpServer::ServeHttp1(Link& link, const std::stop_token& stop) {
    std::string received;
    for (int requests = 0;;) {
        const auto chunk = link.Read(stop);
        if (!chunk)
            return;
        // A read may end anywhere in a request, so bytes gather here until the headers and then
        // the whole body are in.
        received += *chunk;
        const auto headersEnd = received.find("\r\n\r\n");
        if (headersEnd == std::string::npos)
            continue;
        const auto lengthAt = received.find("Content-Length: ");
        // A request without the header gives `npos`, which is greater than `headersEnd`, so its
        // length is 0. The same comparison ignores a match inside the body. 16 is the length of
        // "Content-Length: ".
        const std::size_t length = lengthAt < headersEnd ? std::stoul(received.substr(lengthAt + 16)) : 0;
        if (received.size() < headersEnd + 4 + length)
            continue;
        // The path lies between the first two spaces: in "POST /save HTTP/1.1" it starts at 5 and
        // the next space is at 10, which gives "/save".
        const auto pathAt = received.find(' ') + 1;
        Arrival arrival{received.substr(pathAt, received.find(' ', pathAt) - pathAt),
                        received.substr(headersEnd + 4, length)};
        // Removes just this request; bytes after it stay as the start of the next one.
        received.erase(0, headersEnd + 4 + length);
        const auto answer = Take(std::move(arrival), requests++);
        // `requests` already includes this one. With `m_ClosesOnceAnswered` the connection ends
        // right after the last answer, instead of waiting for one more request to leave
        // unanswered.
        if (!answer || !link.Write(Http1Answer(*answer)) || (m_ClosesOnceAnswered && requests >= m_Answered))
            return;
    }
}

namespace {

// Gathers a request as its frames arrive, then holds the answer's body and how much of it has gone
// out.
struct Http2Stream {
    std::string Path;
    std::string Body;
    std::string Answer;
    std::size_t Sent = 0;
};

/// One HTTP/2 connection, with nghttp2 doing the framing.
struct Http2Connection {
    std::function<std::optional<Answer>(Arrival)> Take;
    std::function<bool(std::string_view)> Write;
    std::map<std::int32_t, Http2Stream> Streams;
    bool HangsUp = false;
    nghttp2_session* Session = nullptr;

    static Http2Connection& Of(void* data) { return *static_cast<Http2Connection*>(data); }

    void Complete(std::int32_t id) {
        auto& stream = Streams[id];
        const auto answer = Take({stream.Path, stream.Body});
        if (!answer) {
            // This runs inside an nghttp2 callback, where the session cannot be deleted, so it
            // only sets a flag that the loop in `ServeHttp2` checks before it sends again.
            HangsUp = true;
            return;
        }
        // The body is read after this method has returned, so it has to live in the stream and not
        // in `answer`.
        stream.Answer = answer->Body;
        // The header entries only point at their text, so these strings must last until the submit
        // call, which copies them.
        const auto status = std::to_string(answer->Status);
        const auto length = std::to_string(answer->Body.size());
        std::vector<nghttp2_nv> headers;
        const auto add = [&](std::string_view name, const std::string& value) {
            headers.push_back({const_cast<std::uint8_t*>(reinterpret_cast<const std::uint8_t*>(name.data())),
                               const_cast<std::uint8_t*>(reinterpret_cast<const std::uint8_t*>(value.data())),
                               name.size(), value.size(), NGHTTP2_NV_FLAG_NONE});
        };
        // HTTP/2 requires `:status` to come before the ordinary headers.
        add(":status", status);
        add("content-length", length);
        if (!answer->Location.empty())
            add("location", answer->Location);
        nghttp2_data_provider body{};
        body.read_callback = [](nghttp2_session*, std::int32_t stream, std::uint8_t* buffer, std::size_t size,
                                std::uint32_t* flags, nghttp2_data_source*, void* data) -> ssize_t {
            auto& sending = Of(data).Streams[stream];
            // Hands out as much as fits and marks the end with the last part. With a buffer of
            // 16384, a body of 20000 goes as 16384 and then 3616 with the end flag; an empty body
            // sets the flag at once.
            const auto part = std::min(size, sending.Answer.size() - sending.Sent);
            std::copy_n(sending.Answer.data() + sending.Sent, part, buffer);
            sending.Sent += part;
            if (sending.Sent == sending.Answer.size())
                *flags |= NGHTTP2_DATA_FLAG_EOF;
            return static_cast<ssize_t>(part);
        };
        // Only queues the answer; the next `nghttp2_session_send` in the loop writes it.
        nghttp2_submit_response(Session, id, headers.data(), headers.size(), &body);
    }
};

} // namespace

void HangingUpServer::ServeHttp2(Link& link, const std::stop_token& stop) {
    int requests = 0;
    Http2Connection connection{
        .Take = [&](Arrival arrival) { return Take(std::move(arrival), requests++); },
        .Write = [&](std::string_view data) { return link.Write(data); },
    };
    nghttp2_session_callbacks* callbacks = nullptr;
    nghttp2_session_callbacks_new(&callbacks);
    nghttp2_session_callbacks_set_send_callback(
        callbacks, [](nghttp2_session*, const std::uint8_t* data, std::size_t size, int, void* user) -> ssize_t {
            const bool written = Http2Connection::Of(user).Write({reinterpret_cast<const char*>(data), size});
            // A failed write makes `nghttp2_session_send` return an error, which ends the loop
            // below.
            return written ? static_cast<ssize_t>(size) : ssize_t{NGHTTP2_ERR_CALLBACK_FAILURE};
        });
    nghttp2_session_callbacks_set_on_header_callback(
        callbacks, [](nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t nameSize,
                      const std::uint8_t* value, std::size_t valueSize, std::uint8_t, void* user) {
            if (frame->hd.type == NGHTTP2_HEADERS &&
                std::string_view(reinterpret_cast<const char*>(name), nameSize) == ":path")
                Http2Connection::Of(user).Streams[frame->hd.stream_id].Path.assign(reinterpret_cast<const char*>(value),
                                                                                   valueSize);
            return 0;
        });
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(
        callbacks, [](nghttp2_session*, std::uint8_t, std::int32_t stream, const std::uint8_t* data, std::size_t size,
                      void* user) {
            // A body may come in several pieces, so each is appended.
            Http2Connection::Of(user).Streams[stream].Body.append(reinterpret_cast<const char*>(data), size);
            return 0;
        });
    nghttp2_session_callbacks_set_on_frame_recv_callback(
        callbacks, [](nghttp2_session*, const nghttp2_frame* frame, void* user) {
            // The end flag sits on the headers when a request has no body and on the last data
            // frame otherwise. Other frame types, such as settings, complete nothing.
            const bool isRequestPart = frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA;
            if (isRequestPart && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM))
                Http2Connection::Of(user).Complete(frame->hd.stream_id);
            return 0;
        });
    nghttp2_session_server_new(&connection.Session, callbacks, &connection);
    // The session keeps its own copy of the callbacks.
    nghttp2_session_callbacks_del(callbacks);
    // The protocol requires a settings frame, which may be empty, as the first thing a server
    // sends.
    nghttp2_submit_settings(connection.Session, NGHTTP2_FLAG_NONE, nullptr, 0);

    // Sending comes before reading, so the settings and any queued answers are out before `Read`
    // waits for the client. `HangsUp` is checked first, so nothing more is written once a request
    // has been refused.
    while (!connection.HangsUp && nghttp2_session_send(connection.Session) == 0) {
        const auto chunk = link.Read(stop);
        if (!chunk || nghttp2_session_mem_recv(connection.Session, reinterpret_cast<const std::uint8_t*>(chunk->data()),
                                               chunk->size()) < 0)
            break;
    }
    // Frees the session only; the socket closes when `Serve` returns and its `Link` is destroyed.
    nghttp2_session_del(connection.Session);
}

} // namespace tavrin::test
