// The library version value, and its online check against a local HTTPS server whose
// certificate the test makes.
#include "tea/backend/ScriptHostVer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <thread>

#include "runtime/ScriptWatch.h"

using tea::backend::ScriptHostVer;

TEST(ScriptHostVer, EncodesPartsAndReadsDottedText) {
    // The parts are joined as decimal digits, not weighted: 1, 10 and 2 give 1102, and leading
    // zeros vanish, so 0, 0 and 5 give 5.
    EXPECT_EQ(ScriptHostVer::make(7, 7, 0), 770);
    EXPECT_EQ(ScriptHostVer::make(0, 0, 5), 5);
    EXPECT_EQ(ScriptHostVer::make(1, 10, 2), 1102);
    // Outer white space is ignored, a fourth part is dropped, and a part that is absent or no
    // number counts as 0: "2" gives 200 and "1.x.3" gives 103.
    const std::pair<const char*, int32_t> texts[] = {{"7.7.0", 770}, {"7.7.0.9", 770}, {" 1.2 ", 120}, {"2", 200}, {"1.x.3", 103}, {"", 0}, {"7.8.0\n", 780}};
    for (const auto& [text, value] : texts) EXPECT_EQ(ScriptHostVer::fromString(text), value) << text;
    EXPECT_EQ(ScriptHostVer::toString(runtime::Dynamic(123)), "1.2.3");
    EXPECT_EQ(ScriptHostVer::toString(runtime::Dynamic(1102)), "1.1.0.2");
    EXPECT_EQ(ScriptHostVer::toInt(runtime::Dynamic()), 0);
}

namespace {

// A listening socket on 127.0.0.1 with a port of the system's choice.
int listenLocal(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The system completes connections to a listening socket by itself, so a client can connect
    // even though no one calls accept. The silent-server tests rely on this.
    listen(fd, 4);
    socklen_t len = sizeof a;
    // The zeroed address asked for port 0, so the number really given is known only by asking the
    // socket after bind. The caller owns the returned descriptor and closes it.
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// One HTTPS answer with the body, from a key and certificate made with the openssl tool.
class LocalHttps {
public:
    LocalHttps(const std::string& dir, const std::string& body) {
        mbedtls_ssl_config_init(&conf_);
        mbedtls_x509_crt_init(&cert_);
        mbedtls_pk_init(&key_);
        mbedtls_entropy_init(&entropy_);
        mbedtls_ctr_drbg_init(&drbg_);
        // The generator draws its seed from entropy_ and keeps a pointer to it, which is why the
        // destructor frees the generator first.
        mbedtls_ctr_drbg_seed(&drbg_, mbedtls_entropy_func, &entropy_, nullptr, 0);
        EXPECT_EQ(mbedtls_x509_crt_parse_file(&cert_, (dir + "/cert.pem").c_str()), 0);
        EXPECT_EQ(mbedtls_pk_parse_keyfile(&key_, (dir + "/key.pem").c_str(), nullptr), 0);
        mbedtls_ssl_config_defaults(&conf_, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT);
        mbedtls_ssl_conf_rng(&conf_, mbedtls_ctr_drbg_random, &drbg_);
        // The configuration stores pointers to the certificate, key and generator, not copies, so
        // all of them are members that last as long as conf_.
        mbedtls_ssl_conf_own_cert(&conf_, &cert_, &key_);
        // Listening starts before the thread does, so port is set and a client can connect as soon
        // as the constructor returns, even if the thread has not reached accept. The body is
        // captured by copy because the thread may outlive the caller's string.
        listener_ = listenLocal(port);
        thread_ = std::thread([this, body] { serve(body); });
    }
    ~LocalHttps() {
        // If no client ever came, the thread is still blocked in accept; the shutdown wakes it so
        // that join can return. The join has to precede the frees because serve uses conf_ until
        // it ends.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        mbedtls_ssl_config_free(&conf_);
        mbedtls_x509_crt_free(&cert_);
        mbedtls_pk_free(&key_);
        mbedtls_ctr_drbg_free(&drbg_);
        mbedtls_entropy_free(&entropy_);
    }
    int port = 0;

private:
    void serve(const std::string& body) {
        // Takes a single connection and then lets the thread end, so each check needs a new
        // LocalHttps.
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        mbedtls_net_context net{fd};
        mbedtls_ssl_context ssl;
        mbedtls_ssl_init(&ssl);
        mbedtls_ssl_setup(&ssl, &conf_);
        mbedtls_ssl_set_bio(&ssl, &net, mbedtls_net_send, mbedtls_net_recv, nullptr);
        // A client that refuses the certificate can break off here; then nothing is answered and
        // only the cleanup runs.
        if (mbedtls_ssl_handshake(&ssl) == 0) {
            unsigned char request[1024];
            // The request is read but not looked at: any path gets the same answer.
            mbedtls_ssl_read(&ssl, request, sizeof request);
            // There is no Content-Length, so under HTTP/1.0 the end of the connection marks the
            // end of the body.
            const std::string answer = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
            mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(answer.data()), answer.size());
            mbedtls_ssl_close_notify(&ssl);
        }
        mbedtls_ssl_free(&ssl);
        close(fd);
    }
    mbedtls_ssl_config conf_;
    mbedtls_x509_crt cert_;
    mbedtls_pk_context key_;
    mbedtls_entropy_context entropy_;
    mbedtls_ctr_drbg_context drbg_;
    int listener_ = -1;
    std::thread thread_;
};

// Gives each test two fresh self-signed certificates, one in dir and one in dir/other, and puts
// the static fetch options and address back afterwards.
class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's server writes on to a client that hung up on its certificate.
        std::signal(SIGPIPE, SIG_IGN);
        // The process id keeps test programs running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("hscript-tls-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "other");
        for (const auto& d : {dir, dir / "other"}) {
            const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                        (d / "key.pem").string() + " -out " + (d / "cert.pem").string() + " 2>/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0);
        }
        saved = ScriptHostVer::fetchOptions;
        savedAddress = ScriptHostVer::versionAddress;
        // Keeps the wait for a silent server to about half a second.
        ScriptHostVer::fetchOptions.timeoutMs = 500;
    }
    void TearDown() override {
        ScriptHostVer::fetchOptions = saved;
        ScriptHostVer::versionAddress = savedAddress;
        std::filesystem::remove_all(dir);
    }
    void serveAt(int port, const std::string& trusted) {
        ScriptHostVer::versionAddress = "https://127.0.0.1:" + std::to_string(port) + "/gitVer.txt";
        ScriptHostVer::fetchOptions.trustedCertificates = trusted;
    }
    std::filesystem::path dir;
    lime::net::HttpsGet::Options saved;
    std::string savedAddress;
};

}  // namespace

TEST_F(VersionCheck, ATrustedServerAnswersWhetherThisVersionIsTheLatest) {
    // The value checked is 770: "7.7.0" reads as 770 and is the latest, also with a line end,
    // while "7.8.0" reads as 780 and is not.
    const std::pair<const char*, bool> bodies[] = {{"7.7.0", true}, {"7.7.0\n", true}, {"7.8.0", false}};
    for (const auto& [body, latest] : bodies) {
        // Made anew in every pass, since a server answers once; its destructor joins the thread
        // before the next one starts.
        LocalHttps server(dir.string(), body);
        serveAt(server.port, (dir / "cert.pem").string());
        EXPECT_EQ(ScriptHostVer::checkVer(runtime::Dynamic(770)), std::optional<bool>(latest)) << body;
    }
}

TEST_F(VersionCheck, AnUntrustedCertificateOrASilentServerGivesNull) {
    {
        LocalHttps server(dir.string(), "7.7.0");
        // The server presents the certificate in dir, but the client is told to trust the one in
        // other.
        serveAt(server.port, (dir / "other" / "cert.pem").string());
        EXPECT_EQ(ScriptHostVer::checkVer(runtime::Dynamic(770)), std::nullopt);
    }
    int port = 0;
    const int silent = listenLocal(port);  // takes the connection, never says a word
    serveAt(port, (dir / "cert.pem").string());
    EXPECT_EQ(ScriptHostVer::checkVer(runtime::Dynamic(770)), std::nullopt);
    close(silent);
}

// From a script, the request waits no longer than the script's call has left.
TEST_F(VersionCheck, AScriptsCallWaitsForASilentServerOnlyWhileItsTimeLasts) {
    int port = 0;
    const int silent = listenLocal(port);
    serveAt(port, (dir / "cert.pem").string());
    // Set far above the script's 0.3 s, so a return within the 30 s bound can come only from the
    // script's limit. The wide bound leaves room for a slow machine.
    ScriptHostVer::fetchOptions.timeoutMs = 60000;
    const double savedLimit = runtime::ScriptWatch::timeLimit;
    runtime::ScriptWatch::timeLimit = 0.3;
    runtime::ScriptWatch::hostOpened();
    {
        // The check must run while this Call lives; the inner block ends it before the host is
        // closed and the limit restored.
        const runtime::ScriptWatch::Call call;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ScriptHostVer::checkVer(runtime::Dynamic(770)), std::nullopt);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30);  // 60 unbounded
    }
    runtime::ScriptWatch::closeHost(nullptr, nullptr);
    runtime::ScriptWatch::timeLimit = savedLimit;
    close(silent);
}
