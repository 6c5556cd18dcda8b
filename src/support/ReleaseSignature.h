#pragma once

#include <QByteArray>

class QJsonObject;

/**
 * The Ed25519 signature of the release manifest. The SHA-256 an installer is checked
 * against comes from the manifest, over the same connection as the installer: without
 * a signature, whoever can answer for the release host (a trusted certificate is
 * enough) chooses both. The release key signs each manifest offline; the program holds
 * only its public half and trusts a manifest, and the installer it names, only when
 * the signature holds. Verification is OpenSSL's (`EVP_DigestVerify` with an
 * `EVP_PKEY_ED25519` key), the library Qt's TLS already loads.
 */
namespace ReleaseSignature {

/**
 * The public half of the project's release key: 32 raw Ed25519 bytes, base64. The
 * README names it and says how a release manifest is signed.
 */
inline constexpr char kReleasePublicKeyBase64[] = "IAGjSy2y0+t818Ikle4Vi3emz3k7OIpd+wE6fjzfEUo=";

/** `kReleasePublicKeyBase64` decoded: 32 bytes. */
QByteArray releasePublicKey();

/** The manifest key that holds the signature: base64 of 64 bytes. */
inline constexpr char kSignatureKey[] = "signature";

/**
 * The bytes a manifest's signature covers: the manifest object without its
 * "signature" key, as compact JSON with its keys sorted (Qt's compact form; the
 * release tool writes the same bytes with Python's
 * `json.dumps(manifest, sort_keys=True, separators=(",", ":"), ensure_ascii=False)`).
 */
QByteArray signedBytes(const QJsonObject &manifest);

/**
 * True only when `signature` (64 bytes) is a valid Ed25519 signature of `message`
 * under `publicKey` (32 raw bytes). A key or signature of another size, or any error
 * of the library, is false.
 */
bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKey);

} // namespace ReleaseSignature
