/*
 * Runs httpGet and httpAnswers against a real server on a free local port, reached through a link
 * that can be unplugged or made silent. The server's thread starts in the fixture's constructor
 * and is stopped and joined in its destructor.
 */
#include "crm/link.h"
#include "platform/net/http.h"
#include "support/testing.h"

#include <httplib.h>

namespace dolvex {
namespace {

using namespace std::chrono_literals;

/// A server that answers with the parameter "body", "times" times over.
class Http : public testing::Test {
protected:
    Http()
    {
        server.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // The body must come back in spite of this status.
            response.status = 404;
            for (int time = std::stoi(request.get_param_value("times")); time > 0; --time)
                response.body += request.get_param_value("body");
        });
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait, a short test could call stop() before the server runs.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Http() override
    {
        server.stop();
        thread.join();
    }

    QByteArray echo(const QString& body, int times = 1) const
    {
        return httpGet({host, "/echo", {{"body", body}, {"times", QString::number(times)}}, 1s});
    }

    httplib::Server server;
    // The port is bound here, before host needs the link's port and before the thread listens.
    crm::Link link{static_cast<quint16>(server.bind_to_any_port("127.0.0.1")), crm::Link::Protocol::Any};
    QString host = QString("127.0.0.1:%1").arg(link.port());
    std::atomic<int> requests = 0;
    std::thread thread;
};

TEST_F(Http, ValuesArriveIntactAndAnyBodyOfTwoBytesIsAReply)
{
    // Nothing is expected to answer at this proxy, so the requests must ignore it.
    qputenv("http_proxy", "http://127.0.0.1:1");
    EXPECT_EQ(echo("a&times=0 +%41#ñ"), "a&times=0 +%41#ñ");
    EXPECT_EQ(echo("x"), "");
    // A long reply is cut at 16,384 bytes.
    EXPECT_EQ(echo("x", 1'000'000).size(), 16384);
}

TEST_F(Http, AHostCannotRedirectTheRequest)
{
    const QString real = host;
    for (const QString& trick : {real + "/echo?times=2&body=x#", "user@" + real, QString()}) {
        host = trick;
        EXPECT_EQ(echo("hello"), "");
    }
    // The handler was reached by none of the three hosts.
    EXPECT_EQ(requests, 0);
}

TEST_F(Http, ADeadOrSilentServerGivesNothing)
{
    EXPECT_TRUE(httpAnswers("http://" + host, 5s));
    link.unplug();
    EXPECT_EQ(echo("hello"), "");
    EXPECT_FALSE(httpAnswers("http://" + host, 5s));
    link.goSilent();
    EXPECT_EQ(echo("hello"), "");
    EXPECT_FALSE(httpAnswers("http://" + host, 200ms));
}

} // namespace
} // namespace dolvex
