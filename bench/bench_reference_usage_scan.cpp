// The usage scan behind deleting a reference profile and the health check: both recipe
// workspace files are read from disk and every profile reference resolved against the
// library. Here "My Recipes" holds 200 families of 10 versions, each version with a
// selection and its target snapshot; the lab file is missing. Filtered is what a delete
// decision runs, unfiltered what the health check runs.
#include "core/RecipeFamily.h"
#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileSelection.h"
#include "platform/AppDataPaths.h"
#include "reference/ProfileUsageScan.h"
#include "reference/ReferenceProfileLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFamilies = 200;
constexpr int kVersionsPerFamily = 10;
constexpr int kProfiles = 8;

ReferenceProfile userProfile(int index)
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("bench.profile_%1").arg(index);
    profile.displayName = QStringLiteral("Bench profile %1").arg(index);
    profile.origin = ReferenceProfileOrigin::UserCreated;
    const QStringList &ids = supportedReferencePropertyIds();
    for (int i = 0; i < ids.size(); ++i) {
        ReferenceTargetProperty target;
        target.propertyId = ids.at(i);
        target.min = 0.2 + 0.01 * index;
        target.max = 0.8;
        target.unitId = QStringLiteral("score01");
        profile.targetProperties.append(target);
    }
    return profile;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** Writes the user store and the recipes workspace file once per process. */
bool prepareWorkspace()
{
    static const bool prepared = [] {
        QList<ReferenceProfile> profiles;
        for (int p = 0; p < kProfiles; ++p)
            profiles.append(userProfile(p));
        if (!writeBytes(AppDataPaths::userReferenceProfilesFile(),
                        QJsonDocument(writeReferenceProfileStore(profiles)).toJson()))
            return false;
        ReferenceProfileLibrary::instance().reload(QString());

        QJsonArray families;
        for (int f = 0; f < kFamilies; ++f) {
            RecipeFamily family;
            family.familyName = QStringLiteral("Family %1").arg(f);
            for (int v = 0; v < kVersionsPerFamily; ++v) {
                RecipeVersion version;
                version.versionNumber = v + 1;
                version.isLocked = v + 1 < kVersionsPerFamily;
                version.referenceProfileSelection = makeReferenceProfileSelection(
                    profiles.at((f + v) % kProfiles), ReferenceSelectionSource::UserSelected);
                family.versions.append(version);
            }
            families.append(family.toJson());
        }
        return writeBytes(AppDataPaths::recipesAutosaveFile(), QJsonDocument(families).toJson());
    }();
    return prepared;
}

void BM_ScanAllProfiles(benchmark::State &state)
{
    if (!prepareWorkspace()) {
        state.SkipWithError("cannot write the workspace files");
        return;
    }
    for (auto _ : state) {
        const ProfileUsageScan scan = scanReferenceProfileUsage(QString(), {});
        benchmark::DoNotOptimize(scan.references.size());
    }
    state.counters["references"] = kFamilies * kVersionsPerFamily;
}
BENCHMARK(BM_ScanAllProfiles)->Unit(benchmark::kMillisecond);

void BM_DeleteDecision(benchmark::State &state)
{
    if (!prepareWorkspace()) {
        state.SkipWithError("cannot write the workspace files");
        return;
    }
    for (auto _ : state) {
        const ProfileDeleteImpact impact = assessProfileDeleteImpact(QStringLiteral("bench.profile_3"), {});
        benchmark::DoNotOptimize(impact.historicalReferences);
    }
}
BENCHMARK(BM_DeleteDecision)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The workspace files go to a data folder of the benchmark's own, never the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_reference_usage_scan"));
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
