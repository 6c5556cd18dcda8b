#pragma once

#include "analysis/hookbait/HookbaitModelSupport.h"
#include "core/BaitType.h"

#include <optional>

/*
 * The hook-bait model records that keep the bait kind as an integer (0 boilie,
 * 1 wafter, 2 pop-up) read it here. An integer that names no kind is not read as
 * a boilie: such a record is not applicable, whatever its audit switch says.
 */

/** The kind `storedKind` names, or nothing for any other integer. */
inline std::optional<BaitType> hookbaitRecordKind(int storedKind)
{
    const BaitType kind = baitTypeFromInt(storedKind);
    return int(kind) == storedKind ? std::optional<BaitType>(kind) : std::nullopt;
}

/** `isHookbaitModelApplicable` for a stored kind; false when it names no kind. */
inline bool isHookbaitRecordApplicable(int storedKind, bool boilieAuditEnabled)
{
    const std::optional<BaitType> kind = hookbaitRecordKind(storedKind);
    return kind && isHookbaitModelApplicable(*kind, boilieAuditEnabled);
}
