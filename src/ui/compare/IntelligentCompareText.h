#pragma once

#include <QCoreApplication>

/** The panel, its rows, trade-off cards and evidence dialog share one translation context. */
struct IntelligentCompareText
{
    Q_DECLARE_TR_FUNCTIONS(IntelligentCompare)
};
