/*
 * Fingerprints the live catalog, builds a second catalog from the source files, fingerprints that
 * too and writes the comparison as JSON. The debug level of one logging category decides whether
 * any of this runs. A failed build becomes an entry in the JSON instead of ending the run.
 */
#include "CatalogFingerprintDump.h"

#include "platform/AtomicFileWriter.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/CatalogFingerprint.h"
#include "catalog/CatalogLog.h"
#include "catalog/QvnCategoryRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Returns no status, so a failed payload write does not stop the JSON write that follows.
void writeDumpFile(const QString &path, const QByteArray &bytes)
{
    const OperationStatus status = writeFileAtomically(path, bytes);
    if (!status.ok)
        qCWarning(lcCatalog).noquote().nospace() << "[CATALOG_FINGERPRINT_DUMP] write failed path=" << path
                                       << " reason=" << status.message;
}

} // namespace

bool catalogFingerprintDumpEnabled()
{
    return lcCatalogFingerprint().isDebugEnabled();
}

void computeBoilieToWafterAdvisorFingerprint(const IngredientCatalog &liveCatalog,
                                             const CatalogFingerprintDumpInputs &inputs)
{
    // Tested before anything else, because hashing every row and parsing the files would otherwise
    // cost time at each call.
    if (!catalogFingerprintDumpEnabled())
        return;

    const QString liveFingerprint = catalogFingerprint(liveCatalog);
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    QJsonObject dump;
    dump.insert(QStringLiteral("productionCatalogFingerprint"), liveFingerprint);
    dump.insert(QStringLiteral("catalogCount"), int(liveCatalog.size()));
    dump.insert(QStringLiteral("advisorConfigurationFingerprint"), inputs.advisorConfigurationFingerprint);
    dump.insert(QStringLiteral("methodologyVersion"), QStringLiteral("boilie_to_wafter_advisor_4.10k.2"));
    dump.insert(QStringLiteral("sharedHelper"), QStringLiteral("ProductionIngredientCatalogConstruction"));
    dump.insert(QStringLiteral("emissionPoint"), QStringLiteral("MainWindow_loadIngredients"));
    dump.insert(QStringLiteral("constructionCsvPath"), inputs.classifiedCatalogPath);
    dump.insert(QStringLiteral("constructionIntelPath"), inputs.intelligencePath);
    dump.insert(QStringLiteral("categoryRegistryExternal"), registry.isLoadedExternal());
    dump.insert(QStringLiteral("categoryRegistryVersion"), registry.registryVersion());

    IngredientCatalog construction;
    // Ends in the separator because the file names are appended to it directly.
    const QString folder = inputs.dataDir + QLatin1Char('/');
    const OperationStatus built =
        loadConstructionCatalog(inputs.classifiedCatalogPath, inputs.intelligencePath, &construction);
    if (built) {
        const QString constructionFingerprint = catalogFingerprint(construction);
        dump.insert(QStringLiteral("productionConstructionCatalogFingerprint"), constructionFingerprint);
        dump.insert(QStringLiteral("constructionCatalogCount"), int(construction.size()));
        // Compares digests, so it is true when the fingerprinted fields agree; a difference in any
        // other field does not show here.
        dump.insert(QStringLiteral("liveEqualsConstruction"), liveFingerprint == constructionFingerprint);
        // This is the text behind the construction's fingerprint, not the live one's, with one
        // ingredient per line.
        writeDumpFile(folder + QStringLiteral("catalog_fingerprint_payload.txt"),
                      catalogFingerprintPayload(construction));
    } else {
        // In this case the three construction entries are absent from the JSON and no payload is
        // written, so a payload file from an earlier run stays in place.
        dump.insert(QStringLiteral("constructionLoadError"), built.message);
    }
    // Written last, since both branches above still add entries.
    writeDumpFile(folder + QStringLiteral("catalog_fingerprint_live.json"),
                  QJsonDocument(dump).toJson(QJsonDocument::Indented));
}
