#include "local_server/local_server.h"

#include "engine/resources.h"
#include "local_server/game_service.h"

#include <QLocale>

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace tavrin::server {
namespace {

constexpr std::size_t LargestRequest = 64 << 10;

/// A loopback address has no country, so the one of the user's locale stands in.
std::string LocalCountry() {
    const QString code = QLocale::territoryToCode(QLocale::system().territory());
    // Some territories have codes that are not two letters, such as 419 for Latin America; those
    // become US too.
    return code.size() == 2 ? code.toStdString() : "US";
}

} // namespace

struct LocalServer::Impl {
    explicit Impl(const std::filesystem::path& stateFolder) : Service(stateFolder / "server.json") {}

    void Post(const httplib::Request& request, httplib::Response& response) {
        // The library's own limit does not cover a chunked body.
        if (request.body.size() > LargestRequest) {
            response.status = 413;
            return;
        }

        // Held through the whole call, so that requests reach the service one at a time and
        // SetTime cannot change the clock midway.
        const std::scoped_lock lock(Mutex);
        const Answer answer = Service.Handle({.Path = request.path,
                                              .Body = request.body,
                                              .Token = request.get_header_value("X-Authorization"),
                                              .CorrelationId = request.get_header_value("X-Correlation-Id"),
                                              .Now = StoppedTime.value_or(std::time(nullptr))});
        response.status = answer.Status;
        response.set_content(answer.Body, answer.Status == 200 ? "application/x-protobuf" : "text/plain");
    }

    std::mutex Mutex;
    GameService Service;
    std::optional<UnixTime> StoppedTime;
    httplib::Server Http;
    int Port = 0;
    std::thread Listener;
};

LocalServer::LocalServer(const std::filesystem::path& stateFolder, int port)
    : m_Impl(std::make_unique<Impl>(stateFolder)) {
    auto& http = m_Impl->Http;
    http.set_payload_max_length(LargestRequest);
    http.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
    // The library's default would let a second server share the port.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    http.set_mount_point("/game/", AssetPath("deals"));
    http.set_mount_point("/content/", CINDRA_SERVER_CONTENT);
    http.Get("/ip/?", [answer = nlohmann::json{{"country", LocalCountry()}}.dump()](const auto&, auto& response) {
        response.set_content(answer, "application/json");
    });
    http.Post(".{0,200}", [this](const auto& request, auto& response) { m_Impl->Post(request, response); });

    // Both ways of binding give -1 on failure: if 8750 is taken, bind_to_port returns false, and
    // the throw below comes before there is a thread to join.
    m_Impl->Port = port == 0 ? http.bind_to_any_port("127.0.0.1") : http.bind_to_port("127.0.0.1", port) ? port : -1;
    if (m_Impl->Port < 0)
        throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    m_Impl->Listener = std::thread([&http] { http.listen_after_bind(); });
    // stop() does nothing on a server that is not yet running, so an early destructor would wait
    // in its join for ever.
    while (!http.is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer() {
    m_Impl->Http.stop();
    m_Impl->Listener.join();
}

int LocalServer::Port() const {
    return m_Impl->Port;
}

std::string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", Port());
}

// Holds for all later calls, since nothing here sets the clock going again.
void LocalServer::SetTime(std::int64_t time) {
    const std::scoped_lock lock(m_Impl->Mutex);
    m_Impl->StoppedTime = time;
}

} // namespace tavrin::server
