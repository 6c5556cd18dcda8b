#pragma once

#include "production/LotCertificate.h"

#include <QString>

/**
 * Writes the certificate as one A4 page at 300 dpi to `filePath`. False when
 * the path is blank or the painter cannot start on the PDF writer.
 */
bool writeLotCertificatePdf(const QString &filePath, const LotCertificateContent &content);
