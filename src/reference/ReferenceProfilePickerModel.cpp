/*
 * Builds the entries and preview text of a profile picker from a profile set, without changing the
 * set or keeping state between calls. The category and search filter is one predicate, applied to
 * the suggested section and the full section alike, so a profile that is hidden in one is hidden
 * in the other. Profile texts go through one translation helper before they are shown or searched,
 * so a search matches what the user reads. The preview is rich text in which variable parts are
 * escaped before they meet the markup.
 */
#include "reference/ReferenceProfilePickerModel.h"

#include "reference/ReferenceProfileSet.h"

#include <QSet>

#include <algorithm>

namespace {

// Gives the free functions below a tr() with its own context for the fixed labels; the profile
// texts use the separate context "ReferenceProfile".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfilePickerModel)
};

// Six significant digits without trailing zeros: 0.5 gives "0.5", 12.345678 gives "12.3457" and
// 1234567 gives "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

ReferenceProfilePickerEntry profileEntry(const ReferenceProfile &profile, const QString &currentProfileId)
{
    ReferenceProfilePickerEntry entry;
    entry.profileId = profile.profileId;
    entry.text = referenceProfileTranslatedText(profile.displayName);
    // The mark is part of the display text only, so code that needs the profile must read
    // profileId and not parse text.
    if (profile.profileId == currentProfileId)
        entry.text += Text::tr(" (selected)");
    return entry;
}

ReferenceProfilePickerEntry headerEntry(const QString &text)
{
    ReferenceProfilePickerEntry entry;
    entry.header = true;
    entry.text = text;
    return entry;
}

} // namespace

QString referenceProfileTranslatedText(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    // The UTF-8 buffer is a temporary that lives until the end of this statement, so its pointer
    // must not be kept. translate() hands back the source text when it finds no translation; the
    // check below also covers an empty translation.
    const QString text = QCoreApplication::translate("ReferenceProfile", stored.toUtf8().constData());
    return text.isEmpty() ? stored : text;
}

QStringList referenceProfilePickerCategories(const ReferenceProfileSet &profiles)
{
    // The set answers whether a category was seen, while the list holds the result. Comparison is
    // exact, so "Carp" and "carp" are two categories.
    QSet<QString> seen;
    QStringList categories;
    for (const ReferenceProfile &profile : profiles.profiles) {
        if (!seen.contains(profile.profileCategory)) {
            seen.insert(profile.profileCategory);
            categories << profile.profileCategory;
        }
    }
    std::sort(categories.begin(), categories.end(), [](const QString &a, const QString &b) {
        // Names that differ only in case compare equal when folded. The exact comparison then
        // decides, which keeps the order fixed: "Carp" comes before "carp".
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return categories;
}

bool referenceProfileMatchesPickerFilter(const ReferenceProfile &profile, const QString &category,
                                         const QString &search)
{
    if (!category.isEmpty() && profile.profileCategory != category)
        return false;
    const QString needle = search.trimmed().toLower();
    // A search of blanks only is the same as no search, so the category alone decides.
    if (needle.isEmpty())
        return true;
    // The needle is one substring that must lie within a single field; its words are not looked
    // for separately.
    return referenceProfileTranslatedText(profile.displayName).toLower().contains(needle)
           || referenceProfileTranslatedText(profile.description).toLower().contains(needle)
           || profile.profileId.toLower().contains(needle);
}

QList<ReferenceProfilePickerEntry> buildReferenceProfilePickerEntries(
    const ReferenceProfileSet &profiles, const QList<ReferenceProfileSuggestion> &suggestions,
    const QString &currentProfileId, const QString &category, const QString &search)
{
    QList<ReferenceProfilePickerEntry> entries;
    // Ids already listed as suggestions. With profiles a, b, c and suggestions c, x, c, the result
    // is the first header, c, the second header, a, b: x is not in the set and the second c is a
    // repeat.
    QSet<QString> shown;
    if (!suggestions.isEmpty()) {
        entries << headerEntry(Text::tr("Suggested profiles"));
        for (const ReferenceProfileSuggestion &suggestion : suggestions) {
            const ReferenceProfile *profile = profiles.findProfile(suggestion.profileId);
            if (!profile || shown.contains(profile->profileId)
                || !referenceProfileMatchesPickerFilter(*profile, category, search))
                continue;
            // Recorded only after the filter has passed. A suggestion that was filtered out is not
            // in the set, but the same filter rejects it again in the loop below.
            shown.insert(profile->profileId);
            entries << profileEntry(*profile, currentProfileId);
        }
    }
    entries << headerEntry(Text::tr("All profiles"));
    for (const ReferenceProfile &profile : profiles.profiles) {
        if (shown.contains(profile.profileId) || !referenceProfileMatchesPickerFilter(profile, category, search))
            continue;
        entries << profileEntry(profile, currentProfileId);
    }
    return entries;
}

QString referenceProfilePickerPreview(const ReferenceProfile &profile)
{
    // Escaping is applied to the finished text, after its placeholders are filled, so "<" or "&"
    // in a profile value shows as a character. The markup literals stay outside it.
    const auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(esc(referenceProfileTranslatedText(profile.displayName)))
          << esc(referenceProfileTranslatedText(profile.description))
          << esc(Text::tr("Category: %1").arg(profile.profileCategory))
          << esc(Text::tr("Version %1 · %2")
                     .arg(profile.version)
                     .arg(profile.source.isEmpty() ? Text::tr("Built-in") : profile.source))
          << QStringLiteral("<br/><b>%1</b>").arg(esc(Text::tr("Key target properties")));
    // The explicit int is needed because size() may return a wider type than the constant. Twelve
    // targets give 8 lines, three give 3.
    const int count = std::min<int>(kReferencePickerPreviewTargets, profile.targetProperties.size());
    for (int i = 0; i < count; ++i) {
        const ReferenceTargetProperty &target = profile.targetProperties.at(i);
        QString value;
        // A full range wins over the preferred value: 30, 40 and preferred 35 show "30 – 40". The
        // tests ask whether a value is present, so a bound of 0 counts.
        if (target.min && target.max)
            value = QStringLiteral("%1 – %2").arg(number(*target.min), number(*target.max));
        else if (target.preferred)
            value = number(*target.preferred);
        lines << QStringLiteral("• %1: %2").arg(esc(target.propertyId), esc(value));
    }
    // The leading break adds to the one from the join below, which leaves an empty line before
    // this note.
    lines << QStringLiteral("<br/><i>%1</i>")
                 .arg(esc(Text::tr("This profile is a comparison target, not a recipe. QVN will not change your recipe "
                                   "automatically.")));
    return lines.join(QStringLiteral("<br/>"));
}
