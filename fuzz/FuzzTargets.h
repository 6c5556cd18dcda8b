#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * One reader of outside input driven with arbitrary bytes. The libFuzzer
 * programs and the plain-build corpus test call the same functions, so an input
 * that once broke a reader stays a regression test in every build.
 */
struct FuzzTarget
{
    /** Short name; also the folder of its seed corpus under fuzz/corpus/. */
    const char *name;
    /**
     * Feeds `bytes` to the reader (through a temporary file where the reader
     * takes a path) and checks what must hold for any input: a refusal carries
     * a message, a refused load leaves its output untouched, and what was read
     * survives being written and read again. Returns what broke, or an empty
     * text when everything held.
     */
    QString (*run)(const QByteArray &bytes);
};

/** Every target, in a fixed order. */
const QList<FuzzTarget> &fuzzTargets();

/** The target called `name`, or nullptr. */
const FuzzTarget *findFuzzTarget(const QString &name);

/**
 * The names the build lists (fuzz/CMakeLists.txt), in its order: the build
 * makes one program of each, `make fuzz` runs each.
 */
QStringList listedFuzzTargetNames();

/**
 * Where the list `listed`, the entry points of fuzzTargets() and the seed
 * folders under `corpus` disagree, one text each: a name listed twice, a
 * listed name without an entry point or without seeds, an entry point the
 * list leaves out (it would never be built), a folder that names no listed
 * target (its seeds would never be replayed). Empty when they agree.
 */
QStringList fuzzTargetMismatches(const QStringList &listed, const QDir &corpus);

/**
 * Sets up what every run needs once per process: quiet logging (a fuzzer
 * feeds millions of inputs) and the built-in category registry.
 */
void prepareFuzzProcess();
