/*
 * Translates between the catalog's numeric codes and their texts by position: a text's index in
 * its table is the value of the matching enum member. Both parsers share one search and the labels
 * share one bounds-checked lookup, so reordering a table or an enum alone would change what
 * existing texts and codes mean.
 */
#include "ReferenceCodes.h"

#include <array>

namespace {

constexpr std::array<const char *, 5> kStatusTexts = {"none", "active", "missing_reference",
                                                      "disabled", "invalid"};
constexpr std::array<const char *, 6> kConfirmationTexts = {
    "unresolved",      "built_in_canonical",         "built_in_alias",
    "user_confirmed_identity", "imported_confirmed_mapping", "legacy_mapping"};
constexpr std::array<const char *, 5> kFingerprintTexts = {
    "none", "current", "reference_updated", "missing_reference", "legacy_without_fingerprint"};
constexpr std::array<const char *, 4> kFieldSourceTexts = {"user_ingredient", "reference_ingredient",
                                                           "catalog_default", "missing"};

template<size_t N>
int indexOfText(const std::array<const char *, N> &texts, const QString &text)
{
    // The table texts are all lower-case, so only the input needs folding: " Active " becomes
    // "active" and gives 1.
    const QString t = text.trimmed().toLower();
    for (size_t i = 0; i < N; ++i) {
        if (t == QLatin1String(texts[i]))
            return int(i);
    }
    // Index 0 is also the result of matching the first text, so a caller cannot tell "none" from a
    // misspelling.
    return 0;
}

template<size_t N>
QString textOf(const std::array<const char *, N> &texts, qint32 code, int fallback)
{
    // Tested while still signed: a negative code cast to size_t would become a huge index. With
    // five texts, code 4 is the last one read and 5 gives the fallback.
    if (code < 0 || code >= qint32(N))
        return QString::fromLatin1(texts[size_t(fallback)]);
    return QString::fromLatin1(texts[size_t(code)]);
}

} // namespace

ReferenceAssignmentStatus parseReferenceAssignmentStatus(const QString &text)
{
    return ReferenceAssignmentStatus(indexOfText(kStatusTexts, text));
}

QString referenceAssignmentStatusLabel(qint32 code)
{
    return textOf(kStatusTexts, code, 0);
}

IdentityConfirmationSource parseIdentityConfirmationSource(const QString &text)
{
    return IdentityConfirmationSource(indexOfText(kConfirmationTexts, text));
}

QString identityConfirmationSourceLabel(qint32 code)
{
    return textOf(kConfirmationTexts, code, 0);
}

QString referenceFingerprintStatusLabel(qint32 code)
{
    return textOf(kFingerprintTexts, code, 0);
}

QString inheritedFieldSourceLabel(qint32 code)
{
    // Code 3 leaves here too, with the same text its table entry holds.
    if (code < 0 || code > 2)
        return QStringLiteral("missing");
    return textOf(kFieldSourceTexts, code, 3);
}
