#pragma once

#include "catalog/BundledCatalogDefaults.h"
#include "core/Ingredient.h"
#include "core/OptionalNumber.h"

#include <QString>

/** Why a difference between a saved row and its built-in default is not a user edit. */
enum class CatalogDriftReason : int {
    None = 0,
    /** The saved row lacks a value that the built-in row has (older files wrote none). */
    OldMissingDefault = 1,
    /** The saved density is the built-in or the generated one. */
    GeneratedDensity = 3,
    /** The saved score is the one the start-up recognition generates. */
    GeneratedScoreDefault = 4,
    /** The saved category is the one the start-up recognition generates. */
    GeneratedCategory = 5,
};

/** "old_missing_default", "generated_density_ignored", "generated_score_default_ignored", "generated_category_ignored"; empty for none. */
QString catalogDriftReasonName(CatalogDriftReason reason);

/** The difference of one field between a saved row and its built-in default. */
struct FieldDriftRecord
{
    /** Field name; empty when the field does not drift. */
    QString field;
    double saved = 0.0;
    double bundled = 0.0;
    /** saved − bundled. */
    double delta = 0.0;
    CatalogDriftReason reason = CatalogDriftReason::None;
    /** The difference is a value the user set. */
    bool genuineEdit = false;

    bool isEmpty() const { return field.isEmpty(); }
};

/** The differences of a whole row. */
struct CatalogDriftResult
{
    /** At least one field holds a value the user set. */
    bool genuineUserEdit = false;
    /** The first user edit, else empty. */
    FieldDriftRecord primary;
    /** The first ignored difference, else empty. */
    FieldDriftRecord firstIgnored;

    /** Takes one field's record into the result. */
    void add(const FieldDriftRecord &record);
};

/**
 * One 0-to-1 score. Equal to the built-in value (within 1e-6): no drift. Absent in
 * the saved row: an old missing default. Equal to the generated value: a generated
 * default. Any other value was set by the user and is a genuine edit.
 */
FieldDriftRecord classifyFieldDrift(const QString &field, const OptionalNumber &saved, double bundled,
                                    const GeneratedCatalogValues &generated, double generatedValue);

/**
 * Compares a saved row with its built-in default: nutrients, usage range, dry egg
 * powder, the six scores, binding, density, category, tab, unit, notes and
 * description. Only values that equal the built-in default, or that the start-up
 * recognition generates, or that older files left out, are not user edits.
 */
CatalogDriftResult catalogFieldDrift(const Ingredient &saved, const BundledCatalogDefault &bundled);
