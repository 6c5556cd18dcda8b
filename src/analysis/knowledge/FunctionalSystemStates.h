#pragma once

#include <QtGlobal>

/*
 * The states a functional system can be in and the kinds of effect one system has
 * on another: the words the vocabulary (FunctionalSystem.h) reads and writes and
 * the snapshot records (FunctionalSystemSnapshot.h) carry.
 */

/** The evaluated state of one functional system. */
enum class FunctionalSystemState : qint32 {
    Strong = 0,
    Adequate = 1,
    Developing = 2,
    Limited = 3,
    Imbalanced = 4,
    Conflicted = 5,
    NotEvaluable = 6,
    NotApplicable = 7,
};

/** How freely a system is expressed given the other systems. */
enum class FunctionalExpressionState : qint32 {
    WellExpressed = 0,
    PartiallyRestricted = 1,
    StronglyRestricted = 2,
    SupportedByOtherSystems = 3,
    Unknown = 4,
};

/** The kind of effect one system has on another. */
enum class CrossSystemEffectType : qint32 {
    Supports = 0,
    Restricts = 1,
    Balances = 2,
    CompetesWith = 3,
    DependsOn = 4,
    Unknown = 5,
};
