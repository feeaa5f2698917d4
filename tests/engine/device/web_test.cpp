/*
 * Checks WebGet against a small HTTP server on the loopback interface, without reaching any
 * outside host. LoopbackServer answers from its own thread with prepared replies, while the test
 * runs frames until the task is done. A WebAnswer holds an optional connection error, a status and
 * a body, in the order that FieldsAre compares. Other cases read shipped pages through "content:"
 * addresses or leave a request without an answer.
 */
#include "engine/device/web.h"
#include "tests/support/world_test.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Sends its replies as they are written, one to each connection, and leaves any further connection waiting.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> replies) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port stays zero, so the system picks a free one, and getsockname below reads it back
        // for the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(m_socket, 4), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_url = fmt::format("http://127.0.0.1:{}/page", ntohs(address.sin_port));
        // Listening has begun by now, so a client that connects before the thread runs waits in
        // the queue instead of being refused.
        m_thread = std::thread([this, replies = std::move(replies)] {
            for (const std::string& reply : replies) {
                Serve(reply);
            }
        });
    }

    ~LoopbackServer()
    {
        // Shutting the socket down wakes a thread that still waits in accept, which would
        // otherwise block join forever. Closing comes last, so that the thread never uses a
        // descriptor that was already given back.
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    const std::string& Url() const { return m_url; }

private:
    void Serve(const std::string& reply) const
    {
        const int client = accept(m_socket, nullptr, nullptr);
        std::array<char, 4096> request{};
        // The content of the request is ignored, but it has to be read: closing a connection with
        // unread data can reset it and lose the reply.
        recv(client, request.data(), request.size(), 0);
        // MSG_NOSIGNAL keeps a client that has already gone from ending the process with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_socket;
    std::string m_url;
    std::thread m_thread;
};

std::string Reply(std::string_view status, std::string_view body, std::string_view headers = "")
{
    // Extra headers must bring their own line ends. In HTTP/1.0 the connection closes after the
    // answer, which fits a server that gives one reply to each connection.
    return fmt::format("HTTP/1.0 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
}

class WebTest : public tests::WorldTest {
protected:
    // Keeps a proxy set in the environment from taking over requests to the loopback address.
    WebTest() { setenv("no_proxy", "127.0.0.1", 1); }

    static WebAnswer Get(const std::string& url)
    {
        const Task<WebAnswer> task = WebGet(url);
        // The answer must not be there at once, not even for a bad address or a shipped page, so
        // callers can rely on one order of events.
        EXPECT_FALSE(task.IsDone());
        while (!task.IsDone()) {
            // The pause gives the server and the transfer real time, and the frame lets the result
            // arrive.
            std::this_thread::sleep_for(1ms);
            RunFrames();
        }
        return task.Result();
    }
};

TEST_F(WebTest, FollowsARedirectToThePage)
{
    // The redirected request comes as a second connection and takes the second reply.
    const LoopbackServer server({Reply("302 Found", "", "Location: /other\r\n"), Reply("200 OK", "welcome")});
    EXPECT_THAT(Get(server.Url()), testing::FieldsAre(std::nullopt, 200, "welcome"));
}

TEST_F(WebTest, AnErrorAnswerKeepsItsBody)
{
    const LoopbackServer server({Reply("403 Forbidden", "not from here")});
    EXPECT_THAT(Get(server.Url()), testing::FieldsAre(std::nullopt, 403, "not from here"));
}

TEST_F(WebTest, WithoutAWholeAnswerItIsAConnectionError)
{
    // The temporary server is gone at the end of this statement, after its address was copied, so
    // its port refuses connections.
    const std::string nobodyListens = LoopbackServer({}).Url();
    // The header promises 99 bytes and four arrive, so the partial body must not be handed over as
    // an answer.
    const LoopbackServer cutShort({"HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\nhalf"});
    for (const std::string& url : {nobodyListens, cutShort.Url(), std::string("file:///etc/passwd"), std::string()}) {
        const WebAnswer answer = Get(url);
        EXPECT_TRUE(answer.connectionError) << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST_F(WebTest, AnswersFromShippedPages)
{
    Content::AddFile("pages/region.html", "<p>open</p>");
    EXPECT_THAT(Get("content:pages/region.html"), testing::FieldsAre(std::nullopt, 200, "<p>open</p>"));
    // A path that leads out of the content folder is answered like a missing page, not as a
    // connection error.
    EXPECT_THAT(Get("content:../pages/other"), testing::FieldsAre(std::nullopt, 404, ""));
}

TEST_F(WebTest, ASilentServerHoldsUpNeitherFramesNorTheEnd)
{
    // Without replies the server accepts nothing itself: the connection waits in the listen queue
    // and gets no answer.
    const LoopbackServer server({});
    const Task<WebAnswer> task = WebGet(server.Url());
    RunFrames(10);
    // Ending the world must return while the request is still open, and the task, which outlives
    // the world here, stays unfinished.
    EndWorld();
    EXPECT_FALSE(task.IsDone());
}

} // namespace
} // namespace engine
