/*
 * Makes a throwaway Ed25519 key pair with OpenSSL and signs messages and JSON manifests with it.
 * The key is created once in the constructor and freed in the destructor; if creation fails it
 * stays null, and the public key and signatures come back empty.
 */
#include "support/TestReleaseKey.h"

#include "support/ReleaseSignature.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>

namespace {

EVP_PKEY *pkey(void *key)
{
    return static_cast<EVP_PKEY *>(key);
}

} // namespace

TestReleaseKey::TestReleaseKey()
{
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY *key = nullptr;
    // The key is kept only when every step succeeded.
    if (context && EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &key) == 1)
        m_key = key;
    EVP_PKEY_CTX_free(context);
}

TestReleaseKey::~TestReleaseKey()
{
    EVP_PKEY_free(pkey(m_key));
}

QByteArray TestReleaseKey::publicKey() const
{
    QByteArray raw(32, '\0');
    // `size` goes in as the buffer's capacity and comes back as the number of bytes written.
    size_t size = size_t(raw.size());
    if (!m_key || EVP_PKEY_get_raw_public_key(pkey(m_key), reinterpret_cast<unsigned char *>(raw.data()), &size) != 1)
        return {};
    raw.resize(qsizetype(size));
    return raw;
}

QByteArray TestReleaseKey::sign(const QByteArray &message) const
{
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Ed25519 does its own hashing, so the digest argument must be null and the message is signed
    // in one call.
    const bool signedOk = m_key && context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, pkey(m_key)) == 1
                          && EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                                            reinterpret_cast<const unsigned char *>(message.constData()),
                                            size_t(message.size()))
                                 == 1;
    EVP_MD_CTX_free(context);
    return signedOk ? signature : QByteArray();
}

QByteArray TestReleaseKey::signedManifest(const QJsonObject &manifest) const
{
    QJsonObject signedObject = manifest;
    // The signature is computed from the manifest as passed in, before its own entry is added to
    // the copy.
    signedObject.insert(QLatin1String(ReleaseSignature::kSignatureKey),
                        QString::fromLatin1(sign(ReleaseSignature::signedBytes(manifest)).toBase64()));
    return QJsonDocument(signedObject).toJson(QJsonDocument::Compact);
}
