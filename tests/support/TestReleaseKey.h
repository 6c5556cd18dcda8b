#pragma once

#include <QByteArray>

class QJsonObject;

/**
 * An Ed25519 key pair made for one test, standing in for the project's release key:
 * the checker under test is given `publicKey()`, and the manifests the test serves
 * are signed with the private half, which never leaves this object.
 */
class TestReleaseKey
{
public:
    TestReleaseKey();
    ~TestReleaseKey();
    TestReleaseKey(const TestReleaseKey &) = delete;
    TestReleaseKey &operator=(const TestReleaseKey &) = delete;

    /** 32 raw bytes; empty when the key could not be made. */
    QByteArray publicKey() const;
    /** The 64-byte signature of `message`. */
    QByteArray sign(const QByteArray &message) const;
    /** `manifest` with this key's signature under "signature", as compact JSON (the body a release host serves). */
    QByteArray signedManifest(const QJsonObject &manifest) const;

private:
    void *m_key = nullptr;   // EVP_PKEY, kept out of the header
};
