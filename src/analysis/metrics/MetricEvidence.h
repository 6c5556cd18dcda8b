#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PreparedCatalog;
struct Ingredient;

/**
 * The evidence behind one displayed metric's confidence (as opposed to the
 * recipe-wide data confidence), and the catalog lookup its ledgers share. A
 * record that is not evaluable has level 4; an evaluable one the level of its
 * coverage. Texts are translated in the context "MetricEvidence".
 */
struct MetricEvidence
{
    /** `MetricEvidenceKind`. */
    qint32 kind = 0;
    /** The metric key of `kind` once a builder finished the record. */
    QString key;
    bool evaluable = false;
    /** `MetricEvidenceLevel`. */
    qint32 level = 4;
    /** Evidence coverage 0..1; the level is read from it. */
    double coverage01 = 0.0;
    bool hasMassCoverage = false;
    /** Secondary coverage 0..1 (mass, dry mass, amino profile or ingredients, per ledger). */
    double massCoverage01 = 0.0;
    QString coverageText;
    /** Code of the ledger that built the record ("hardness_ledger", "physics_density" …). */
    QString ledgerCode;
    qint32 explicitCount = 0;
    qint32 inferredCount = 0;
    qint32 fallbackCount = 0;
    qint32 missingCount = 0;
    /** Display names of ingredients lacking the evidence, at most 8. */
    QStringList missingEvidence;
    QStringList supportingEvidence;
    /** Physical ledgers: strongest-evidence sentence, then limiting-evidence sentence. */
    QStringList evidenceTierSummary;
    QStringList limitations;
    QStringList improvements;
    /** Why a record is not evaluable. */
    QString note;

    /**
     * The catalog ingredient of a line: the first whose canonical id key equals
     * the canonical key of `id` (when that key is not empty), else the first
     * whose canonical name key equals that of `name` (when not empty); nullptr
     * otherwise and for a null catalog. The pointer refers into `catalog`.
     */
    static const Ingredient *findCatalogIngredientForLine(const QList<Ingredient> *catalog, const QString &id,
                                                          const QString &name);

    /**
     * The same lookup through the catalog's preparation (hash lookups instead of
     * a scan); `prepared` must describe `catalog`.
     */
    static const Ingredient *findCatalogIngredientForLine(const QList<Ingredient> &catalog,
                                                          const PreparedCatalog &prepared, const QString &id,
                                                          const QString &name);
};

/** Metric evidence records keyed by metric key. */
using MetricEvidenceMap = QHash<QString, MetricEvidence>;

/** The metric kinds; the value is the record's `kind`. */
enum MetricEvidenceKind : qint32 {
    ProteinQualityEvidence = 0,
    StructureEvidence = 1,
    BindingEvidence = 2,
    SolubilityEvidence = 3,
    LeakageEvidence = 4,
    HardnessEvidence = 5,
    DigestibilityEvidence = 6,
    FatOilEvidence = 7,
    CarpAttractionEvidence = 8,
    AttractionStrengthEvidence = 9,
    LeakageSpeedEvidence = 10,
    SessionLongevityEvidence = 11,
    ColdWaterSuitabilityEvidence = 12,
    NutritionalSignalEvidence = 13,
    DensityEvidence = 14,
    BuoyancyEvidence = 15,
    WaterAbsorptionEvidence = 16,
    MatrixOpennessEvidence = 17,
    ShelfLifeEvidence = 18,
    AminoEstimateEvidence = 19,
    EnergyEvidence = 20,
};

/** Metric confidence levels: 0 High (≥ 0.75), 1 Medium (≥ 0.55), 2 Low (≥ 0.30), 3 Very Low, 4 not evaluable. */
enum MetricEvidenceLevel : qint32 {
    EvidenceHigh = 0,
    EvidenceMedium = 1,
    EvidenceLow = 2,
    EvidenceVeryLow = 3,
    EvidenceNotEvaluable = 4,
};

/** "protein_quality" … "energy" for kinds 0..20, "unknown" for any other value. */
QString metricEvidenceKey(int kind);
/** 4 when not evaluable or the coverage is not finite, else the level of the clamped coverage. */
int evidenceConfidenceLevel(double coverage, bool evaluable);
/** Translated word of a level; 4 and unknown values read "Confidence not yet evaluable". */
QString metricEvidenceLevelWord(int level);
/** A record of `kind` that is not evaluable, with its key and `note`. */
MetricEvidence initMetricEvidence(int kind, const QString &note);
/** Stamps the key of the record's kind and the level of its coverage (4 when not evaluable). */
MetricEvidence finalizeMetricEvidence(MetricEvidence evidence);
/** "Confidence: High" for an evaluable record; empty otherwise so that callers hide the label. */
QString metricConfidenceLabel(const MetricEvidence &evidence);
/** "Metric evidence". */
QString metricEvidenceTitle();
/** "Why this confidence?". */
QString whyThisConfidenceTitle();
/** Heading, then one "• item" line per item; empty for an empty list. */
QString evidenceSectionText(const QString &heading, const QStringList &items);
/**
 * The full evidence text for a dialog: `title` (the metric's display name),
 * the current result as the caller shows it (may be empty), the confidence and
 * the evidence sections. Physical records ("physics_" ledgers) get
 * `physicalEvidenceDetailsText`.
 */
QString metricEvidenceDetailsText(const QString &title, const QString &currentResult, const MetricEvidence &evidence);
/** The details text of a physical record. */
QString physicalEvidenceDetailsText(const QString &title, const QString &currentResult,
                                    const MetricEvidence &evidence);
