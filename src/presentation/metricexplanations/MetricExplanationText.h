#pragma once

#include "core/KeywordMatch.h"

#include <QCoreApplication>
#include <QStringView>

#include <initializer_list>

/** Translation context of every metric explanation text. */
struct MetricExplanationText
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};

namespace MetricExplanation::keywords {

/**
 * Rule keywords of the explanation tables go through the shared keyword helper.
 * Stems ("meal", "hydro", "predigest") are substrings, so "fishmeal" holds
 * "meal"; "oil" and "fat" are whole words, so "boilie" holds no oil while
 * "salmon_oil" and "Salmon Oil" do.
 */
inline bool has(QStringView text, QStringView keyword)
{
    return matchesKeyword(text, keyword, KeywordMatchMode::Substring);
}

inline bool hasAny(QStringView text, std::initializer_list<QStringView> keywords)
{
    for (QStringView k : keywords) {
        if (has(text, k))
            return true;
    }
    return false;
}

inline bool hasWord(QStringView text, QStringView word)
{
    return containsWord(text, word);
}

} // namespace MetricExplanation::keywords
