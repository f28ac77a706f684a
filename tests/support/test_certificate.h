#pragma once

#include <string>

namespace tavrin::test {

/// A key and a certificate for 127.0.0.1, made for one test, which only a client that is told to trusts.
struct TestCertificate {
    TestCertificate();

    std::string KeyPem;
    std::string CertificatePem;
};

} // namespace tavrin::test
