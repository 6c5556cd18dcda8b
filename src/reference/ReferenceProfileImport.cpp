#include "ReferenceProfileImport.h"

#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileSelection.h"
#include "reference/ReferenceProfileLibrary.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>

namespace {

struct ReferenceProfileImportText
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileImport)
};

ReferenceProfileIssue fileIssue(const char *code, ReferenceProfileIssueSeverity severity, const char *message)
{
    ReferenceProfileIssue issue;
    issue.code = QLatin1String(code);
    issue.severity = severity;
    issue.message = QLatin1String(message);
    return issue;
}

} // namespace

ReferenceProfileImportPreview previewReferenceProfileImport(const ReferenceProfileLibrary &library,
                                                            const QByteArray &bytes)
{
    ReferenceProfileImportPreview preview;
    if (bytes.size() > kReferenceProfileImportLimits.maxBytes) {
        preview.error = QStringLiteral("file_too_large");
        preview.errorMessage = ReferenceProfileImportText::tr("The profile file is larger than %1 and was not read.")
                                   .arg(QLocale().formattedDataSize(kReferenceProfileImportLimits.maxBytes));
        return preview;
    }
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kReferenceProfileImportLimits.maxJsonDepth, &document);
    if (parsed.code == QLatin1String("json_too_deep")) {
        preview.error = parsed.code;
        preview.errorMessage = parsed.message;
        return preview;
    }
    if (!parsed || !document.isObject()) {
        preview.error = QStringLiteral("json_parse");
        return preview;
    }

    const QJsonObject root = document.object();
    QList<ReferenceProfile> read;
    if (root.contains(QLatin1String("profiles"))) {
        if (const OperationStatus strict = readReferenceProfileStoreStrict(root, &read); !strict) {
            preview.error = strict.code;
            preview.errorMessage = strict.message;
            return preview;
        }
    } else {
        ReferenceProfile single;
        if (const OperationStatus one = readReferenceProfileJson(root, &single); !one) {
            preview.error = one.code;
            preview.errorMessage = one.message;
            return preview;
        }
        read.append(single);
    }

    QSet<QString> seenIds;
    QSet<QString> seenFingerprints;
    for (ReferenceProfile &profile : read) {
        // Only the reserved ids are the program's own built-ins; any other file claiming
        // to be built-in is an import like every other.
        if (profile.origin == ReferenceProfileOrigin::BuiltIn && !isReservedBuiltInProfileId(profile.profileId))
            profile.origin = ReferenceProfileOrigin::Imported;
        if (profile.provenance.sourceType == ReferenceProvenanceSourceType::BuiltIn
            && profile.origin == ReferenceProfileOrigin::Imported)
            profile.provenance.sourceType = ReferenceProvenanceSourceType::ImportedFile;

        if (seenIds.contains(profile.profileId))
            preview.issues << fileIssue("duplicate_id_in_import", ReferenceProfileIssueSeverity::Error,
                                        "Duplicate IDs inside import file");
        seenIds.insert(profile.profileId);

        const QString fingerprint = referenceProfileFingerprint(profile);
        if (!fingerprint.isEmpty() && seenFingerprints.contains(fingerprint))
            preview.issues << fileIssue("duplicate_identical_profile", ReferenceProfileIssueSeverity::Warning,
                                        "Duplicate identical profiles");
        seenFingerprints.insert(fingerprint);

        preview.issues << reviewReferenceProfileIssues(profile);
        if (library.findProfile(profile.profileId) || isReservedBuiltInProfileId(profile.profileId))
            preview.collidingIds << profile.profileId;
    }
    preview.profiles = read;
    preview.ok = preview.error.isEmpty() && !firstReferenceProfileError(preview.issues).has_value();
    return preview;
}
