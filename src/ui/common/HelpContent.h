#pragma once

#include "ui/common/HelpTopic.h"

#include <QCoreApplication>

/**
 * The fixed, translatable catalogue of context-help topics (translation
 * context "HelpContent"). Texts are built at each call so they follow the
 * installed translation.
 */
class HelpContent
{
    Q_DECLARE_TR_FUNCTIONS(HelpContent)

public:
    /**
     * The topic whose key equals `key` exactly (case-sensitive). Any other key
     * gives an empty topic: no texts, no bullets, no related action.
     */
    static HelpTopic topic(const QString &key);
};
