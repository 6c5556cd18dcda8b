#pragma once

/**
 * The pop-up and wafter candidate value of one analysis, with the terms it is
 * made of (named as the "[POPUP_CANDIDATE_VALUE]" line prints them).
 */
struct ProfileObjective
{
    /** The goal objective (0..100), or the display score for the display-only profiles. */
    double objective = 0.0;
    /** The display score of the analysis. */
    double display = 0.0;
    /** `display` minus the baseline display score. */
    double delta = 0.0;
    /** Loss penalty, 0 or more; 1,000,000 or more marks a breach of the profile's hard floor. */
    double penalty = 0.0;
    /** The value callers compare and keep as best. */
    double value = 0.0;
};

/** Profiles 0 (balanced) and 6 (freezer) rank by the display score alone. */
bool isDisplayOnlyProfile(int profile);
