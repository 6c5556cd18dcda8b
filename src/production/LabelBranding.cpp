/*
 * Reads the label branding from a settings store, prepares edits to be stored again, and supplies
 * the logo bytes and a sample label. Stored values pass one check for type and length before use.
 * Loading starts from the defaults and replaces just what is usable, so the caller has a complete
 * branding even when a failure is returned. The values for editing keep the stored text as it is,
 * while loading trims it.
 */
#include "production/LabelBranding.h"

#include "core/DisplayDate.h"
#include "production/ProductionLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LabelBranding)
};

// A stored value the label can use: a text within the cap. A hand-edited store
// can hold a list ("a, b") or a typed variant under any key.
struct StoredText
{
    QString value;
    bool present = false;
    QString problem;
};

// Has three outcomes: an absent key leaves present false and no problem, a refused value leaves
// present false with a problem, and a usable one sets present. A stored empty text counts as
// present.
StoredText storedText(const QSettings &store, const QString &key)
{
    StoredText text;
    if (!store.contains(key))
        return text;
    const QVariant value = store.value(key);
    // Checked before toString(), which would turn a number into text and a list of several entries
    // into an empty string.
    if (value.metaType().id() != QMetaType::QString) {
        text.problem = Text::tr("\"%1\" is not a text").arg(key);
        return text;
    }
    const QString stored = value.toString();
    if (stored.size() > kLabelBrandingTextMaxChars) {
        text.problem = Text::tr("\"%1\" is longer than %2 characters").arg(key).arg(kLabelBrandingTextMaxChars);
        return text;
    }
    text.value = stored;
    text.present = true;
    return text;
}

} // namespace

OperationStatus loadLabelBranding(const QSettings &store, LabelBranding *branding)
{
    *branding = LabelBranding();
    // The defaults are already in place, so this early return still leaves a usable branding.
    if (store.status() != QSettings::NoError) {
        return OperationStatus::failure(QStringLiteral("branding_store_unreadable"),
                                        Text::tr("The settings store %1 could not be read; the label uses the default "
                                           "branding.")
                                            .arg(QDir::toNativeSeparators(store.fileName())));
    }
    QStringList problems;
    const StoredText name = storedText(store, LabelBrandingKeys::kName);
    const StoredText footer = storedText(store, LabelBrandingKeys::kFooter);
    const StoredText logo = storedText(store, LabelBrandingKeys::kLogoPath);
    // Problems are collected rather than returned at the first, so one bad value does not keep the
    // others from being applied and the message names them together.
    for (const StoredText *text : {&name, &footer, &logo}) {
        if (!text->problem.isEmpty())
            problems << text->problem;
    }
    // A blank text counts as not set and keeps the default.
    if (!name.value.trimmed().isEmpty())
        branding->name = name.value.trimmed();
    if (!footer.value.trimmed().isEmpty())
        branding->footer = footer.value.trimmed();
    branding->logoPath = logo.value.trimmed();
    // The second key is read just when the first gives no path, so a problem under it goes
    // unreported while the first is in use.
    if (branding->logoPath.isEmpty()) {
        const StoredText older = storedText(store, LabelBrandingKeys::kUserLogoPath);
        if (!older.problem.isEmpty())
            problems << older.problem;
        branding->logoPath = older.value.trimmed();
    }
    if (problems.isEmpty())
        return OperationStatus::success();
    return OperationStatus::failure(QStringLiteral("branding_value_refused"),
                                    Text::tr("Label branding: %1; the default is used instead.")
                                        .arg(problems.join(QStringLiteral("; "))));
}

// A failed read is logged and not passed on; the branding then holds defaults for what could not
// be used.
LabelBranding storedLabelBranding(const LabelBrandingStore &store)
{
    LabelBranding branding;
    const OperationStatus read = loadLabelBranding(QSettings(store.organization, store.application), &branding);
    if (!read)
        qCWarning(lcProduction) << "[LABEL_BRANDING]" << read.message;
    return branding;
}

// Tells an emptied text from an absent one: a stored empty name comes back empty, an absent or
// refused one as the default. The logo comes from its main key alone.
LabelBrandingEdit labelBrandingEditValues(const QSettings &store)
{
    const LabelBranding defaults;
    LabelBrandingEdit edit;
    if (store.status() != QSettings::NoError) {
        edit.name = defaults.name;
        edit.footer = defaults.footer;
        return edit;
    }
    const StoredText name = storedText(store, LabelBrandingKeys::kName);
    const StoredText footer = storedText(store, LabelBrandingKeys::kFooter);
    edit.name = name.present ? name.value : defaults.name;
    edit.footer = footer.present ? footer.value : defaults.footer;
    edit.logoPath = storedText(store, LabelBrandingKeys::kLogoPath).value;
    return edit;
}

QVariantMap labelBrandingChanges(const LabelBrandingEdit &edit)
{
    QVariantMap changes;
    // A null text would read back as an absent key; an emptied edit is stored as empty.
    changes.insert(LabelBrandingKeys::kName, edit.name.isNull() ? QStringLiteral("") : edit.name);
    changes.insert(LabelBrandingKeys::kFooter, edit.footer.isNull() ? QStringLiteral("") : edit.footer);
    // A blank path goes out as an invalid QVariant instead of an empty text, unlike name and
    // footer. Other paths are passed on untrimmed.
    changes.insert(LabelBrandingKeys::kLogoPath,
                   edit.logoPath.trimmed().isEmpty() ? QVariant() : QVariant(edit.logoPath));
    return changes;
}

LabelBranding previewBranding(const LabelBrandingEdit &edit)
{
    // The initialisation is positional: name, logo path, footer. Each is taken as typed, without
    // trimming or defaults.
    return LabelBranding{edit.name, edit.logoPath, edit.footer};
}

OperationStatus readBrandingLogo(const QString &path, QByteArray *bytes)
{
    // Cleared first, so a refusal by the checks below cannot leave the bytes of an earlier logo
    // behind.
    bytes->clear();
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return OperationStatus::failure(QStringLiteral("logo_not_set"), Text::tr("No logo file is chosen."));
    const QFileInfo info(trimmed);
    const QString shown = QDir::toNativeSeparators(trimmed);
    if (!info.exists())
        return OperationStatus::failure(QStringLiteral("logo_missing"), Text::tr("The logo file %1 does not exist.").arg(shown));
    // An existing folder gets past the check above and is refused here.
    if (!info.isFile())
        return OperationStatus::failure(QStringLiteral("logo_not_a_file"), Text::tr("%1 is not a file.").arg(shown));
    if (info.size() == 0)
        return OperationStatus::failure(QStringLiteral("logo_empty"), Text::tr("The logo file %1 is empty.").arg(shown));
    // The size is checked before any byte is read: a logo is outside input.
    return readFileWithinLimit(trimmed, kBrandingLogoMaxBytes, bytes);
}

BatchLabel sampleBatchLabel(const QDate &today)
{
    // Fixed values apart from the date. They agree with each other: 4.85 kg of 5.00 kg is a yield
    // of 97 %.
    BatchLabel label;
    label.batchId = QStringLiteral("QVN-PREV-0001");
    label.lotId = QStringLiteral("LOT-PREV-01");
    label.recipeTitle = QStringLiteral("Preview Recipe");
    label.productionDate = displayDate(today);
    label.batchKgText = QStringLiteral("5.00");
    label.finishedKgText = QStringLiteral("4.85");
    label.yieldText = QStringLiteral("97 %");
    label.dryingText = QStringLiteral("Air dried");
    label.incomplete = false;
    label.hasNutrition = true;
    label.proteinPct = 28.5;
    label.fatPct = 12.0;
    label.fiberPct = 4.5;
    label.moisturePct = 21.0;
    return label;
}
