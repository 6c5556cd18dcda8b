/*
 * Turns the evidence behind one metric into a confidence level and readable text, and finds the
 * catalog ingredient that belongs to a recipe line. A record starts out as not evaluable, is
 * filled by its builder and is then finalised, which derives key and level from kind and coverage.
 * The text functions read the stored level and do not recompute it, so finalising has to come
 * after the last change to coverage. The details text is a list of paragraphs joined by blank
 * lines, from which empty sections are left out.
 */
#include "analysis/metrics/MetricEvidence.h"

#include "analysis/ClampUnit.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"

#include <QCoreApplication>

#include <cmath>

// Scans the catalog and builds a canonical key for each row it visits, so the cost grows with the
// catalog size. The returned pointer refers to a list element and becomes invalid when the list is
// changed or destroyed.
const Ingredient *MetricEvidence::findCatalogIngredientForLine(const QList<Ingredient> *catalog, const QString &id,
                                                               const QString &name)
{
    if (!catalog)
        return nullptr;
    const QString idKey = canonicalIngredientKey(id);
    // An empty key is skipped, since it would otherwise match the first ingredient whose own id
    // also reduces to an empty key.
    if (!idKey.isEmpty()) {
        for (const Ingredient &ingredient : *catalog) {
            if (canonicalIngredientKey(ingredient.id) == idKey)
                return &ingredient;
        }
    }
    // The name is tried only after the whole catalog has failed on the id, so an id match in the
    // last row beats a name match in the first. An id that is set but unknown also ends up here.
    const QString nameKey = canonicalIngredientKey(name);
    if (!nameKey.isEmpty()) {
        for (const Ingredient &ingredient : *catalog) {
            if (canonicalIngredientKey(ingredient.name) == nameKey)
                return &ingredient;
        }
    }
    return nullptr;
}

const Ingredient *MetricEvidence::findCatalogIngredientForLine(const QList<Ingredient> &catalog,
                                                               const PreparedCatalog &prepared, const QString &id,
                                                               const QString &name)
{
    // A negative row means no match, which moves the lookup from the id to the name.
    int row = prepared.firstRowOfIdKey(canonicalIngredientKey(id));
    if (row < 0)
        row = prepared.firstRowOfNameKey(canonicalIngredientKey(name));
    // The bounds check keeps a row beyond the end of the list from being read. It cannot detect a
    // preparation built from another catalog whose row numbers happen to fit.
    return row >= 0 && row < catalog.size() ? &catalog.at(row) : nullptr;
}

namespace {

// Gives the free functions below a tr() in the context "MetricEvidence". The context strings in
// the QT_TRANSLATE_NOOP calls must match this name, or the lookup falls back to the source text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricEvidence)
};

QString closingParagraph()
{
    // QT_TRANSLATE_NOOP only marks the literal for extraction and returns it unchanged; the
    // translation happens in the tr() call, whose variable argument the extraction tool cannot
    // read.
    static const char *const text = QT_TRANSLATE_NOOP(
        "MetricEvidence",
        "Data Confidence is recipe-wide catalog coverage and evidence quality — not fishing success, and not the "
        "same as metric confidence or amino estimate confidence. Metric confidence describes evidence quality for "
        "one analytical result only.");
    return Text::tr(text);
}

/** Title, current result and confidence: the first paragraphs of every details text. */
QStringList headParagraphs(const QString &title, const QString &currentResult, int level)
{
    // The result is trimmed first, so a blank one adds no "Current result" paragraph.
    QStringList paragraphs{title};
    const QString result = currentResult.trimmed();
    if (!result.isEmpty())
        paragraphs << Text::tr("Current result: %1").arg(result);
    paragraphs << Text::tr("Confidence: %1").arg(metricEvidenceLevelWord(level));
    return paragraphs;
}

// Takes the untranslated heading and translates it here, so callers must mark their literal with
// QT_TRANSLATE_NOOP. Skipping an empty section avoids stray blank lines in the joined text.
void addSection(QStringList &paragraphs, const char *heading, const QStringList &items)
{
    const QString section = evidenceSectionText(Text::tr(heading), items);
    if (!section.isEmpty())
        paragraphs << section;
}

} // namespace

QString metricEvidenceKey(int kind)
{
    // Indexed directly by MetricEvidenceKind, so the order must follow the enum: kind 5 gives
    // "hardness" and kind 14 gives "density".
    static const char *const keys[] = {"protein_quality", "structure", "binding", "solubility", "leakage",
                                       "hardness", "digestibility", "fat_oil", "carp_attraction",
                                       "attraction_strength", "leakage_speed", "session_longevity",
                                       "cold_water_suitability", "nutritional_signal", "density", "buoyancy",
                                       "water_absorption", "matrix_openness", "shelf_life", "amino_estimate",
                                       "energy"};
    // The upper bound is a literal, so a new kind needs the enum, the array and this limit changed
    // together; until then it yields "unknown".
    if (kind < 0 || kind > 20)
        return QStringLiteral("unknown");
    return QString::fromLatin1(keys[kind]);
}

int evidenceConfidenceLevel(double coverage, bool evaluable)
{
    // NaN compares false with every threshold, so it is sorted out here instead of being graded as
    // a coverage.
    if (!evaluable || !std::isfinite(coverage))
        return EvidenceNotEvaluable;
    const double c = clampUnit(coverage);
    // The thresholds are inclusive and must stay in descending order, as the first match wins:
    // 0.75 is High, 0.74 Medium, 0.30 Low and 0.29 Very Low.
    if (c >= 0.75)
        return EvidenceHigh;
    if (c >= 0.55)
        return EvidenceMedium;
    if (c >= 0.30)
        return EvidenceLow;
    return EvidenceVeryLow;
}

QString metricEvidenceLevelWord(int level)
{
    switch (level) {
    case EvidenceHigh:
        return Text::tr("High");
    case EvidenceMedium:
        return Text::tr("Medium");
    case EvidenceLow:
        return Text::tr("Low");
    case EvidenceVeryLow:
        return Text::tr("Very Low");
    default:
        return Text::tr("Confidence not yet evaluable");
    }
}

// The starting point for a builder, which must set evaluable and the coverage and then finalise.
// If it gives up instead, the note explains why in the details text.
MetricEvidence initMetricEvidence(int kind, const QString &note)
{
    MetricEvidence evidence;
    evidence.kind = kind;
    evidence.key = metricEvidenceKey(kind);
    evidence.evaluable = false;
    evidence.level = EvidenceNotEvaluable;
    evidence.note = note;
    return evidence;
}

// Overwrites whatever key and level the record carried. Kind 14 with coverage 0.6 becomes
// "density" at Medium. The argument is a copy, so the caller has to use the returned record.
MetricEvidence finalizeMetricEvidence(MetricEvidence evidence)
{
    evidence.key = metricEvidenceKey(evidence.kind);
    evidence.level = evidence.evaluable ? evidenceConfidenceLevel(evidence.coverage01, true) : EvidenceNotEvaluable;
    return evidence;
}

QString metricConfidenceLabel(const MetricEvidence &evidence)
{
    if (!evidence.evaluable)
        return QString();
    return Text::tr("%1: %2").arg(Text::tr("Confidence"), metricEvidenceLevelWord(evidence.level));
}

QString metricEvidenceTitle() { return Text::tr("Metric evidence"); }

QString whyThisConfidenceTitle() { return Text::tr("Why this confidence?"); }

QString evidenceSectionText(const QString &heading, const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    // Heading "H" with items "x" and "y" gives "H", "• x" and "• y" on separate lines. The final
    // trim removes the last line break, so that joining paragraphs leaves exactly one blank line.
    QString text = heading + QLatin1Char('\n');
    for (const QString &item : items)
        text += QStringLiteral("• ") + item + QLatin1Char('\n');
    return text.trimmed();
}

QString metricEvidenceDetailsText(const QString &title, const QString &currentResult, const MetricEvidence &evidence)
{
    // Tested before the ledger code, so a physical record that is not evaluable also gets this
    // short form: title, result, confidence and note.
    if (!evidence.evaluable) {
        QStringList paragraphs = headParagraphs(title, currentResult, evidence.level);
        const QString note = evidence.note.trimmed();
        if (!note.isEmpty())
            paragraphs << note;
        return paragraphs.join(QStringLiteral("\n\n"));
    }
    if (evidence.ledgerCode.startsWith(QLatin1String("physics_")))
        return physicalEvidenceDetailsText(title, currentResult, evidence);

    QStringList paragraphs = headParagraphs(title, currentResult, evidence.level);
    const QString coverage = evidence.coverageText.trimmed();
    // The coverage line needs both the flag and a non-blank text.
    if (evidence.hasMassCoverage && !coverage.isEmpty())
        paragraphs << Text::tr("Evidence coverage: %1").arg(coverage);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Evidence supporting this estimate"),
               evidence.supportingEvidence);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Why confidence is not High"), evidence.limitations);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Missing evidence"), evidence.missingEvidence);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "How to improve evidence"), evidence.improvements);
    paragraphs << closingParagraph();
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Does not check evaluable or the ledger code itself; metricEvidenceDetailsText does both before
// handing over.
QString physicalEvidenceDetailsText(const QString &title, const QString &currentResult,
                                    const MetricEvidence &evidence)
{
    QStringList paragraphs = headParagraphs(title, currentResult, evidence.level);
    const QString coverage = evidence.coverageText.trimmed();
    if (evidence.hasMassCoverage && !coverage.isEmpty())
        paragraphs << Text::tr("Evidence coverage") + QLatin1Char('\n') + coverage;
    // The list is read by position: the first sentence is the strongest evidence and everything
    // after it is limiting. A single entry therefore produces no "Limiting evidence" section.
    if (!evidence.evidenceTierSummary.isEmpty()) {
        addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Strongest available evidence"),
                   {evidence.evidenceTierSummary.first()});
        if (evidence.evidenceTierSummary.size() > 1)
            addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Limiting evidence"),
                       evidence.evidenceTierSummary.mid(1));
    }
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Evidence supporting this estimate"),
               evidence.supportingEvidence);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "Why confidence is not High"), evidence.limitations);
    addSection(paragraphs, QT_TRANSLATE_NOOP("MetricEvidence", "How to improve evidence"), evidence.improvements);
    paragraphs << Text::tr("Incomplete physical evidence does not mean the recipe formulation itself is defective.");
    paragraphs << closingParagraph();
    return paragraphs.join(QStringLiteral("\n\n"));
}
