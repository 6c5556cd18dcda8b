#pragma once

#include "core/IngredientReference.h"

#include <QVariantMap>

/** Reads a reference assignment from its JSON map; missing keys give defaults. */
ReferenceAssignment readReferenceAssignmentJson(const QVariantMap &map);
/** The JSON map of a reference assignment; optional texts and metadata only when not empty. */
QVariantMap writeReferenceAssignmentJson(const ReferenceAssignment &assignment);

/** Reads the data-inheritance policy; absent keys keep the default flags. */
ReferenceUsePolicy readInheritancePolicyJson(const QVariantMap &map);
/** The eight flags always, "metadata" only when not empty. */
QVariantMap writeInheritancePolicyJson(const ReferenceUsePolicy &policy);

/** Reads an identity mapping from its JSON map. */
IdentityMapping readIdentityMappingJson(const QVariantMap &map);
/** All six keys; an empty methodology is written as the suggestion method's version. */
QVariantMap writeIdentityMappingJson(const IdentityMapping &mapping);
