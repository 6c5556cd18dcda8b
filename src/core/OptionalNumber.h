#pragma once

/**
 * A number that is either stated or absent. Absent is distinct from a stated
 * zero: files write the number only when it is set, and readers never treat
 * an absent value as a measured 0.
 */
struct OptionalNumber
{
    bool has = false;
    double value = 0.0;

    /** An absent number (value 0). */
    OptionalNumber() = default;
    /** A stated number. */
    explicit OptionalNumber(double v) : has(true), value(v) {}

    /** True when the number was stated. */
    bool isSet() const { return has; }
    /** Marks the number as stated with `v`. */
    void set(double v)
    {
        has = true;
        value = v;
    }
    /** Makes the number absent again (value 0). */
    void clear()
    {
        has = false;
        value = 0.0;
    }
    /** The stated value, or `fallback` when the number is absent. */
    double valueOr(double fallback) const { return has ? value : fallback; }

    friend bool operator==(const OptionalNumber &a, const OptionalNumber &b)
    {
        return a.has == b.has && a.value == b.value;
    }
    friend bool operator!=(const OptionalNumber &a, const OptionalNumber &b) { return !(a == b); }
};
