#pragma once

#include <QHash>
#include <QString>

/** One translated text of an overlay and the digest of the English text it was made from. */
struct FunctionalKnowledgeOverlayUnit
{
    QString text;
    /** SHA-256 of the English source text, 64 lower-case hex digits as written in the file. */
    QString sourceSha256;
};

/**
 * A language overlay of the technical or the plain functional knowledge, loaded by
 * `IngredientFunctionalKnowledgeStore::loadOverlay` or its plain twin. A plain value:
 * each load resets it first, and a failed load leaves `loaded` false with the reason in
 * `error` (the metadata read before the failure stays).
 */
struct FunctionalKnowledgeOverlay
{
    bool loaded = false;
    QString error;
    QString locale;
    QString schema;
    QString sourceSchema;
    int schemaVersion = 0;
    /** Ingredient id → text path (or plain unit key) → unit. */
    QHash<QString, QHash<QString, FunctionalKnowledgeOverlayUnit>> units;

    /** Back to the state before any load. */
    void reset();

    /** Whether a loaded overlay holds a unit for the id and path (exact keys). */
    bool hasUnit(const QString &ingredientId, const QString &path) const;

    /** The unit, or one with empty texts when there is none or the overlay is not loaded. */
    FunctionalKnowledgeOverlayUnit unit(const QString &ingredientId, const QString &path) const;
};

/** Why an overlay lookup kept the English text, or that it did not. */
enum class FunctionalKnowledgeTextStatus {
    Translated,
    MissingUnit,
    EmptyTranslation,
    SourceChanged,
    MissingKey,
    InvalidTokens,
    OverlayNotLoaded,
};

/** The result of one overlay lookup: the text to show and why. */
struct FunctionalKnowledgeLocalizedText
{
    QString text;
    FunctionalKnowledgeTextStatus status = FunctionalKnowledgeTextStatus::OverlayNotLoaded;
    /** The English text was kept. */
    bool usedFallback = true;
};
