#pragma once

#include <QChar>
#include <QLocale>
#include <QStringView>

/*
 * The one reader of a number written as text: what a person types into an
 * amount, a cost, a quantity or a size, and what another program's file holds
 * in a cell (a CSV field, a workbook cell stored as text). Every caller reads
 * through `readNumber` with the convention it knows:
 *
 * - typed: `typedNumberConvention(interfaceLocale)`, the interface language's
 *   decimal sign. A text that reads two ways (one digit-group sign of that
 *   language followed by exactly three digits, "1,250" under English, "1.500"
 *   under German) is refused as `Ambiguous` with both readings, never guessed;
 * - imported: `NumberColumnEvidence` collects the cells of one column (or of a
 *   whole table) and decides the decimal sign from what they show, as a
 *   spreadsheet's CSV import does; `fileNumberConvention` reads by it, so a
 *   lone "1.500" in a column that writes "4,50" elsewhere is 1,500.
 *
 * The same rules hold for both:
 * - "." and "," both in a text: the one that comes last is the decimal sign
 *   ("1,234.5" and "1.234,5" are 1234.5), the other groups digits;
 * - one sign several times groups digits ("1.234.567");
 * - one sign once is the decimal sign unless it can be a digit group: it must
 *   follow one to three digits that do not start with "0" and precede exactly
 *   three digits. So "0,125" and "0.125" are always 0.125 and "12,5" is 12.5;
 * - a blank, a no-break space, a narrow no-break space or an apostrophe groups
 *   digits ("1 234,5"); groups after the first have exactly three digits;
 * - a leading "-" (or the typographic minus) is kept: a negative amount is
 *   refused by its caller with its own reason, not as no number;
 * - anything else (letters, units, a second decimal sign, "inf") is no number.
 *
 * Limits of what a value may be (below zero, above a line's kilogram) belong
 * to the caller, which names them. Pure functions, any thread.
 *
 * Files this program writes itself keep their numbers in the C form and are
 * read back strictly in it (`QLocale::c()`), not by this reader: there is no
 * convention to decide. Their readers, which tools/check_number_reads.py admits:
 *   - `catalog/CatalogRowValidation.cpp` (the classified catalog CSV the program ships)
 *   - `catalog/IngredientCatalogFile.cpp` (a number kept as text in the catalog file)
 *   - `core/CsvText.cpp` and `storage/InventoryFile.cpp` (the inventory file)
 *   - `core/ReferenceProfileJson.cpp` (a bound kept as text in a reference profile)
 */

/** How the "." and "," of a text are read. */
struct NumberConvention
{
    /** The decimal sign, "." or ","; the other one groups digits. */
    QChar decimalSign = QLatin1Char('.');
    /**
     * False for what a person types: a text that reads two ways is refused as
     * `Ambiguous`. True for a file column whose cells settled the convention:
     * such a text is read by `decimalSign` ("1.500" is 1500 when the decimal
     * sign is ",", 1.5 when it is ".").
     */
    bool settled = false;
    /** Whether an exponent ("1e-05", as Python and spreadsheets write small numbers) is read; nobody types one. */
    bool exponent = false;
};

/**
 * What is typed under an interface whose language is `interfaceLocale`: its
 * decimal sign ("." for the C locale), nothing settled, no exponent.
 */
NumberConvention typedNumberConvention(const QLocale &interfaceLocale);

/** A file column written with `decimalSign` ("." or ","): settled, exponents read. */
NumberConvention fileNumberConvention(QChar decimalSign);

/** What `readNumber` made of a text. */
struct NumberReading
{
    enum class Status {
        /** `value` holds the number. */
        Ok,
        /** Nothing but white space. */
        Empty,
        /** Not a number in any convention. */
        NotANumber,
        /** Reads two ways under an unsettled convention: see the two readings. */
        Ambiguous,
    };
    Status status = Status::Empty;
    double value = 0.0;
    /** With `Ambiguous`: the sign read as the decimal sign ("1,250" as 1.25) … */
    double decimalReading = 0.0;
    /** … and read as a digit group ("1,250" as 1250). */
    double groupedReading = 0.0;

    bool ok() const { return status == Status::Ok; }
};

/**
 * Reads `text` (white space around it ignored) by the rules above under
 * `convention`. A value that does not fit a double (1e400) is NotANumber.
 */
NumberReading readNumber(QStringView text, const NumberConvention &convention);

/**
 * A number in the C form this program writes its own files in ("12", "0.35", "-2.5e-3";
 * no digit groups), white space around it ignored: false for anything else and for a value
 * that is not finite ("inf", 1e400). The readers of those files listed above read through it.
 */
bool readCFormNumber(QStringView text, double *value);

/**
 * The cells of one column (or of a whole table) as evidence for the decimal
 * sign their file writes with. A cell counts when its form settles it: both
 * signs, one sign repeated, or one sign that cannot be a digit group ("4,50",
 * "0.125"). "1.500", "3" and text that is no number say nothing.
 */
class NumberColumnEvidence
{
public:
    /** Counts what `cell` shows. */
    void add(QStringView cell);
    /** Adds the counts of `other` (a column's to a table's). */
    void add(const NumberColumnEvidence &other);

    /** True when the cells showed exactly one decimal sign. */
    bool settled() const;
    /** True when some cells showed "." and others "," as the decimal sign. */
    bool conflicting() const;

    /**
     * The convention to read these cells by: the sign they showed, settled;
     * with no evidence `fallbackDecimalSign`, settled; with conflicting
     * evidence `fallbackDecimalSign`, not settled, so a cell that reads two
     * ways is refused rather than read by a guess. Exponents are read.
     */
    NumberConvention convention(QChar fallbackDecimalSign) const;

private:
    int m_point = 0;
    int m_comma = 0;
};
