/*
 * Carries out one blocking GET in a straight line: split the address, prepare TLS, connect, shake
 * hands, send, collect the whole answer, then judge its status line. A failing step in fetch or
 * the helpers it calls ends in an exception, which request turns into one call of the error
 * handler. The TLS set-up comes before the socket, so an unreadable certificate bundle is reported
 * without any network traffic. The Session holds the contexts and the connected descriptor, and
 * its destructor releases them however fetch is left.
 */
#include "lime/net/HttpsGet.h"

#include <fcntl.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace lime::net {

namespace {

struct Url {
    std::string host;
    std::string port = "443";
    std::string path = "/";
};

// As mbedtls_net_send, but a peer that has hung up is an error to report, not the
// signal that ends the process.
int sendQuietly(void* context, const unsigned char* data, size_t length) {
    // The context is the Session's net member, as handed to mbedtls_ssl_set_bio.
    const int fd = static_cast<mbedtls_net_context*>(context)->fd;
    const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<int>(n);
    // WANT_WRITE means "call again", which the handshake and write loops in fetch do, so an
    // interrupted send does not end the transfer.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return MBEDTLS_ERR_SSL_WANT_WRITE;
    return errno == EPIPE || errno == ECONNRESET ? MBEDTLS_ERR_NET_CONN_RESET : MBEDTLS_ERR_NET_SEND_FAILED;
}

Url parseUrl(const std::string& url) {
    const std::string scheme = "https://";
    if (url.compare(0, scheme.size(), scheme) != 0) throw std::runtime_error("not an https address: " + url);
    Url u;
    std::string rest = url.substr(scheme.size());
    // The path has to be cut off before the colon is searched for, or a colon inside the path
    // would be taken for the port's.
    if (const size_t slash = rest.find('/'); slash != std::string::npos) {
        u.path = rest.substr(slash);
        rest.erase(slash);
    }
    if (const size_t colon = rest.rfind(':'); colon != std::string::npos) {
        u.port = rest.substr(colon + 1);
        rest.erase(colon);
    }
    u.host = rest;
    if (u.host.empty() || u.port.empty()) throw std::runtime_error("bad address: " + url);
    // Host and path are pasted into the request text, where a space would split the request line
    // and a line break would begin a new header. The cast keeps bytes from 0x80 up from comparing
    // as negative, so they pass.
    for (char c : u.host + u.path)
        if (static_cast<unsigned char>(c) <= ' ') throw std::runtime_error("bad address: " + url);
    return u;
}

std::string tlsError(int code) {
    char text[160];
    mbedtls_strerror(code, text, sizeof text);
    return text;
}

// A TCP connection within the time limit (mbed TLS's own connect waits as long as the system does).
int connectWithin(const Url& u, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(u.host.c_str(), u.port.c_str(), &hints, &found) != 0) throw std::runtime_error("unknown host " + u.host);
    int fd = -1;
    // Tries the resolved addresses in order, IPv4 or IPv6; a failed attempt sets fd back to -1,
    // which keeps the loop going, and the first success ends it.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Non-blocking mode makes connect return at once with EINPROGRESS, so that poll can put
        // the limit on the wait.
        const int flags = fcntl(fd, F_GETFL);
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        bool ok = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!ok && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t len = sizeof error;
            // The socket also turns ready when the connection was refused, so SO_ERROR has to tell
            // success from failure; a poll result of 0 means the time ran out.
            ok = poll(&p, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
        }
        if (ok) {
            // Back to blocking mode, so that a send waits for room instead of returning EAGAIN and
            // making the write loop spin.
            fcntl(fd, F_SETFL, flags);
        } else {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) throw std::runtime_error("cannot connect to " + u.host + ":" + u.port);
    return fd;
}

// Everything mbed TLS needs for one connection, released in the right order.
struct Session {
    mbedtls_net_context net;
    mbedtls_ssl_context ssl;
    mbedtls_ssl_config conf;
    mbedtls_x509_crt roots;
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    // Every context is initialised before any step can fail, so the destructor can free them all
    // even when fetch throws halfway.
    Session() {
        mbedtls_net_init(&net);
        mbedtls_ssl_init(&ssl);
        mbedtls_ssl_config_init(&conf);
        mbedtls_x509_crt_init(&roots);
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
    }
    // Users go before what they use: ssl points to conf, conf to roots and drbg, and drbg draws on
    // entropy. Freeing net closes the socket.
    ~Session() {
        mbedtls_ssl_free(&ssl);
        mbedtls_net_free(&net);
        mbedtls_ssl_config_free(&conf);
        mbedtls_x509_crt_free(&roots);
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
};

// For calls where anything but 0 is a failure; mbedtls_x509_crt_parse_file does not fit, as its
// positive results are counts.
void check(int code, const char* what) {
    if (code != 0) throw std::runtime_error(std::string(what) + ": " + tlsError(code));
}

}  // namespace

std::string HttpsGet::fetch(const std::string& url, const Options& options) {
    const Url u = parseUrl(url);
    Session s;
    check(mbedtls_ctr_drbg_seed(&s.drbg, mbedtls_entropy_func, &s.entropy, nullptr, 0), "random seed");
    // A positive result counts the certificates that could not be parsed, which is tolerated as
    // long as others were read. A version still at 0 means the list's first entry was never
    // filled, so there is no root at all.
    if (mbedtls_x509_crt_parse_file(&s.roots, options.trustedCertificates.c_str()) < 0 || s.roots.version == 0)
        throw std::runtime_error("no trusted certificates in " + options.trustedCertificates);
    check(mbedtls_ssl_config_defaults(&s.conf, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT), "TLS set-up");
    // A certificate that fails verification aborts the handshake, so the request is never sent to
    // that server.
    mbedtls_ssl_conf_authmode(&s.conf, MBEDTLS_SSL_VERIFY_REQUIRED);
    mbedtls_ssl_conf_ca_chain(&s.conf, &s.roots, nullptr);
    mbedtls_ssl_conf_rng(&s.conf, mbedtls_ctr_drbg_random, &s.drbg);
    mbedtls_ssl_conf_read_timeout(&s.conf, static_cast<uint32_t>(options.timeoutMs));
    check(mbedtls_ssl_setup(&s.ssl, &s.conf), "TLS set-up");
    // Sets both the name sent to the server in the handshake and the name its certificate must
    // match.
    check(mbedtls_ssl_set_hostname(&s.ssl, u.host.c_str()), "host name");
    s.net.fd = connectWithin(u, options.timeoutMs);
    // The read timeout set above works only through the timed receive callback, hence the null in
    // the plain receive slot.
    mbedtls_ssl_set_bio(&s.ssl, &s.net, sendQuietly, nullptr, mbedtls_net_recv_timeout);
    for (int r; (r = mbedtls_ssl_handshake(&s.ssl)) != 0;)
        if (r != MBEDTLS_ERR_SSL_WANT_READ && r != MBEDTLS_ERR_SSL_WANT_WRITE) throw std::runtime_error("TLS handshake: " + tlsError(r));

    // HTTP/1.0 with "Connection: close" lets the end of the connection mark the end of the body,
    // so no length or chunk handling is needed below.
    const std::string request = "GET " + u.path + " HTTP/1.0\r\nHost: " + u.host + "\r\nConnection: close\r\n\r\n";
    // A write may take only part of the data; the next round goes on from sent.
    for (size_t sent = 0; sent < request.size();) {
        const int r = mbedtls_ssl_write(&s.ssl, reinterpret_cast<const unsigned char*>(request.data() + sent), request.size() - sent);
        if (r == MBEDTLS_ERR_SSL_WANT_READ || r == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
        if (r <= 0) throw std::runtime_error("sending: " + tlsError(r));
        sent += static_cast<size_t>(r);
    }
    // The version file is a few bytes; an answer beyond this is not one.
    constexpr size_t kMaxAnswer = 1 << 20;
    std::string answer;
    unsigned char buffer[4096];
    for (;;) {
        const int r = mbedtls_ssl_read(&s.ssl, buffer, sizeof buffer);
        if (r == MBEDTLS_ERR_SSL_WANT_READ || r == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
        if (r == 0 || r == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY) break;
        if (r == MBEDTLS_ERR_SSL_TIMEOUT) throw std::runtime_error("no answer in time");
        if (r < 0) throw std::runtime_error("reading: " + tlsError(r));
        answer.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(r));
        // Tested after each append, so the text exceeds the limit by at most one buffer before
        // this throws.
        if (answer.size() > kMaxAnswer) throw std::runtime_error("answer too large");
    }
    const size_t headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string::npos) throw std::runtime_error("no HTTP answer");
    // In "HTTP/1.0 200 OK\r\nA: b\r\n\r\nhi" the space is at 8, the code is compared at 9, headEnd
    // is 21 and the body starts at 25. A first space beyond headEnd belongs to the body, not to a
    // status line.
    const size_t space = answer.find(' ');
    if (space == std::string::npos || space > headEnd || answer.compare(space + 1, 3, "200") != 0)
        throw std::runtime_error("HTTP status " + answer.substr(0, answer.find("\r\n")));
    return answer.substr(headEnd + 4);
}

void HttpsGet::request(const std::string& url, const Options& options, const DataHandler& onData, const ErrorHandler& onError) {
    std::string body;
    try {
        body = fetch(url, options);
    } catch (const std::exception& e) {
        onError(e.what());
        return;
    }
    // Called outside the try block, so an exception thrown by the data handler goes to the caller
    // and does not trigger the error handler as well.
    onData(body);
}

}  // namespace lime::net
