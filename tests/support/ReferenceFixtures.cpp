/*
 * Supplies the shared profile library and a minimal user profile for tests to put into it.
 */
#include "support/ReferenceFixtures.h"

#include "reference/ReferenceProfileLibrary.h"

namespace TestSupport {

ReferenceProfileLibrary &referenceLibrary()
{
    return ReferenceProfileLibrary::instance();
}

ReferenceProfile userProteinProfile(const QString &id, double proteinMin)
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = QStringLiteral("Profile ") + id;
    p.origin = ReferenceProfileOrigin::UserCreated;
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.unitId = QStringLiteral("percent");
    // Only the lower bound is set here; id "a" with the default argument gives "Profile a" with a
    // protein minimum of 12.
    protein.min = proteinMin;
    p.targetProperties = {protein};
    return p;
}

} // namespace TestSupport
