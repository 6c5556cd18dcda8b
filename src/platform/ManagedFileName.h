#pragma once

#include <QString>

/**
 * Rules that turn a typed or suggested file name into one that is safe on every
 * desktop platform: no folder parts, no characters a file system refuses, no
 * reserved device names, exactly one required suffix and a bounded length.
 *
 * For a name N only the part after the last slash or backslash counts; its last
 * suffix is the text after its last "." and suffix comparisons ignore case.
 */
class ManagedFileName
{
public:
    /** Longest base name kept, in characters, before the suffix is attached. */
    static constexpr int maxBaseLength = 120;

    /**
     * Safe file name from `name` that ends in `requiredSuffix` (with or without a
     * leading "."). Folder parts and other extensions are dropped; an empty or fully
     * invalid name becomes `defaultBase` ("export", "import"). Never fails.
     */
    static QString normalize(const QString &name, const QString &requiredSuffix,
                             const QString &defaultBase);

    /**
     * `candidate` with exactly one `requiredSuffix`: a doubled suffix is dropped
     * once, another extension is replaced, an appended suffix is lower case. An
     * empty candidate becomes "file". An empty suffix returns the candidate as it is.
     */
    static QString withRequiredSuffix(const QString &candidate, const QString &requiredSuffix);

    /**
     * Safe base name: NUL removed; \ / : * ? " < > | replaced by "_"; white space
     * collapsed; trailing dots and blanks removed; cut to `maxBaseLength`; a reserved
     * device name gets a trailing "_"; empty gives `defaultBase`.
     */
    static QString sanitizeBaseName(const QString &baseName, const QString &defaultBase);

    /** `text` without trailing ".", blanks and tabs, then trimmed at both ends. */
    static QString trimTrailingDotsAndSpaces(const QString &text);

    /**
     * True when the stem of `name` (before its first ".", trimmed) is one of the
     * device names CON, PRN, AUX, NUL, COM1-9, LPT1-9, in any letter case.
     */
    static bool isReservedDeviceName(const QString &name);

    /**
     * A path in `folder` that does not exist yet: `folder`/`fileName`, else the
     * first free "base (n).suffix" for n from 2 to 9999, else one numbered with the
     * current time in milliseconds (unchecked). The folder part is cleaned.
     */
    static QString uniquePath(const QString &folder, const QString &fileName);
};
