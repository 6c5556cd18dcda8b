/*
 * Keeps the ids, numbers and single active flag of a family's versions consistent, and tells
 * whether a draft's amounts still match a locked version. Operations that move the active flag
 * finish in normalizeActiveVersion, which brings flags and index into agreement. New versions come
 * from cloneVersion, numbered from the list as it stands before the append. Locking after
 * production hands activity to an unlocked version, or to a fresh copy when none is left. The
 * comparisons share one helper with three outcomes, and its callers give the missing case their
 * own meaning.
 */
#include "core/RecipeFamily.h"

#include "platform/Clock.h"

#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest number that still leaves room for one more version.
constexpr int kVersionNumberCap = std::numeric_limits<int>::max() - 1;

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

bool isValidUuidString(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // fromString gives a null UUID for text it cannot parse, so this one test rejects malformed
    // text and the null UUID alike.
    return !QUuid::fromString(trimmed).isNull();
}

bool RecipeFamily::ensureValidIds()
{
    bool changed = false;
    if (!isValidUuidString(familyId)) {
        familyId = newUuidText();
        changed = true;
    }
    for (RecipeVersion &version : versions) {
        if (!isValidUuidString(version.versionId)) {
            version.versionId = newUuidText();
            changed = true;
        }
    }
    return changed;
}

int RecipeFamily::activeFlagIndex() const
{
    for (int i = 0; i < versions.size(); ++i) {
        if (versions.at(i).isActive)
            return i;
    }
    return -1;
}

int RecipeFamily::nextVersionNumber() const
{
    // Gaps are not refilled: versions 1, 4 and 2 give 5, and an empty family gives 1.
    int largest = 0;
    for (const RecipeVersion &version : versions)
        largest = std::max(largest, version.versionNumber);
    return largest < kVersionNumberCap ? largest + 1 : largest;
}

RecipeVersion RecipeFamily::cloneVersion(const RecipeVersion &source, const RecipeFamily &family,
                                         const QString &note)
{
    RecipeVersion copy = source;
    copy.versionId = newUuidText();
    // The number follows the family's largest, not the source's: copying version 1 of a family
    // that reaches 4 gives 5.
    copy.versionNumber = family.nextVersionNumber();
    copy.createdAt = Clock::instance().currentUtc();
    copy.isActive = true;
    copy.isLocked = false;
    copy.lockedAt = QDateTime();
    copy.versionNote = note;
    return copy;
}

void RecipeFamily::normalizeActiveVersion()
{
    if (versions.isEmpty()) {
        activeVersionIndex = 0;
        return;
    }

    // A flag outranks the stored index. With no flag, an index of 7 and three versions of which
    // only the first is locked, the choice falls on position 1.
    int chosen = activeFlagIndex();
    if (chosen < 0 && activeVersionIndex >= 0 && activeVersionIndex < versions.size())
        chosen = activeVersionIndex;
    if (chosen < 0) {
        chosen = int(versions.size()) - 1;
        for (int i = 0; i < versions.size(); ++i) {
            if (!versions.at(i).isLocked) {
                chosen = i;
                break;
            }
        }
    }

    // Rewriting every flag also clears duplicates.
    for (int i = 0; i < versions.size(); ++i)
        versions[i].isActive = (i == chosen);
    activeVersionIndex = chosen;
}

bool RecipeFamily::setActiveVersion(int index)
{
    if (index < 0 || index >= versions.size())
        return false;
    // The flags must be moved before normalizing, which prefers a flag to the index and would
    // otherwise return to the old version.
    for (int i = 0; i < versions.size(); ++i)
        versions[i].isActive = (i == index);
    activeVersionIndex = index;
    normalizeActiveVersion();
    return true;
}

int RecipeFamily::appendActiveCopy(int sourceIndex, const QString &note)
{
    if (sourceIndex < 0 || sourceIndex >= versions.size())
        return -1;
    versions.append(cloneVersion(versions.at(sourceIndex), *this, note));
    const int index = int(versions.size()) - 1;
    setActiveVersion(index);
    return index;
}

bool RecipeFamily::lockAfterProduction(int versionIndex, const QDateTime &lockedAtUtc)
{
    if (versionIndex < 0 || versionIndex >= versions.size())
        return false;
    ensureValidIds();
    // Stored words, shown translated (`versionNoteText`).
    const QString lockedNote = QStringLiteral("Locked after production");
    // This reference holds only until the append below, which may reallocate the list; the copy is
    // therefore taken by index.
    RecipeVersion &produced = versions[versionIndex];
    produced.isLocked = true;
    produced.lockedAt = lockedAtUtc;
    if (!produced.versionNote.contains(lockedNote))
        produced.versionNote += QLatin1Char('\n') + lockedNote;
    // Were the flag left set, normalizeActiveVersion could pick the produced version, which stands
    // before the appended draft.
    produced.isActive = false;

    // The search comes after the locking, so it cannot find the version just produced.
    const auto firstUnlocked =
        std::find_if(versions.cbegin(), versions.cend(), [](const RecipeVersion &v) { return !v.isLocked; });
    if (firstUnlocked != versions.cend()) {
        const auto chosen = firstUnlocked - versions.cbegin();
        for (qsizetype i = 0; i < versions.size(); ++i)
            versions[i].isActive = i == chosen;
    } else {
        // Production goes on from an editable copy of what was made.
        RecipeVersion draft =
            cloneVersion(versions.at(versionIndex), *this, QStringLiteral("Draft created after production"));
        // The draft carries the moment of the lock instead of the clock reading taken by
        // cloneVersion.
        draft.createdAt = lockedAtUtc;
        versions.append(draft);
    }
    normalizeActiveVersion();
    return true;
}

namespace {

// The tolerance scales with the smaller amount: 100 and 100.00000000005 are equal (50 <= 100), 100
// and 100.001 are not, and 0 against 0.1 differs because the limit is then 0.
bool amountsEqual(double a, double b)
{
    // Relative comparison as qFuzzyCompare does it, but 0 equals 0.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

namespace {

// The missing case is kept apart because draftDiffersFromLastLocked counts it as a difference and
// draftModifiedSinceLastLock does not.
enum class DraftAgainstLock { NoDraftOrLock, Same, Differs };

// The newest locked version other than `self`; null when there is none.
const RecipeVersion *newestLockedBesides(const RecipeFamily &family, const RecipeVersion *self)
{
    const RecipeVersion *reference = nullptr;
    for (const RecipeVersion &version : family.versions) {
        // The strict comparison keeps the earlier version in stored order when two locked ones
        // share a number.
        if (&version != self && version.isLocked && (!reference || version.versionNumber > reference->versionNumber))
            reference = &version;
    }
    return reference;
}

DraftAgainstLock compareWithLock(const RecipeVersion *draft, const RecipeVersion *reference)
{
    if (!draft || !reference)
        return DraftAgainstLock::NoDraftOrLock;
    if (!amountsEqual(draft->eggsPerKg, reference->eggsPerKg)
        || !amountsEqual(draft->extraWaterMlPerKg, reference->extraWaterMlPerKg)
        || draft->items.size() != reference->items.size())
        return DraftAgainstLock::Differs;
    // Lines are paired by position, so amounts of 500 and 300 differ from 300 and 500. The size
    // check above keeps the index valid in both lists.
    for (qsizetype i = 0; i < draft->items.size(); ++i) {
        if (!amountsEqual(draft->items.at(i).gramsPerKg, reference->items.at(i).gramsPerKg))
            return DraftAgainstLock::Differs;
    }
    return DraftAgainstLock::Same;
}

DraftAgainstLock compareDraftWithLastLock(const RecipeFamily &family)
{
    const RecipeVersion *draft = nullptr;
    for (const RecipeVersion &version : family.versions) {
        if (version.isActive && !version.isLocked)
            draft = &version;
    }
    return compareWithLock(draft, newestLockedBesides(family, nullptr));
}

} // namespace

bool draftDiffersFromLastLocked(const RecipeFamily &family)
{
    return compareDraftWithLastLock(family) != DraftAgainstLock::Same;
}

bool draftModifiedSinceLastLock(const RecipeFamily &family)
{
    // Only Differs passes, and that outcome needs a draft, so the same search below finds one and
    // `draft` is not null when used.
    if (compareDraftWithLastLock(family) != DraftAgainstLock::Differs)
        return false;
    // A new version starts as a copy of the one before it: it is not "Modified" the moment it is made
    // from an edited draft, only once it is edited itself.
    const RecipeVersion *draft = nullptr;
    for (const RecipeVersion &version : family.versions) {
        if (version.isActive && !version.isLocked)
            draft = &version;
    }
    const RecipeVersion *before = nullptr;
    for (const RecipeVersion &version : family.versions) {
        // The predecessor may be locked or not. With version 1 locked, 2 an edited draft and 3 a
        // fresh copy of 2, version 3 differs from 1 but equals 2, so it is not modified.
        if (version.versionNumber < draft->versionNumber && (!before || version.versionNumber > before->versionNumber))
            before = &version;
    }
    return !before || compareWithLock(draft, before) == DraftAgainstLock::Differs;
}

const RecipeVersion *lockedVersionKeeping(const RecipeFamily &family, int versionIndex)
{
    if (versionIndex < 0 || versionIndex >= family.versions.size())
        return nullptr;
    const RecipeVersion *version = &family.versions.at(versionIndex);
    if (version->isLocked)
        return version;
    const RecipeVersion *reference = newestLockedBesides(family, version);
    // With no other locked version the outcome is NoDraftOrLock, which also yields null. The
    // returned pointer refers into `family.versions` and lasts only while that list is unchanged.
    return compareWithLock(version, reference) == DraftAgainstLock::Same ? reference : nullptr;
}

bool sameDough(const RecipeVersion &a, const RecipeVersion &b)
{
    return compareWithLock(&a, &b) == DraftAgainstLock::Same;
}
