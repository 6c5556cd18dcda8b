#pragma once

#include "ui/reference/ReferenceProfileLibraryDialog.h"

/** The reference-profile library dialog's import and export road through the managed folders. */
ReferenceProfileFileDialogs managedReferenceProfileFileDialogs();
