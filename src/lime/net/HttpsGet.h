#pragma once
// One synchronous HTTPS GET: TLS through mbed TLS, the server's certificate checked against a
// bundle of trusted roots and the host name, one time limit for connecting and for every read.
// The body of a 200 answer goes to the data handler; any other outcome to the error handler.
#include <functional>
#include <string>

namespace lime::net {

class HttpsGet {
public:
    struct Options {
        std::string trustedCertificates = "/etc/ssl/certs/ca-certificates.crt";
        int timeoutMs = 5000;
    };
    using DataHandler = std::function<void(const std::string& body)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    // `url` is https://host[:port]/path; anything else is an error.
    static void request(const std::string& url, const Options& options, const DataHandler& onData, const ErrorHandler& onError);

private:
    // The body of a 200 answer; throws std::runtime_error with the reason otherwise.
    static std::string fetch(const std::string& url, const Options& options);
};

}  // namespace lime::net
