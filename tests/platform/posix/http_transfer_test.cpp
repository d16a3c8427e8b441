/*
 * Runs real downloads against a one-shot server on the loopback and checks the body and the error
 * text that come back. FetchResponse serves a fixed response from a second thread while the
 * calling thread polls the transfer until it has a result.
 */
#include "platform/posix/http_transfer.h"

#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {
namespace {

/// Downloads from a server on the loopback that gives one fixed response.
Engine::DownloadResult FetchResponse(std::string_view response) {
    // Keeps a proxy set in the environment from taking the request.
    setenv("no_proxy", "127.0.0.1", 1);
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The port was left at zero, so bind picked a free one; this reads it back for the URL.
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    // Listening starts before the thread does, so a connection made before accept is queued and
    // not refused.
    listen(server, 1);
    std::thread serving([&] {
        const int client = accept(server, nullptr, nullptr);
        char request[4096];
        recv(client, request, sizeof(request), 0);
        // Without the flag, a client that has already hung up would raise SIGPIPE and end the
        // whole test program.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    });

    HttpTransfer transfer(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
    std::optional<Engine::DownloadResult> result;
    while (!(result = transfer.Poll())) std::this_thread::yield();
    // Wakes an accept that no client ever reached; otherwise join would wait for good.
    shutdown(server, SHUT_RDWR);
    serving.join();
    close(server);
    return *result;
}

TEST(HttpTransferTest, DeliversTheBody) {
    EXPECT_THAT(FetchResponse("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"), testing::FieldsAre("hello", ""));
}

TEST(HttpTransferTest, ErrorsShortBodiesAndRedirectsToFilesFail) {
    for (const char* response :
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"}) {
        // The second response promises 9 bytes and closes after 5, and even then the partial body
        // must not be delivered.
        EXPECT_THAT(FetchResponse(response), testing::FieldsAre("", testing::Ne(""))) << response;
    }
}

}  // namespace
}  // namespace Platform
