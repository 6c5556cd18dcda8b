#pragma once

// Reference-profile fixtures shared by the library, usage and health tests.

#include "core/ReferenceProfile.h"

#include <QString>

class ReferenceProfileLibrary;

namespace TestSupport {

/** The process-wide reference profile library the tests load and reset. */
ReferenceProfileLibrary &referenceLibrary();

/** A user-created profile `id` named "Profile <id>" with one protein target: at least `proteinMin` percent. */
ReferenceProfile userProteinProfile(const QString &id, double proteinMin = 12);

} // namespace TestSupport
