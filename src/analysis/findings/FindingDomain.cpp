/*
 * Turns a numeric domain code into its keyword by indexing a fixed table.
 */
#include "analysis/findings/FindingDomain.h"

#include <array>

QString findingDomainKeyword(int domain)
{
    // The position is the code, so the order must follow `FindingDomain`: 14 gives "shelf_life".
    static constexpr std::array<const char *, 22> keywords = {
        "general",   "structure",     "binding",    "hardness", "porosity",     "leakage",
        "solubility", "attraction",   "digestibility", "oil",   "protein",      "amino",
        "hydration", "preservation",  "shelf_life", "density",  "buoyancy",     "cost",
        "inventory", "taxonomy",      "synergy",    "comparison",
    };
    if (domain < 0 || domain >= static_cast<int>(keywords.size()))
        return QStringLiteral("general");
    return QLatin1String(keywords[static_cast<size_t>(domain)]);
}
