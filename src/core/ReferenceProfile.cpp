#include "ReferenceProfile.h"

#include "core/ReferenceProfileLog.h"
#include "platform/DiagnosticSwitches.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>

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

template <typename Enum, std::size_t N>
QString nameOf(Enum value, const std::array<const char *, N> &names, const char *fallback)
{
    const int index = int(value);
    if (index < 0 || index >= int(N))
        return QString::fromLatin1(fallback);
    return QString::fromLatin1(names[std::size_t(index)]);
}

constexpr std::array<const char *, 3> kOriginNames{"BuiltIn", "UserCreated", "Imported"};
constexpr std::array<const char *, 4> kModeNames{"range", "prefer_higher", "prefer_lower", "prefer_near"};
constexpr std::array<const char *, 4> kImportanceNames{"low", "medium", "high", "critical"};
// "missing_data" is the fallback as well as value 7.
constexpr std::array<const char *, 7> kStatusNames{"excellent",     "within_target", "slightly_low", "slightly_high",
                                                   "far_low",       "far_high",      "not_comparable"};
constexpr std::array<const char *, 5> kProvenanceNames{"BuiltIn", "UserAuthored", "ImportedFile",
                                                       "DuplicatedProfile", "Legacy"};

bool diagSwitchOn()
{
    static const bool on = referenceProfileDiagSwitchValueIsOn(diagnosticSwitchValue("QVN_REFERENCE_PROFILE_DIAG"));
    return on;
}

} // namespace

bool ReferenceTargetProperty::hasValidPropertyId() const
{
    return isValidReferenceProfileId(propertyId);
}

bool ReferenceTargetProperty::hasAnyBound() const
{
    return min.has_value() || max.has_value() || preferred.has_value();
}

bool ReferenceProfile::isUserEditable() const
{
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

ProfileUpdateValueKind ReferenceTargetProperty::updateValueKind() const
{
    if (!isSupportedReferencePropertyId(propertyId))
        return ProfileUpdateValueKind::Unsupported;
    const std::optional<double> value = representativeValue();
    if (!value)
        return ProfileUpdateValueKind::Unknown;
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
    static const QRegularExpression rule(QStringLiteral("^[a-z][a-z0-9_.-]*$"));
    return !id.isEmpty() && rule.match(id).hasMatch();
}

QString newUserReferenceProfileId()
{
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
        seen.insert(target.propertyId);
        if (target.hasAnyBound())
            ++result.definedCount;
    }
    result.missingCount = result.totalCount - result.definedCount;
    if (result.totalCount > 0)
        result.ratio01 = double(result.definedCount) / double(result.totalCount);
    return result;
}

QString referenceProfileOriginName(ReferenceProfileOrigin origin)
{
    return nameOf(origin, kOriginNames, "BuiltIn");
}

ReferenceProfileOrigin parseReferenceProfileOrigin(const QString &text)
{
    if (text == QLatin1String("UserCreated"))
        return ReferenceProfileOrigin::UserCreated;
    if (text == QLatin1String("Imported"))
        return ReferenceProfileOrigin::Imported;
    return ReferenceProfileOrigin::BuiltIn;
}

QString referenceComparisonModeName(ReferenceComparisonMode mode)
{
    return nameOf(mode, kModeNames, "range");
}

ReferenceComparisonMode parseReferenceComparisonMode(const QString &text)
{
    const QString key = text.trimmed().toLower();
    if (key == QLatin1String("prefer_higher"))
        return ReferenceComparisonMode::PreferHigher;
    if (key == QLatin1String("prefer_lower"))
        return ReferenceComparisonMode::PreferLower;
    if (key == QLatin1String("prefer_near"))
        return ReferenceComparisonMode::PreferNear;
    return ReferenceComparisonMode::Range;
}

QString referenceTargetImportanceName(ReferenceTargetImportance importance)
{
    return nameOf(importance, kImportanceNames, "medium");
}

ReferenceTargetImportance parseReferenceTargetImportance(const QString &text)
{
    const QString key = text.trimmed().toLower();
    if (key == QLatin1String("low"))
        return ReferenceTargetImportance::Low;
    if (key == QLatin1String("high"))
        return ReferenceTargetImportance::High;
    if (key == QLatin1String("critical"))
        return ReferenceTargetImportance::Critical;
    return ReferenceTargetImportance::Medium;
}

QString referenceTargetStatusName(ReferenceTargetStatus status)
{
    return nameOf(status, kStatusNames, "missing_data");
}

QString provenanceSourceTypeName(ReferenceProvenanceSourceType type)
{
    return nameOf(type, kProvenanceNames, "BuiltIn");
}

ReferenceProvenanceSourceType parseProvenanceSourceType(const QString &text)
{
    for (std::size_t i = 1; i < kProvenanceNames.size(); ++i) {
        if (text == QLatin1String(kProvenanceNames[i]))
            return ReferenceProvenanceSourceType(int(i));
    }
    return ReferenceProvenanceSourceType::BuiltIn;
}

bool referenceProfileDiagSwitchValueIsOn(const QByteArray &value)
{
    bool ok = false;
    // Base 0: decimal, "0x" hexadecimal and leading-zero octal, as the C library reads them.
    const long long number = value.trimmed().toLongLong(&ok, 0);
    return ok && number != 0;
}

void referenceProfileDiag(const QString &reason, const QString &detail)
{
    if (!diagSwitchOn())
        return;
    qCInfo(lcReferenceProfile).noquote().nospace()
        << "[QVN_REFERENCE_PROFILE_DIAG] " << reason << ' ' << detail;
}
