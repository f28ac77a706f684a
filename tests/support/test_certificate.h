#pragma once

#include <string>

namespace tavrin::test {

struct CertificateKind {
    std::string Address = "127.0.0.1";
    bool Expired = false;
};

/// A key and a certificate of that kind, made for one test, which only a client that is told to trusts.
struct TestCertificate {
    explicit TestCertificate(const CertificateKind& kind = {});

    std::string KeyPem;
    std::string CertificatePem;
};

} // namespace tavrin::test
