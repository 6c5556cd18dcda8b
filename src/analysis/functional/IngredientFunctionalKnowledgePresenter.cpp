/*
 * Turns an ingredient's technical JSON record into titled sections ready for display. The catalog
 * entry point checks that a record exists, picks the overlay for the language and hands both to
 * the layout step, which walks the record in display order. Each body text takes the same path:
 * the current translation or the English, then link tokens replaced, then bare ids replaced.
 * Comparisons also get a title naming the ingredients they mention, worked out from the raw
 * English. The overlay last used stays cached between calls, behind a mutex.
 */
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"

#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/IngredientNameLocalizer.h"
#include "platform/JsonFields.h"

#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

// Needs at least one underscore and no capitals: "soy_flour" matches, "flour" and "Soy_flour" do
// not. Group 1 is the whole id, which both users of the pattern rely on.
const QString kSnakeCaseId = QStringLiteral("\\b([a-z][a-z0-9]*(?:_[a-z0-9]+)+)\\b");

QString displayName(const QString &word, const DisplayLanguage &names)
{
    return IngredientNameLocalizer::displayNameForMode(word, word, IngredientNameMode::Localized, names);
}

// The trimmed summary is also the English text whose digest is compared with the overlay's, so
// trimming affects which translations count as current.
QString summaryOf(const QJsonObject &record, const char *member)
{
    return JsonFields::text(JsonFields::object(record, member), "summary").trimmed();
}

/**
 * The technical overlay of the language last shown. A compiled-in overlay is a few
 * megabytes of JSON and never changes while the program runs, so it is parsed once per
 * language instead of on every catalog selection; a failed load is kept as well.
 */
std::shared_ptr<const FunctionalKnowledgeOverlay> technicalOverlay(const QString &locale)
{
    static QMutex mutex;
    static QString cachedKey;
    static std::shared_ptr<const FunctionalKnowledgeOverlay> cached;
    // The resource root is part of the key, so a different root misses the cache too. The key
    // holds at least the separator and therefore never equals the initially empty `cachedKey`: the
    // first call fills `cached` before it is dereferenced.
    const QString key = FunctionalKnowledgeFiles::resourceRoot() + QLatin1Char('|') + locale;
    // Held through the load, so two callers wanting the same new language parse it once and the
    // second waits.
    QMutexLocker lock(&mutex);
    if (key != cachedKey) {
        auto fresh = std::make_shared<FunctionalKnowledgeOverlay>();
        // A failed load leaves the overlay not loaded: the texts stay English.
        (void)IngredientFunctionalKnowledgeStore::loadOverlayForLocale(*fresh, locale);
        // There is a single slot: going from one language to another and back loads three times. A
        // caller that still holds the replaced overlay keeps it alive through its own shared
        // pointer.
        cached = std::move(fresh);
        cachedKey = key;
    }
    return cached->loaded ? cached : nullptr;
}

} // namespace

IngredientKnowledgePresentation IngredientFunctionalKnowledgePresenter::presentForCatalog(const QString &ingredientId,
                                                                                         const DisplayLanguage &language)
{
    IngredientFunctionalKnowledge &access = IngredientFunctionalKnowledge::instance();
    if (!access.isAvailable() || !access.hasTechnicalKnowledge(ingredientId))
        return {};
    IngredientFunctionalKnowledgeStore &store = IngredientFunctionalKnowledgeStore::instance();
    if (!store.ensureLoaded() || !store.contains(ingredientId))
        return {};

    TechnicalPresentationContext context;
    context.ingredientId = ingredientId;
    context.locale = IngredientNameLocalizer::namesLanguage(language);
    context.names = language;
    // Owns the overlay for the length of this call: `context.overlay` is a bare pointer, so this
    // must outlive `present`. It stays null for English, for an unsupported locale and after a
    // failed load, and the texts are then English.
    std::shared_ptr<const FunctionalKnowledgeOverlay> overlay;
    if (context.locale != QLatin1String("en") && IngredientFunctionalKnowledgeStore::isSupportedLocale(context.locale))
        overlay = technicalOverlay(context.locale);
    context.overlay = overlay.get();
    return present(store, context);
}

// Translations are looked up by the paths built here, so these must equal the overlay's unit paths
// exactly; a changed path makes its text fall back to English without any error.
IngredientKnowledgePresentation IngredientFunctionalKnowledgePresenter::present(
    const IngredientFunctionalKnowledgeStore &store, const TechnicalPresentationContext &context)
{
    IngredientKnowledgePresentation p;
    p.ingredientId = context.ingredientId;
    if (context.ingredientId.isEmpty() || !store.contains(context.ingredientId))
        return p;
    const QJsonObject record = store.record(context.ingredientId);
    auto text = [&context](const QString &path, const QString &english) {
        return localizedRenderedText(context, path, english);
    };

    p.addParagraphSection(tr("Short definition"),
                          text(QStringLiteral("identity.shortDefinition"),
                               JsonFields::text(JsonFields::object(record, "identity"), "shortDefinition")));

    QStringList functions;
    const QJsonArray primary = JsonFields::array(record, "primaryFunctions");
    // The index in the path is the position in the source array, not in the shown list. For ["a",
    // "", "c"] the middle entry is dropped, yet "c" is still looked up as primaryFunctions[2].
    for (qsizetype i = 0; i < primary.size(); ++i) {
        const QString t = text(QStringLiteral("primaryFunctions[%1]").arg(i), primary.at(i).toString());
        if (!t.isEmpty())
            functions << t;
    }
    p.addListSection(tr("Primary Functions"), functions);

    QStringList mechanisms;
    const QJsonArray mechanismArray = JsonFields::array(record, "mechanisms");
    for (qsizetype i = 0; i < mechanismArray.size(); ++i) {
        const QString t = text(QStringLiteral("mechanisms[%1].summary").arg(i),
                               JsonFields::text(mechanismArray.at(i).toObject(), "summary"));
        if (!t.isEmpty())
            mechanisms << t;
    }
    p.addListSection(tr("How It Works"), mechanisms);

    p.addParagraphSection(tr("Practical Use"), text(QStringLiteral("practicalUses.summary"), summaryOf(record, "practicalUses")));
    p.addParagraphSection(tr("Dough Effects"), text(QStringLiteral("doughEffects.summary"), summaryOf(record, "doughEffects")));
    p.addParagraphSection(tr("During Cooking"), text(QStringLiteral("cookingEffects.summary"), summaryOf(record, "cookingEffects")));
    p.addParagraphSection(tr("Finished Bait"),
                          text(QStringLiteral("finishedBaitEffects.summary"), summaryOf(record, "finishedBaitEffects")));

    QStringList limitations;
    // Two shapes are read: an object with one summary, or an array of strings with one path per
    // index. A missing member or another type leaves the list empty.
    const QJsonValue limitationValue = record.value(QStringLiteral("limitations"));
    if (limitationValue.isObject()) {
        const QString t = text(QStringLiteral("limitations.summary"), summaryOf(record, "limitations"));
        if (!t.isEmpty())
            limitations << t;
    } else if (limitationValue.isArray()) {
        const QJsonArray array = limitationValue.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString t = text(QStringLiteral("limitations[%1]").arg(i), array.at(i).toString());
            if (!t.isEmpty())
                limitations << t;
        }
    }
    p.addListSection(tr("Limitations"), limitations);

    const QJsonArray comparisons = JsonFields::array(record, "comparisons");
    for (qsizetype i = 0; i < comparisons.size(); ++i) {
        const QJsonObject comparison = comparisons.at(i).toObject();
        const QString summary = JsonFields::text(comparison, "summary");
        const QString note = JsonFields::text(comparison, "note");
        QString body = text(QStringLiteral("comparisons[%1].summary").arg(i), summary);
        const QString renderedNote = text(QStringLiteral("comparisons[%1].note").arg(i), note);
        // Summary and note share one paragraph, with a line break between them only when both have
        // text. A comparison with neither is skipped before a title is worked out.
        if (!renderedNote.isEmpty()) {
            if (!body.isEmpty())
                body += QLatin1Char('\n');
            body += renderedNote;
        }
        if (body.trimmed().isEmpty())
            continue;
        // The names are sought in the English source and not in `body`, where rendering has
        // already turned ids into display names that the id pattern no longer finds.
        const QStringList names = relatedIngredientNames(comparison, context.ingredientId,
                                                         summary + QLatin1Char(' ') + note, context.names);
        const QString title = names.isEmpty() ? tr("Comparison")
                                              : tr("Compared with %1").arg(names.join(QStringLiteral(", ")));
        p.addParagraphSection(title, body);
    }

    p.hasContent = !p.sections.isEmpty();
    return p;
}

// Expects the English text unrendered, because the overlay lookup compares its digest. An empty
// English text gives an empty result even if the overlay has a translation for the path.
QString IngredientFunctionalKnowledgePresenter::localizedRenderedText(const TechnicalPresentationContext &context,
                                                                     const QString &path, const QString &englishText)
{
    if (englishText.isEmpty())
        return {};
    QString text = englishText;
    if (context.locale != QLatin1String("en") && context.overlay && context.overlay->loaded
        && IngredientFunctionalKnowledgeStore::isSupportedLocale(context.locale)) {
        text = IngredientFunctionalKnowledgeStore::localizedText(*context.overlay, context.ingredientId, path,
                                                                 englishText).text;
    }
    // Link tokens must go first. Rendering ids first would turn "{{ingredient:soy_flour}}" into a
    // token around a display name; with a space in it, the ingredient pattern would not match and
    // the whole token would be removed.
    return renderIngredientIds(renderLinkTokens(text, context.names), context.names);
}

QString IngredientFunctionalKnowledgePresenter::renderLinkTokens(const QString &text, const DisplayLanguage &names)
{
    static const QRegularExpression ingredientToken(QStringLiteral("\\{\\{ingredient:([a-zA-Z0-9_]+)\\}\\}"));
    static const QRegularExpression anyToken(QStringLiteral("\\{\\{[^}]+\\}\\}"));
    QString out = text;
    // Matches come from the unchanged `text` while `out` is edited, so replacements cannot shift
    // them. One replacement covers each occurrence of the token; a repeat then finds nothing left
    // to replace.
    for (auto it = ingredientToken.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out.replace(match.captured(0), displayName(match.captured(1), names));
    }
    // Has to follow the loop, as this pattern also matches ingredient tokens and would delete them
    // before they got their names. What goes here are other kinds, such as "{{recipe:x}}".
    out.remove(anyToken);
    return out.trimmed();
}

QString IngredientFunctionalKnowledgePresenter::renderIngredientIds(const QString &text, const DisplayLanguage &names)
{
    static const QRegularExpression snakeCase(kSnakeCaseId);
    QString out;
    qsizetype copied = 0;
    // `copied` is the end of the input already written. In "mix soy_flour in" the match spans 4 to
    // 13: "mix " is copied, the name is added, and " in" follows from 13 after the loop.
    for (auto it = snakeCase.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        const QString name = displayName(match.captured(1), names);
        out += name.isEmpty() ? match.captured(0) : name;
        copied = match.capturedEnd(0);
    }
    out += QStringView(text).mid(copied);
    return out;
}

QStringList IngredientFunctionalKnowledgePresenter::relatedIngredientNames(const QJsonObject &comparison,
                                                                         const QString &ingredientId,
                                                                         const QString &text,
                                                                         const DisplayLanguage &language)
{
    static const QRegularExpression snakeCase(kSnakeCaseId);
    QStringList names;
    QSet<QString> accepted;
    auto offer = [&](const QString &candidate) {
        const QString id = candidate.trimmed();
        if (id.isEmpty() || id == ingredientId || accepted.contains(id))
            return;
        const QString name = displayName(id, language);
        // An unchanged id counts as having no name, which keeps raw ids out of the section title.
        if (name.isEmpty() || name == id)
            return;
        // Without an underscore a candidate could be an ordinary word, so it must be a known id.
        // One with an underscore passes on its form, provided it has a display name.
        if (!isKnownIngredientId(id) && !id.contains(QLatin1Char('_')))
            return;
        accepted.insert(id);
        names << name;
    };

    offer(JsonFields::text(comparison, "otherIngredientId"));
    for (const QJsonValue &related : JsonFields::array(comparison, "relatedIds"))
        offer(related.toString());
    // The text is a fallback for when the explicit ids gave no name. The limit counts accepted
    // names, so refused ids do not use up the four places. Ids inside link tokens are found too,
    // since the colon and braces are word boundaries.
    if (names.isEmpty() && !text.isEmpty()) {
        for (auto it = snakeCase.globalMatch(text); it.hasNext() && names.size() < 4;)
            offer(it.next().captured(1));
    }
    return names;
}

bool IngredientFunctionalKnowledgePresenter::isKnownIngredientId(const QString &ingredientId)
{
    if (ingredientId.isEmpty())
        return false;
    IngredientFunctionalKnowledge::instance().isAvailable();
    // Both checks run whatever the availability call answered, so a deferred id is known even when
    // the store has no record for it.
    return IngredientFunctionalKnowledgeStore::instance().contains(ingredientId)
        || IngredientFunctionalKnowledge::isDeferredIngredient(ingredientId);
}
