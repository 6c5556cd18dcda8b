#pragma once

#include <QStringList>

/**
 * The display names and descriptions of the built-in reference profiles as they are
 * stored, in the order of the profile ids: the translation sources of the context
 * "ReferenceProfile". Generated from the data folder by tools/check_reference_profiles.py.
 */
QStringList builtInReferenceProfileTextSources();
