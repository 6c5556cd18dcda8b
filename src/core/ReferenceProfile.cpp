/*
 * Supplies the rules that reference profiles share: which ids are valid, reserved or supported,
 * how enum values turn into words and back, and which single number stands for a target.
 * Editability combines a profile's origin with the reserved ids, while completeness and update
 * kinds both depend on the supported property list. Unknown words fall back to a default instead
 * of failing, so a caller cannot tell a misspelt word from the default itself. Diagnostics pass
 * through a switch that is evaluated once.
 */
#include "ReferenceProfile.h"

#include "core/NamedEnumTable.h"
#include "core/ReferenceProfileLog.h"
#include "platform/DiagnosticSwitches.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>

// Information messages are enabled by default in this category, so the diagnostic switch decides
// whether they appear unless logging rules silence them.
Q_LOGGING_CATEGORY(lcReferenceProfile, "qvn.reference", QtInfoMsg)

namespace {

const QSet<QString> &reservedBuiltInIds()
{
    static const QSet<QString> ids{
        QStringLiteral("balanced"), QStringLiteral("cold_water"), QStringLiteral("instant"),
        QStringLiteral("campaign"), QStringLiteral("river"),      QStringLiteral("popup"),
        QStringLiteral("wafter"),   QStringLiteral("hybrid_gen31"),
    };
    return ids;
}

// Each table serves both directions where a parser exists, so changing a word changes what is
// written and also stops the former word from being recognised.
constexpr NamedEnum<ReferenceProfileOrigin> kOriginNames[] = {
    {ReferenceProfileOrigin::BuiltIn, "BuiltIn"},
    {ReferenceProfileOrigin::UserCreated, "UserCreated"},
    {ReferenceProfileOrigin::Imported, "Imported"},
};
constexpr NamedEnum<ReferenceComparisonMode> kModeNames[] = {
    {ReferenceComparisonMode::Range, "range"},
    {ReferenceComparisonMode::PreferHigher, "prefer_higher"},
    {ReferenceComparisonMode::PreferLower, "prefer_lower"},
    {ReferenceComparisonMode::PreferNear, "prefer_near"},
};
constexpr NamedEnum<ReferenceTargetImportance> kImportanceNames[] = {
    {ReferenceTargetImportance::Low, "low"},
    {ReferenceTargetImportance::Medium, "medium"},
    {ReferenceTargetImportance::High, "high"},
    {ReferenceTargetImportance::Critical, "critical"},
};
// "missing_data" is the fallback, so MissingData needs no row.
constexpr NamedEnum<ReferenceTargetStatus> kStatusNames[] = {
    {ReferenceTargetStatus::Excellent, "excellent"},
    {ReferenceTargetStatus::WithinTarget, "within_target"},
    {ReferenceTargetStatus::SlightlyLow, "slightly_low"},
    {ReferenceTargetStatus::SlightlyHigh, "slightly_high"},
    {ReferenceTargetStatus::FarLow, "far_low"},
    {ReferenceTargetStatus::FarHigh, "far_high"},
    {ReferenceTargetStatus::NotComparable, "not_comparable"},
};
constexpr NamedEnum<ReferenceProvenanceSourceType> kProvenanceNames[] = {
    {ReferenceProvenanceSourceType::BuiltIn, "BuiltIn"},
    {ReferenceProvenanceSourceType::UserAuthored, "UserAuthored"},
    {ReferenceProvenanceSourceType::ImportedFile, "ImportedFile"},
    {ReferenceProvenanceSourceType::DuplicatedProfile, "DuplicatedProfile"},
    {ReferenceProvenanceSourceType::Legacy, "Legacy"},
};

bool diagSwitchOn()
{
    // The local static is initialised by the first caller, and concurrent first callers wait for
    // it. Changing the environment afterwards has no effect.
    static const bool on = referenceProfileDiagSwitchValueIsOn(diagnosticSwitchValue("QVN_REFERENCE_PROFILE_DIAG"));
    return on;
}

} // namespace

bool ReferenceTargetProperty::hasValidPropertyId() const
{
    return isValidReferenceProfileId(propertyId);
}

// Only presence is tested, so a bound of 0 or NaN counts as set.
bool ReferenceTargetProperty::hasAnyBound() const
{
    return min.has_value() || max.has_value() || preferred.has_value();
}

bool ReferenceProfile::isUserEditable() const
{
    // Both conditions are needed: an imported profile with the id "river" stays read-only although
    // its origin is not BuiltIn.
    return origin != ReferenceProfileOrigin::BuiltIn && !isReservedBuiltInProfileId(profileId);
}

const QStringList &supportedReferencePropertyIds()
{
    static const QStringList ids{
        QStringLiteral("protein"),       QStringLiteral("fat"),           QStringLiteral("cost"),
        QStringLiteral("rolling_hydration"), QStringLiteral("amino_coverage"), QStringLiteral("amino_balance"),
        QStringLiteral("oil"),           QStringLiteral("solubility"),    QStringLiteral("leakage"),
        QStringLiteral("binding"),       QStringLiteral("hardness"),      QStringLiteral("digestibility"),
        QStringLiteral("shelf_life_days"), QStringLiteral("buoyancy"),    QStringLiteral("attraction"),
    };
    return ids;
}

// With a minimum of 5 and a maximum of 5 the result is 5; with 5 and 8 it is unset, because
// neither end can speak for the range. A preferred value of 6 wins in both cases.
std::optional<double> ReferenceTargetProperty::representativeValue() const
{
    if (preferred)
        return preferred;
    // NaN never compares equal, so a NaN bound makes the range "two different bounds".
    if (min && (!max || *max == *min))
        return min;
    if (max && !min)
        return max;
    return std::nullopt;
}

// The property id is checked first, so an unsupported property is reported as such even when it
// carries a usable value.
ProfileUpdateValueKind ReferenceTargetProperty::updateValueKind() const
{
    if (!isSupportedReferencePropertyId(propertyId))
        return ProfileUpdateValueKind::Unsupported;
    const std::optional<double> value = representativeValue();
    if (!value)
        return ProfileUpdateValueKind::Unknown;
    // For magnitudes up to 1 the threshold is 1e-9: 5e-10 counts as zero, 0.001 as a known value.
    if (std::fabs(*value) <= 1e-9 * std::max(1.0, std::fabs(*value)))
        return ProfileUpdateValueKind::ExplicitZero;
    return ProfileUpdateValueKind::KnownValue;
}

bool isSupportedReferencePropertyId(const QString &id)
{
    return supportedReferencePropertyIds().contains(id);
}

bool isReservedBuiltInProfileId(const QString &id)
{
    return reservedBuiltInIds().contains(id.trimmed());
}

bool isValidReferenceProfileId(const QString &id)
{
    // The pattern is compiled once and kept. "cold_water" passes; "River" fails on its capital and
    // "2fast" on its leading digit.
    static const QRegularExpression rule(QStringLiteral("^[a-z][a-z0-9_.-]*$"));
    return !id.isEmpty() && rule.match(id).hasMatch();
}

QString newUserReferenceProfileId()
{
    // The prefix guarantees a leading letter, which a bare UUID may lack, and lower-case
    // hexadecimal digits with hyphens satisfy the id rule.
    return QStringLiteral("user.reference-profile.")
           + QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

ReferenceProfileCompleteness referenceProfileCompleteness(const ReferenceProfile &profile)
{
    ReferenceProfileCompleteness result;
    result.totalCount = int(supportedReferencePropertyIds().size());
    QSet<QString> seen;
    for (const ReferenceTargetProperty &target : profile.targetProperties) {
        if (!isSupportedReferencePropertyId(target.propertyId) || seen.contains(target.propertyId))
            continue;
        // The id is marked as seen before its bounds are tested. If the first "fat" target has no
        // bound and a second one does, "fat" still counts as missing.
        seen.insert(target.propertyId);
        if (target.hasAnyBound())
            ++result.definedCount;
    }
    // This cannot go negative, since each supported id is counted at most once. Six defined out of
    // 15 leave 9 missing and a ratio of 0.4.
    result.missingCount = result.totalCount - result.definedCount;
    if (result.totalCount > 0)
        result.ratio01 = double(result.definedCount) / double(result.totalCount);
    return result;
}

QString referenceProfileOriginName(ReferenceProfileOrigin origin)
{
    return enumNameOf(kOriginNames, origin, "BuiltIn");
}

ReferenceProfileOrigin parseReferenceProfileOrigin(const QString &text)
{
    // Matching is strict, so "imported" in lower case reads as BuiltIn, and a profile given that
    // origin is not user-editable.
    return enumValueOf(kOriginNames, text, ReferenceProfileOrigin::BuiltIn, nullptr, EnumWordMatch::Exact);
}

QString referenceComparisonModeName(ReferenceComparisonMode mode)
{
    return enumNameOf(kModeNames, mode, "range");
}

ReferenceComparisonMode parseReferenceComparisonMode(const QString &text)
{
    // Unlike the origin, a mode is read leniently: " Prefer_Higher " still gives PreferHigher.
    return enumValueOf(kModeNames, text, ReferenceComparisonMode::Range, nullptr, EnumWordMatch::TrimmedAnyCase);
}

QString referenceTargetImportanceName(ReferenceTargetImportance importance)
{
    return enumNameOf(kImportanceNames, importance, "medium");
}

ReferenceTargetImportance parseReferenceTargetImportance(const QString &text)
{
    return enumValueOf(kImportanceNames, text, ReferenceTargetImportance::Medium, nullptr,
                       EnumWordMatch::TrimmedAnyCase);
}

QString referenceTargetStatusName(ReferenceTargetStatus status)
{
    return enumNameOf(kStatusNames, status, "missing_data");
}

QString provenanceSourceTypeName(ReferenceProvenanceSourceType type)
{
    return enumNameOf(kProvenanceNames, type, "BuiltIn");
}

ReferenceProvenanceSourceType parseProvenanceSourceType(const QString &text)
{
    return enumValueOf(kProvenanceNames, text, ReferenceProvenanceSourceType::BuiltIn, nullptr, EnumWordMatch::Exact);
}

bool referenceProfileDiagSwitchValueIsOn(const QByteArray &value)
{
    bool ok = false;
    // Base 0: decimal, "0x" hexadecimal and leading-zero octal, as the C library reads them.
    const long long number = value.trimmed().toLongLong(&ok, 0);
    // "1", "-1" and "0x10" turn the switch on; "0", "0x0", an empty value and words such as "yes"
    // leave it off.
    return ok && number != 0;
}

void referenceProfileDiag(const QString &reason, const QString &detail)
{
    // Returning here skips the formatting, but the caller has already built both strings.
    if (!diagSwitchOn())
        return;
    qCInfo(lcReferenceProfile).noquote().nospace()
        << "[QVN_REFERENCE_PROFILE_DIAG] " << reason << ' ' << detail;
}
