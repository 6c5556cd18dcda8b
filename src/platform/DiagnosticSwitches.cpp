/*
 * Turns environment variables into logging rules and switch answers. `readEnvironment` takes a
 * snapshot of the table's variables, and the query functions answer from that snapshot through
 * `switchValue`, so a later change to the environment shows only after `applyDiagnosticSwitches`
 * runs again. That function also rebuilds the logging rules from the table and appends the extra
 * ones. Two mutexes guard the two pieces of shared state, the snapshot and the extra rules; where
 * both are held, the rules mutex is taken first.
 */
#include "DiagnosticSwitches.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <optional>

namespace {

// Guards `extraRules` and is held through a whole `applyDiagnosticSwitches`, so two threads cannot
// install their filter rules in mixed order. Not recursive.
QMutex &rulesMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &extraRules()
{
    static QString rules;
    return rules;
}

// The values of the table's variables that were set at the last reading.
using SwitchValues = QHash<QByteArray, QByteArray>;

// Guards the snapshot in `readValues`. It is not recursive, so it must not be held while calling
// anything that ends in `switchValue`.
QMutex &valuesMutex()
{
    static QMutex mutex;
    return mutex;
}

// An empty optional means the environment was not read yet; an empty hash means it was read and no
// switch was set. Keeping the two apart stops a run without switches from reading it again at each
// question.
std::optional<SwitchValues> &readValues()
{
    static std::optional<SwitchValues> values;
    return values;
}

// Looks up only variables named in the table, so one missing there counts as unset even when the
// environment has it. A variable with several rows is read once per row and overwrites its own
// entry.
SwitchValues readEnvironment()
{
    SwitchValues values;
    for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
        if (qEnvironmentVariableIsSet(rule.variable))
            values.insert(QByteArray(rule.variable), qgetenv(rule.variable));
    }
    return values;
}

// The value of a set variable, or nothing; the first question reads the environment
// when start-up has not.
std::optional<QByteArray> switchValue(const char *variable)
{
    QMutexLocker lock(&valuesMutex());
    if (!readValues())
        readValues() = readEnvironment();
    // Raw data: asking allocates nothing, since some callers ask often.
    const auto it = readValues()->constFind(QByteArray::fromRawData(variable, qsizetype(qstrlen(variable))));
    if (it == readValues()->constEnd())
        return std::nullopt;
    // The value is copied out while the lock is held, so the caller's copy survives a later
    // replacement of the snapshot.
    return it.value();
}

// Unset is off for each reading. A variable set to "0" is on for `Set`, `Text` and `NonEmpty` but
// off for `NonZero`; one set to nothing is on for `Set` and `Text` only.
bool readingIsOn(SwitchReading reading, const std::optional<QByteArray> &value)
{
    if (!value)
        return false;
    switch (reading) {
    case SwitchReading::Set:
    case SwitchReading::Text:
        return true;
    case SwitchReading::NonEmpty:
        return !value->isEmpty();
    case SwitchReading::NonZero: {
        bool ok = false;
        // Base 0 takes C notation: "0x10" is 16 and " 1 " is 1 after trimming, both on. "yes", an
        // empty value or a number too large for int fails to parse and counts as off.
        const int number = value->trimmed().toInt(&ok, 0);
        return ok && number != 0;
    }
    }
    return false;
}

} // namespace

// One row links one variable to one category, so a variable that opens several categories has
// several rows, and a category may be opened by more than one variable. Rows that share a variable
// must share its reading too, because `diagnosticSwitchOn` looks at the first of them only. A null
// category keeps a row out of the filter rules, but its variable is still read into the snapshot.
const QList<DiagnosticSwitchRule> &diagnosticSwitchTable()
{
    using R = SwitchReading;
    static const QList<DiagnosticSwitchRule> table{
        {"QVN_DEBUG_SHELF_LIFE", R::NonEmpty, "qvn.analysis.shelf"},
        {"QVN_DEBUG_EGG", R::NonEmpty, "qvn.analysis.egg"},
        {"QVN_DEBUG_MOISTURE", R::NonEmpty, "qvn.analysis.moisture"},
        {"QVN_DEBUG_HYDRATION", R::NonEmpty, "qvn.analysis.hydration"},
        {"QVN_DEBUG_PRESERVATION_COMPARE", R::Set, "qvn.analysis.preservation"},
        {"QVN_DEBUG_LIQUID_COMPOSITION", R::Set, "qvn.analysis.liquid"},
        {"QVN_DEBUG_LIQUID_COMPOSITION", R::Set, "qvn.catalog.liquid"},
        {"QVN_DEBUG_BATCH_HISTORY", R::Set, "qvn.analysis.batch"},
        {"QVN_DEBUG_SCORE_AUDIT", R::NonEmpty, "qvn.analysis.score"},
        {"QVN_VERBOSE_INGREDIENT_INSIGHTS", R::NonEmpty, "qvn.analysis.verbose"},
        {"QVN_DEBUG_POROSITY", R::Set, "qvn.analysis.porosity"},
        {"QVN_DEBUG_FINISHED_PROBLEMS", R::NonEmpty, "qvn.analysis.finished"},
        {"QVN_DEBUG_FINISHED_PROBLEMS_EXT", R::NonEmpty, "qvn.analysis.finished_ext"},
        {"QVN_DEBUG_USAGE_PURPOSE", R::Set, "qvn.analysis.purpose"},
        {"QVN_DEBUG_USAGE_PURPOSE", R::Set, "qvn.workbench.insights.purpose"},
        {"QVN_DEBUG_PRESERVATION_NEUTRALITY", R::Set, "qvn.analysis.neutrality"},
        {"QVN_DEBUG_SCORE_CACHE", R::NonEmpty, "qvn.analysis.cache"},
        {"QVN_BOILIE_WAFTER_AUDIT", R::Set, "qvn.analysis.wafter"},
        {"QVN_DEBUG_BATCH_HISTORY", R::Set, "qvn.storage.batch"},
        {"QVN_DEBUG_PRESERVATION", R::Set, "qvn.catalog.preservation"},
        {"QVN_DEBUG_NUTRITION_HANDLING", R::Set, "qvn.catalog.nutrition"},
        {"QVN_DEBUG_NUTRITION_HANDLING", R::Set, "qvn.analysis.nutrition"},
        {"QVN_INGREDIENT_RELATIONSHIP_DIAG", R::NonZero, "qvn.analysis.relationships"},
        {"QVN_FUNCTIONAL_SYSTEM_DIAG", R::NonZero, "qvn.analysis.systems"},
        {"QVN_RECIPE_EXPLAINABILITY_DIAG", R::NonZero, "qvn.analysis.explainability"},
        {"QVN_PERFORMANCE_ATTRIBUTION_DIAG", R::NonZero, "qvn.analysis.attribution"},
        {"QVN_PERFORMANCE_BREAKDOWN_DIAG", R::NonZero, "qvn.analysis.breakdown"},
        {"QVN_DEBUG_AMINO_DATA", R::Set, "qvn.analysis.amino.data"},
        {"QVN_DEBUG_AMINO_LIMIT", R::Set, "qvn.analysis.amino.limit"},
        {"QVN_DEBUG_AMINO_AUDIT", R::Set, "qvn.analysis.amino.audit"},
        {"QVN_ANALYTICAL_COVERAGE_DIAG", R::NonZero, "qvn.analysis.coverage"},
        {"QVN_DEBUG_CATALOG_MODIFIED", R::Set, "qvn.catalog.modified"},
        {"QVN_DEBUG_AMINO_DATA", R::Set, "qvn.catalog.amino"},
        {"QVN_DEBUG_HOOKBAIT_D2", R::Set, "qvn.catalog.hookbait"},
        {"QVN_CATALOG_MISSING_VALUE_DIAG", R::NonZero, "qvn.catalog.missing"},
        {"QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG", R::NonZero, "qvn.catalog.fingerprint"},
        {"QVN_DEBUG_RECIPE_AUTOSAVE", R::Set, "qvn.storage.autosave"},
        {"QVN_PRODUCTION_INTELLIGENCE_DIAG", R::NonZero, "qvn.production.intelligence"},
        {"QVN_PRODUCTION_INTELLIGENCE_DIAG", R::NonZero, "qvn.storage.observations"},
        {"QVN_INVENTORY_LOT_DIAG", R::NonZero, "qvn.inventory.lot"},
        {"QVN_INVENTORY_TRANSACTION_DIAG", R::NonZero, "qvn.inventory.transaction"},
        {"QVN_DEBUG_THEME", R::Set, "qvn.ui.theme"},
        {"QVN_DEBUG_SEARCH_PERF", R::NonEmpty, "qvn.models.search"},
        {"QVN_DEBUG_SEARCH_PERF", R::NonEmpty, "qvn.models.editperf"},
        {"QVN_DEBUG_INGREDIENT_EDIT_PERF", R::Set, "qvn.models.editperf"},
        {"QVN_RECIPE_CONFIDENCE_DEBUG", R::NonZero, "qvn.analysis.confidence"},
        {"QVN_DECISION_EVIDENCE_DIAG", R::NonZero, "qvn.analysis.evidence"},
        // Read by its value: only the integer 1 writes the comparison block.
        {"QVN_INTELLIGENT_COMPARE_DIAG", R::Text, nullptr},
        {"QVN_DEBUG_RECIPE_ADVICE", R::Set, "qvn.advisor.advice"},
        {"QVN_RECIPE_COACH_DIAG", R::NonZero, "qvn.advisor.coach"},
        {"QVN_INGREDIENT_IMPACT_UI_DIAG", R::NonZero, "qvn.advisor.impact"},
        {"QVN_HOOKBAIT_RELEASE_DEBUG", R::NonZero, "qvn.analysis.hookbait.release"},
        {"QVN_HOOKBAIT_PROFILE_DEBUG", R::NonZero, "qvn.analysis.hookbait.profile"},
        {"QVN_HOOKBAIT_PERFORMANCE_DEBUG", R::NonZero, "qvn.analysis.hookbait.performance"},
        {"QVN_HOOKBAIT_TIME_MODEL_DEBUG", R::NonZero, "qvn.analysis.hookbait.time"},
        {"QVN_HOOKBAIT_SIGNAL_ADVANTAGE_DEBUG", R::NonZero, "qvn.analysis.hookbait.signal"},
        {"QVN_BOILIE_WAFTER_CANDIDATE_DEBUG", R::NonZero, "qvn.analysis.hookbait.candidate"},
        {"QVN_BOILIE_WAFTER_CANDIDATE_DEBUG", R::NonZero, "qvn.workbench.insights.wafter"},
        {"QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG", R::NonZero, "qvn.analysis.hookbait.advisor"},
        {"QVN_HOOKBAIT_EXPLANATION_DEBUG", R::NonZero, "qvn.analysis.hookbait.explanation"},
        {"QVN_HOOKBAIT_ANALYSIS_UI_DEBUG", R::NonZero, "qvn.analysis.hookbait.presentation"},
        {"QVN_HOOKBAIT_ANALYSIS_UI_DEBUG", R::NonZero, "qvn.workbench.insights.hookbait"},
        {"QVN_HOOKBAIT_TARGET_UI_DEBUG", R::NonZero, "qvn.analysis.hookbait.target"},
        {"QVN_DEBUG_BUOYANCY_DIRECTION", R::Set, "qvn.optimizer.buoyancy"},
        {"QVN_DEBUG_OPT_FINISHED_MODERATE", R::NonEmpty, "qvn.optimizer.finished"},
        {"QVN_DEBUG_GUIDED_BUILDER", R::Set, "qvn.guided.builder"},
        {"QVN_DEBUG_GUIDED_REPLACEMENT_REJECTS", R::Set, "qvn.guided.builder"},
        {"QVN_DEBUG_HOOKBAIT_D3", R::Set, "qvn.optimizer.hookbait"},
        {"QVN_DEBUG_OPT_EXPLAIN", R::NonEmpty, "qvn.optimizer.explain"},
        {"QVN_DEBUG_USAGE_PURPOSE", R::Set, "qvn.core.purpose"},
        {"QVN_AUDIT_ASHR", R::Set, "qvn.advisor.solhard"},
        {"QVN_DEBUG_SEARCH_PERF", R::NonEmpty, "qvn.ui.search"},
        {"QVN_RECIPES_EDIT_TRACE", R::Set, "qvn.ui.edittrace"},
        {"QVN_DEBUG_POPUP_SCORE", R::NonEmpty, "qvn.ui.score"},
        {"QVN_DEBUG_LIQUID_JAR", R::Set, "qvn.ui.jar"},
        {"QVN_DEBUG_LIQUID", R::Set, "qvn.ui.jar"},
        {"QVN_DEBUG_POPUP_JAR", R::NonZero, "qvn.ui.popupjar"},
        {"QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG", R::NonZero, "qvn.reference.suggestion"},
        // Switches that change what the program does, asked through diagnosticSwitchOn/Value.
        {"QVN_STARTUP_PROBE", R::Text, nullptr},
        {"QVN_DEV_DATA_FALLBACK", R::Set, nullptr},
        {"QVN_AUDIT_STARTUP_RECIPES", R::Set, nullptr},
        {"QVN_AUDIT_GUI_FREEZE", R::Set, nullptr},
        {"QVN_AUDIT_FIRST_SHOW", R::Set, nullptr},
        {"QVN_AUDIT_BSFD_CYCLE", R::Set, nullptr},
        {"QVN_AUDIT_PFSR_SELECT", R::Set, nullptr},
        {"QVN_GEOMETRY_TRACE", R::Set, nullptr},
        // A whole number other than 0 opens the welcome dialog at every start and keeps its choice unstored.
        {"QVN_SHOW_WELCOME", R::Text, nullptr},
        {"QVN_HOOKBAIT_RELEASE_AUDIT", R::NonZero, nullptr},
        {"QVN_REFERENCE_PROFILE_DIAG", R::Text, nullptr},
        {"QVN_REFERENCE_PROFILE", R::Text, nullptr},
        {"QVN_REFERENCE_PROFILE_ID", R::Text, nullptr},
    };
    return table;
}

bool isDiagnosticSwitchOn(const DiagnosticSwitchRule &rule)
{
    return readingIsOn(rule.reading, switchValue(rule.variable));
}

// Asks for each row separately, so `valuesMutex` is taken and released once per row with a
// category. "QVN_DEBUG_LIQUID" and "QVN_DEBUG_LIQUID_JAR" set together give the "qvn.ui.jar" line
// twice, which has the same effect as once.
QString diagnosticFilterRules()
{
    QString rules;
    for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
        if (rule.category && isDiagnosticSwitchOn(rule))
            rules += QLatin1String(rule.category) + QLatin1String(".debug=true\n");
    }
    return rules;
}

void applyDiagnosticSwitches()
{
    QMutexLocker lock(&rulesMutex());
    {
        // The environment is read before the values lock is taken, so other threads can go on
        // asking the old snapshot meanwhile. The inner block must end before the rules are built:
        // `diagnosticFilterRules` takes the same lock again and would deadlock.
        SwitchValues values = readEnvironment();
        QMutexLocker valuesLock(&valuesMutex());
        readValues() = std::move(values);
    }
    // Qt lets the last matching rule win, so the extra rules come after the switch rules and can
    // override them. The call replaces the rules set by an earlier one, which is why the full text
    // is built each time.
    QLoggingCategory::setFilterRules(diagnosticFilterRules() + extraRules());
}

// The table is searched by name on each call, and the first matching row decides.
bool diagnosticSwitchOn(const char *variable)
{
    for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
        if (qstrcmp(rule.variable, variable) == 0)
            return isDiagnosticSwitchOn(rule);
    }
    return false;
}

bool diagnosticSwitchSet(const char *variable)
{
    return switchValue(variable).has_value();
}

// Unset and set to nothing both give an empty array; `diagnosticSwitchSet` tells them apart.
QByteArray diagnosticSwitchValue(const char *variable)
{
    return switchValue(variable).value_or(QByteArray());
}

void setExtraLogFilterRules(const QString &rules)
{
    {
        QMutexLocker lock(&rulesMutex());
        // Ends the text with one newline if it has none, so "a.debug=true" is stored as a complete
        // line; an empty text stays empty and clears the earlier extra rules.
        extraRules() = rules.endsWith(QLatin1Char('\n')) || rules.isEmpty() ? rules : rules + QLatin1Char('\n');
    }
    // Called after the block has released the rules mutex, since `applyDiagnosticSwitches` locks
    // it itself.
    applyDiagnosticSwitches();
}
