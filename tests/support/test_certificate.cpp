/*
 * Makes a new P-256 key and a self-signed X.509 certificate for one IP address with OpenSSL, and
 * keeps both as PEM text. The OpenSSL objects live in owning pointers, so they are freed even when
 * Require throws halfway. The signature comes after every field and extension, because it covers
 * them all.
 */
#include "support/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tavrin::test {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* value) { Free(value); })>;

void Require(bool done, const char* what) {
    if (!done)
        throw std::runtime_error(std::string("Could not make the test certificate: ") + what);
}

// The certificate stands as both issuer and subject in the context, since it signs itself.
// X509_add_ext stores a copy, so the extension made here is still freed on return.
void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1), "extension");
}

std::string Pem(auto write) {
    const Owned<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
    Require(write(bio.get()), "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied into the string before it is freed.
    return {data, static_cast<std::size_t>(size)};
}

} // namespace

TestCertificate::TestCertificate(const CertificateKind& kind) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    const Owned<X509, X509_free> certificate(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    constexpr long day = 24L * 3600;
    // Valid from an hour ago until a day ahead or, when expired, from two days ago until one day
    // ago.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), kind.Expired ? -2 * day : -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kind.Expired ? -day : day);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kind.Address.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // A client that connects to an IP address looks for it in this extension, so the common name
    // alone would not do.
    AddExtension(certificate.get(), NID_subject_alt_name, ("IP:" + kind.Address).c_str());
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    KeyPem = Pem(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1; });
    CertificatePem = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()) == 1; });
}

} // namespace tavrin::test
