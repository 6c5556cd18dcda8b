/*
 * Turns a limiting-amino result and a free-amino signal into the finished, translated strings of
 * the two cards. buildInsightsAminoCards drives it: a valid result with at least one limiting
 * group takes the full path, and anything else takes a fallback path that still fills the status,
 * basis, source and caveat texts but leaves the breakdown and the source tooltip empty. The full
 * path ends in fillBreakdown, which renames contributors for the display language and renders the
 * groups in a compact and a full form. The free-amino texts are then filled from their own input,
 * whichever path ran. The helpers keep no state between calls.
 */
#include "workbench/insights/amino/InsightsAminoCards.h"

#include "catalog/AminoSourceTexts.h"
#include "catalog/IngredientNameLocalizer.h"
#include "analysis/amino/AminoLimitingModel.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

namespace {

// Gives the free functions a tr() bound to the context "InsightsAminoCards". The context written
// in QT_TRANSLATE_NOOP and in the direct QCoreApplication::translate call must stay the same
// string, or those lookups fall back to the source text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InsightsAminoCards)
};

// Takes a fraction and returns the number without a percent sign, which the callers put in their
// own format: 0.834 gives "83". Nothing is clamped, so 1.2 gives "120".
QString percent(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 0);
}

// Joins the source counts that are above zero. With literature 2, estimated 1 and the rest 0 the
// result is "Sources: 2 literature, 1 approximate".
QString sourcesSummary(const AminoLimitingResult &amino)
{
    QStringList parts;
    // The table holds plain character pointers, so the formats are only marked for translation
    // here and looked up by Text::tr in the loop. The order of the entries is the order in the
    // shown text.
    const struct
    {
        int count;
        const char *format;
    } counts[] = {{amino.literature, QT_TRANSLATE_NOOP("InsightsAminoCards", "%1 literature")},
                  {amino.measured, QT_TRANSLATE_NOOP("InsightsAminoCards", "%1 measured")},
                  {amino.estimated, QT_TRANSLATE_NOOP("InsightsAminoCards", "%1 approximate")},
                  {amino.fallback, QT_TRANSLATE_NOOP("InsightsAminoCards", "%1 fallback")},
                  {amino.unknown, QT_TRANSLATE_NOOP("InsightsAminoCards", "%1 unknown")}};
    for (const auto &entry : counts) {
        if (entry.count > 0)
            parts.append(Text::tr(entry.format).arg(entry.count));
    }
    return parts.isEmpty() ? Text::tr("Sources: none identified")
                           : Text::tr("Sources: %1").arg(parts.join(QStringLiteral(", ")));
}

// Each warning is added with its own line break, and the final trim removes the last one. The trim
// also runs without warnings, so leading and trailing white space of the text is lost either way.
QString warningsSuffix(QString text, const QStringList &warnings)
{
    if (!warnings.isEmpty()) {
        text += QLatin1Char('\n');
        for (const QString &warning : warnings)
            text += Text::tr("⚠ %1\n").arg(warning);
    }
    return text.trimmed();
}

// The ratio is a fraction of the target: 0.82 reads "82% of target". The limited, compact and full
// forms all start from this line, so they agree on name and figure.
QString groupHeadline(const AminoGroupBreakdown &group)
{
    return Text::tr("%1 — %2% of target").arg(AminoLimitingModel::groupDisplayName(group.label), percent(group.ratio));
}

QString contributorShort(const AminoGroupContributor &contributor)
{
    // The two-argument arg() replaces both markers in one pass, so a name that itself contains
    // something like "%2" is not filled in by mistake. A share of 0.35 reads "35%", followed by
    // the estimate mark for hydrolysates.
    if (contributor.isHydrolysateEstimate)
        return QStringLiteral("%1 %2%").arg(contributor.displayName, percent(contributor.groupShare)) + Text::tr(" (est.)");
    return contributor.displayName + QLatin1Char(' ') + percent(contributor.groupShare) + QLatin1Char('%');
}

QString contributorsLine(const AminoGroupBreakdown &group)
{
    QStringList names;
    for (const AminoGroupContributor &contributor : group.contributors)
        names.append(contributorShort(contributor));
    return Text::tr("Main contributors: %1").arg(names.join(QStringLiteral(", ")));
}

// The richer compact form: headline, contributors on one line, diluters by name only, then support
// classes. Empty lists add no line of their own.
QString groupSummary(const AminoGroupBreakdown &group)
{
    QStringList lines = {groupHeadline(group)};
    if (!group.contributors.isEmpty())
        lines.append(contributorsLine(group));
    if (!group.diluters.isEmpty()) {
        QStringList names;
        for (const AminoGroupContributor &line : group.diluters)
            names.append(line.displayName);
        lines.append(Text::tr("Ingredients lowering this balance: %1").arg(names.join(QStringLiteral(", "))));
    } else if (!group.contributors.isEmpty()) {
        // Said only when contributors are known. With contributors and diluters both empty, the
        // summary makes no statement about ingredients.
        lines.append(Text::tr("No major lower-density ingredients detected."));
    }
    if (!group.goodSources.isEmpty())
        lines.append(Text::tr("Support classes: %1").arg(group.goodSources.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n'));
}

// The long form gives each contributor and diluter a line of its own with its share, so it grows
// with the recipe, while groupSummary packs the same lists into single lines.
QString groupFull(const AminoGroupBreakdown &group)
{
    QStringList lines = {groupHeadline(group)};
    if (!group.contributors.isEmpty()) {
        lines.append(Text::tr("Main contributors:"));
        for (const AminoGroupContributor &contributor : group.contributors) {
            QString line = QStringLiteral("• %1 — %2%").arg(contributor.displayName, percent(contributor.groupShare));
            if (contributor.isHydrolysateEstimate)
                line += Text::tr(", hydrolysate estimate");
            // The kind is shown only inside the parentheses opened for the source, so a
            // contributor with a kind but no source text shows neither. A complete line has the
            // form "• name — 35%, hydrolysate estimate (source, kind)".
            if (!contributor.sourceText.isEmpty()) {
                line += QStringLiteral(" (%1").arg(contributor.sourceText);
                if (!contributor.kindLabel.isEmpty())
                    line += QStringLiteral(", %1").arg(contributor.kindLabel);
                line += QLatin1Char(')');
            }
            lines.append(line);
        }
    }
    if (!group.diluters.isEmpty()) {
        lines.append(Text::tr("Ingredients lowering this balance:"));
        for (const AminoGroupContributor &line : group.diluters)
            lines.append(QStringLiteral("• %1 (%2%)").arg(line.displayName, percent(line.groupShare)));
        lines.append(Text::tr("These lines add protein mass with lower amino density for this group; they are not bad "
                              "ingredients."));
    }
    if (!group.goodSources.isEmpty())
        lines.append(Text::tr("Support classes: %1").arg(group.goodSources.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n'));
}

// Tests the same flag by which fillBreakdown cuts the groups down to their headlines, so the note
// explains the missing detail exactly when it is missing.
QString closingNote(const AminoLimitingResult &amino)
{
    return amino.breakdownLimited
               ? Text::tr("Ingredient-level breakdown is limited because amino profile coverage or confidence is low.")
               : Text::tr("This is recipe-level balance. An ingredient listed here is not bad; it may simply be lower "
                          "in this amino group compared with the target balance.");
}

// The analysis names contributors as the catalog row does; the card shows them in the
// request's language, keeping a name the user gave.
QList<AminoGroupBreakdown> namedGroups(QList<AminoGroupBreakdown> groups, const DisplayLanguage &language)
{
    // The list was passed by value, so the new names are written to this copy and the caller's
    // analysis result keeps its own. Changing the parameter to a reference would alter the result
    // that other texts are built from.
    for (AminoGroupBreakdown &group : groups) {
        // Pointers to the two lists let one loop rename contributors and diluters in place;
        // listing the lists themselves would rename temporary copies.
        for (QList<AminoGroupContributor> *list : {&group.contributors, &group.diluters}) {
            for (AminoGroupContributor &contributor : *list)
                contributor.displayName = IngredientNameLocalizer::displayNameForMode(
                    contributor.ingredientId, contributor.displayName, IngredientNameMode::Automatic, language);
        }
    }
    return groups;
}

void fillBreakdown(InsightsAminoCards &cards, const AminoLimitingResult &amino, const DisplayLanguage &language)
{
    // Leaves the function before any field is set, so both breakdown texts and the collapsed hint
    // stay empty together.
    if (amino.groupBreakdown.isEmpty())
        return;
    const QList<AminoGroupBreakdown> groups = namedGroups(amino.groupBreakdown, language);
    QStringList compact;
    QStringList full;
    for (int i = 0; i < groups.size(); ++i) {
        const AminoGroupBreakdown &group = groups.at(i);
        // With limited data both forms carry the headline only, and closingNote gives the reason
        // below.
        if (amino.breakdownLimited) {
            compact.append(groupHeadline(group));
            full.append(groupHeadline(group));
            continue;
        }
        // Only the first group gets the summary with diluters and support classes. Later groups
        // show their headline and, when there are any, their contributors, which keeps the compact
        // text short.
        compact.append(i == 0 ? groupSummary(group)
                              : (group.contributors.isEmpty()
                                     ? groupHeadline(group)
                                     : groupHeadline(group) + QLatin1Char('\n') + contributorsLine(group)));
        full.append(groupFull(group));
    }
    // Groups follow each other on the next line in the compact form and after a blank line in the
    // full form. The closing note comes once at the end of each, not once per group.
    cards.breakdownCompact = compact.join(QLatin1Char('\n'));
    cards.breakdownCompact += (cards.breakdownCompact.isEmpty() ? QString() : QStringLiteral("\n")) + closingNote(amino);
    cards.breakdownFull = full.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + closingNote(amino);
    cards.collapsedHint = amino.breakdownLimited ? Text::tr("Expand for a short note on limited amino profile coverage.")
                                                 : Text::tr("Expand for a compact breakdown. Hover for full contributor details.");
}

} // namespace

QString aminoTierLabel(const QString &tierKey)
{
    // The keys are compared exactly and with case, so "measured" or an empty key ends at
    // "Unknown".
    if (tierKey == QLatin1String("Measured"))
        return Text::tr("Measured catalog data");
    if (tierKey == QLatin1String("Literature"))
        return Text::tr("Literature estimate");
    if (tierKey == QLatin1String("Estimated"))
        return Text::tr("Approximate profile");
    if (tierKey == QLatin1String("BucketFallback"))
        return Text::tr("Ingredient-class fallback");
    return Text::tr("Unknown");
}

QStringList referenceShortNames(const QStringList &references)
{
    QStringList names;
    for (const QString &reference : references) {
        // Only the first colon is looked at. "Feed tables: part 2" becomes "Feed tables"; without
        // a colon, or with one at index 0, the whole reference is kept, because cutting at index 0
        // would leave nothing.
        const int colon = reference.indexOf(QLatin1Char(':'));
        const QString name = (colon > 0 ? reference.left(colon) : reference).trimmed();
        // Blank references are dropped, so the result can be shorter than the input. Duplicates
        // are kept.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString aminoDetailsToggleText(bool checked)
{
    // The arrow stays outside the translated string, so one translation serves both the open and
    // the closed state.
    return (checked ? QStringLiteral("\u25BC ") : QStringLiteral("\u25B6 "))
           + QCoreApplication::translate("InsightsAminoCards", "Why these amino groups are limiting");
}

InsightsAminoCards buildInsightsAminoCards(const AminoLimitingResult &amino, const FreeAminoSignalResult &freeAmino,
                                           const DisplayLanguage &language)
{
    InsightsAminoCards cards;
    // Both conditions are needed: a valid result that names no limiting group has nothing to rank
    // and takes the fallback texts.
    if (amino.valid && !amino.limitingGroups.isEmpty()) {
        QStringList top;
        for (int i = 0; i < amino.limitingGroups.size(); ++i) {
            const LimitingAminoGroup &group = amino.limitingGroups.at(i);
            // The first arg() fills the rank, counted from 1, and the second call fills the two
            // remaining markers. The groups keep the order of the result; nothing is sorted here.
            top.append(QStringLiteral("%1. %2 — %3").arg(i + 1).arg(AminoLimitingModel::groupDisplayName(group.name), group.severity));
        }
        cards.topText = top.join(QLatin1Char('\n'));
        // One of the three signs is enough to treat the estimate as known. The 1e-9 limits treat a
        // tiny rounding remainder as zero. When none holds, the statuses below receive no value
        // instead of a 0, so missing data is not presented as a measured zero.
        const bool known = amino.coverage > 1e-9 || amino.avgConfidence > 1e-9 || !amino.confidenceLabel.isEmpty();
        cards.confidenceStatus = MetricStatus::evaluateDataConfidence(
            int(MetricId::AminoConfidence), known ? std::optional<double>(amino.avgConfidence) : std::nullopt, known);
        // This status is used for its text alone, while the confidence status is also kept in the
        // cards for colouring.
        const MetricStatus coverageStatus =
            MetricStatus::evaluateAminoCoverage(known ? std::optional<double>(amino.coverage) : std::nullopt, known);
        // A label supplied by the analysis takes precedence over the one derived from the tier
        // key. It feeds the source note and the tooltip; the "Dominant basis" in the quality text
        // is always derived from the key.
        const QString tier = amino.sourceLabel.isEmpty() ? aminoTierLabel(amino.dominantSource) : amino.sourceLabel;
        cards.qualityText = Text::tr("Amino estimate confidence: %1\nAmino data coverage: %2%\nDominant basis: %3")
                                .arg(amino.confidenceLabel, percent(amino.coverage), aminoTierLabel(amino.dominantSource))
                            + QLatin1Char('\n')
                            + Text::tr("Amino estimate confidence is not recipe Data Confidence and not metric confidence.")
                            + QLatin1Char('\n')
                            + Text::tr("Data confidence status: %1").arg(MetricStatus::statusText(cards.confidenceStatus))
                            + QLatin1Char('\n')
                            + Text::tr("Coverage status: %1").arg(MetricStatus::statusText(coverageStatus));
        // Fallback and unknown profiles do not count as known. With measured 2, literature 3,
        // estimated 1 and 8 protein ingredients the line below reads "6 / 8".
        const int knownCount = amino.measured + amino.literature + amino.estimated;
        cards.basisNote = Text::tr("Data basis: %1\nCoverage: %2%\nConfidence: %3")
                              .arg(amino.methodText.isEmpty() ? Text::tr("insufficient amino data") : amino.methodText,
                                   percent(amino.coverage), amino.confidenceLabel);
        // Without protein ingredients the line is left out, as a ratio to zero would say nothing.
        if (amino.proteinIngredients > 0)
            cards.basisNote += QLatin1Char('\n')
                               + Text::tr("Ingredients with known amino profiles: %1 / %2")
                                     .arg(knownCount)
                                     .arg(amino.proteinIngredients);
        QString shortRefs;
        QString fullRefs;
        // Three cases: a list of sources gives short names for the note and the full references
        // for the tooltip; a lone primary reference serves as both; with neither, the note says so
        // and fullRefs stays empty, which later suppresses the tooltip.
        if (!amino.sourceList.isEmpty()) {
            shortRefs = referenceShortNames(amino.sourceList).join(QStringLiteral(", "));
            fullRefs = amino.sourceList.join(QLatin1Char('\n'));
        } else if (amino.primarySourceReference.isEmpty()) {
            shortRefs = Text::tr("not specified for this profile set");
        } else {
            // A lone reference is shown whole in the note, not cut at its colon as list entries
            // are. Its explanatory note goes to the tooltip only.
            shortRefs = fullRefs = amino.primarySourceReference;
            if (!amino.primarySourceNote.isEmpty())
                fullRefs += QLatin1Char('\n') + AminoSourceTexts::shown(amino.primarySourceNote);
        }
        QStringList source = {Text::tr("Data source:"), Text::tr("Dominant tier: %1").arg(tier),
                              Text::tr("References: %1").arg(shortRefs)};
        // Kinds with a count of zero are left out, and the whole line is dropped when both are
        // zero. Counts of 3 and 1 read "3 intact protein, 1 hydrolysate estimate".
        QStringList kinds;
        if (amino.intactProteins > 0)
            kinds.append(Text::tr("%1 intact protein").arg(amino.intactProteins));
        if (amino.hydrolysateEstimates > 0)
            kinds.append(Text::tr("%1 hydrolysate estimate").arg(amino.hydrolysateEstimates));
        if (!kinds.isEmpty())
            source.append(Text::tr("Profile kind: %1").arg(kinds.join(QStringLiteral(", "))));
        cards.sourceNote = source.join(QLatin1Char('\n'));
        cards.sourceToolTip = fullRefs.isEmpty() ? QString() : Text::tr("Full source references:\n%1").arg(fullRefs);
        // Lines of the quality tooltip. The optional parts are appended in display order, so
        // moving a block moves its text.
        QStringList transparency = {Text::tr("Amino data source transparency"), Text::tr("Dominant tier: %1").arg(tier),
                                    Text::tr("Confidence reflects catalog source quality and profile kind."),
                                    Text::tr("Coverage: %1%").arg(percent(amino.coverage))};
        if (!amino.primarySourceReference.isEmpty())
            transparency.append(Text::tr("Primary reference: %1").arg(amino.primarySourceReference));
        if (!amino.primarySourceNote.isEmpty())
            transparency.append(Text::tr("Note: %1").arg(AminoSourceTexts::shown(amino.primarySourceNote)));
        if (!amino.sourceList.isEmpty()) {
            transparency.append(Text::tr("Contributors:"));
            for (const QString &reference : amino.sourceList)
                transparency.append(QStringLiteral("• %1").arg(reference));
        }
        // Added even without references. Unlike the known-profile count, this summary includes
        // fallback and unknown profiles.
        transparency.append(sourcesSummary(amino));
        if (amino.hydrolysateEstimates > 0)
            transparency.append(Text::tr("Hydrolysate profiles use reduced limiting-amino confidence; see Free Amino "
                                         "Attraction for leakage signal."));
        cards.qualityToolTip = transparency.join(QLatin1Char('\n'));
        QString caveats = Text::tr("Estimated amino-acid balance from available ingredient protein data. Not a "
                                   "laboratory analysis or complete amino profile.")
                          + QLatin1Char('\n')
                          + Text::tr("This card is informational and does not change the current Recipe Quality score.");
        // Both limits are inclusive and both must hold: confidence 0.55 with coverage 0.4 adds the
        // sentence, confidence 0.7 with coverage 0.39 does not.
        if (amino.avgConfidence >= 0.55 && amino.coverage >= 0.4)
            caveats += QLatin1Char('\n') + Text::tr("Confidence is based on available catalog amino profiles and "
                                                    "fallback classification.");
        if (amino.hydrolysateEstimates > 0)
            caveats += QLatin1Char('\n') + Text::tr("Some amino contribution comes from hydrolysate estimates with "
                                                    "reduced confidence; see Free Amino Attraction for "
                                                    "leakage-oriented signal.");
        // Warnings go on last, after the optional caveats, so they form one block at the end of
        // the note.
        cards.caveatsNote = warningsSuffix(caveats, amino.warnings);
        fillBreakdown(cards, amino, language);
    } else {
        cards.topText = Text::tr("Not enough protein/amino data to estimate limiting amino acids.");
        cards.confidenceStatus =
            MetricStatus::evaluateDataConfidence(int(MetricId::AminoConfidence), std::nullopt, true);
        const MetricStatus coverageStatus = MetricStatus::evaluateAminoCoverage(std::nullopt, false);
        cards.qualityText = Text::tr("Data confidence status: %1\nCoverage status: %2")
                                .arg(MetricStatus::statusText(cards.confidenceStatus),
                                     MetricStatus::statusText(coverageStatus));
        // There are no sources to describe on this path, so the tooltip explains the two statuses
        // instead.
        cards.qualityToolTip = cards.confidenceStatus.explanation + QLatin1Char('\n') + coverageStatus.explanation;
        cards.basisNote = Text::tr("Data basis: insufficient amino data\n%1").arg(coverageStatus.explanation);
        // Only the supplied label is used here; the tier key is not consulted, so a missing label
        // reads "Unknown".
        cards.sourceNote = QStringList{Text::tr("Data source:"),
                                       Text::tr("Dominant tier: %1")
                                           .arg(amino.sourceLabel.isEmpty() ? Text::tr("Unknown") : amino.sourceLabel),
                                       Text::tr("References: %1").arg(Text::tr("not specified for this profile set"))}
                               .join(QLatin1Char('\n'));
        // The warnings of the result are shown on this path too, so an unusable estimate can still
        // say what was wrong.
        cards.caveatsNote = warningsSuffix(
            Text::tr("Add ingredient protein data for better approximate estimates. Not a laboratory analysis.")
                + QLatin1Char('\n')
                + Text::tr("This card is informational and does not change the current Recipe Quality score."),
            amino.warnings);
    }

    // Free amino attraction: a signal of exactly 0.05 still counts as low.
    QStringList lines;
    // Both conditions are needed: a strong signal with detected unset still gets the short note,
    // and a signal of 0.06 with it set gets the full list, starting with "6%".
    if (freeAmino.detected && freeAmino.signal > 0.05) {
        lines << Text::tr("Intensity: %1").arg(freeAmino.intensityLabel.isEmpty() ? Text::tr("Low") : freeAmino.intensityLabel)
              << Text::tr("Signal: %1%").arg(percent(freeAmino.signal))
              << Text::tr("Hydrolysates: %1 g/kg (%2 ingredients)")
                     .arg(displayNumber(freeAmino.hydrolysateGrams, 1))
                     .arg(freeAmino.hydrolysateCount);
        // Liquids are given in ml/kg and get a line only when present. The g/kg lines around it
        // are printed even when their amounts are zero.
        if (freeAmino.liquidHydrolysateCount > 0)
            lines << Text::tr("Liquid hydrolysates: %1 ml/kg (%2 ingredients)")
                         .arg(displayNumber(freeAmino.liquidHydrolysateMl, 1))
                         .arg(freeAmino.liquidHydrolysateCount);
        lines << Text::tr("Free amino compounds: %1 g/kg (%2 ingredients)")
                     .arg(displayNumber(freeAmino.freeAminoGrams, 1))
                     .arg(freeAmino.freeAminoCount)
              << Text::tr("Soluble peptides: %1 g/kg (%2 ingredients)")
                     .arg(displayNumber(freeAmino.solublePeptideGrams, 1))
                     .arg(freeAmino.solublePeptideCount);
        if (!freeAmino.topContributors.isEmpty()) {
            lines << Text::tr("Top contributors:");
            for (const QString &contributor : freeAmino.topContributors)
                lines << QStringLiteral("• %1").arg(contributor);
        }
    } else {
        // A note supplied with the signal takes precedence over the general sentence.
        lines << (freeAmino.note.isEmpty() ? Text::tr("Low free-amino / peptide signal detected.") : freeAmino.note);
    }
    cards.freeAminoBody = lines.join(QLatin1Char('\n'));
    cards.freeAminoNote = Text::tr("Estimated attraction/leakage signal from soluble proteins, hydrolysates, peptides, "
                                   "and free amino compounds.");
    // Compares translated text, so the match needs a label translated in the same context and
    // language as this lookup. It is tested whichever branch filled the body.
    if (freeAmino.intensityLabel == QCoreApplication::translate("AminoLimitingModel", "Very Strong"))
        cards.freeAminoNote += QLatin1Char('\n') + Text::tr("Very high soluble amino signal may increase leakage but "
                                                            "reduce persistence.");
    cards.freeAminoScoreNote =
        Text::tr("This is separate from complete protein quality and does not change Recipe Quality score.");
    return cards;
}
