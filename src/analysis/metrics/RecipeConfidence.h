#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/** How reliable a 0..1 value is; `NotApplicable` where it does not apply. */
enum class RecipeConfidenceLevel : qint32 {
    VeryHigh = 0,
    High = 1,
    Moderate = 2,
    Limited = 3,
    Low = 4,
    NotApplicable = 5,
};

/** Weight of a data gap. */
enum class IssueSeverity : qint32 {
    Advisory = 0,
    Gap = 1,
    MajorGap = 2,
};

/** One scored dimension of the data confidence. */
struct RecipeConfidenceFactor
{
    QString id;
    QString label;
    /** 0..1; 0 when not applicable. */
    double score = 0.0;
    RecipeConfidenceLevel level = RecipeConfidenceLevel::Low;
    bool applicable = true;
    double coverage = 0.0;
    qint32 supportingCount = 0;
    qint32 gapCount = 0;
    QString explanation;
    QStringList notes;
};

/** One data gap. */
struct RecipeConfidenceIssue
{
    /** Stable code, e.g. "unresolved_ingredient". */
    QString code;
    IssueSeverity severity = IssueSeverity::Advisory;
    QString title;
    QString message;
    QString action;
    QStringList ingredients;
    /** Grams per kilogram of dry mix of the rows concerned. */
    double affectedMass = 0.0;
};

/** One data strength. */
struct RecipeConfidenceStrength
{
    QString id;
    QString title;
    QString detail;
};

/**
 * How much of an analysis rests on real data rather than on defaults and
 * fallbacks. Not a quality score.
 */
struct RecipeConfidence
{
    Q_DECLARE_TR_FUNCTIONS(RecipeConfidence)

public:
    /** 0..1. */
    double overall = 0.0;
    RecipeConfidenceLevel level = RecipeConfidenceLevel::NotApplicable;
    QList<RecipeConfidenceFactor> factors;
    QList<RecipeConfidenceIssue> issues;
    QList<RecipeConfidenceStrength> strengths;
    QString summary;
    QString methodologyVersion = QStringLiteral("4.9.0");
    /** 40 lower-case hexadecimal digits. */
    QString fingerprint;
    /** `overall` × 100, rounded half away from zero. */
    qint32 percent = 0;

    /**
     * Level of a 0..1 value: `NotApplicable` unless `applicable`; else the value
     * (non-finite reads 0, clamped to 0..1) against the lower bounds 0.90, 0.75,
     * 0.55 and 0.30, a value on a bound belonging to the higher level.
     */
    static RecipeConfidenceLevel levelForValue(double value, bool applicable);
    /** Translated label ("Very High" … "Not applicable"); a value outside 0..5 reads "Low". */
    static QString levelLabel(RecipeConfidenceLevel level);
    /** Key for logs ("very_high" … "not_applicable"); a value outside 0..5 reads "low". */
    static QString levelKey(RecipeConfidenceLevel level);
};
