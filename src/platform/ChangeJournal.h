#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

/**
 * One user action that changes several data files (a stock edit with its
 * ledger, a batch commit with its stock, lots, batch and production record, a
 * restore) is written as one change, the way a rollback journal does it. Each
 * file is replaced atomically, but several files are several replacements, and
 * a program killed (or a disk filling up) between them would leave the folder
 * half old, half new. So:
 *
 *   1. with a rollback wanted, the files as they are now are copied into the
 *      rollback folder beside the journal, its list written last;
 *   2. the journal (every new content, what the action was) is written in one
 *      atomic, flushed write;
 *   3. the files are written, each with its rolling copies;
 *   4. the journal goes, then the rollback folder.
 *
 * A start that finds a journal writes the files again from it (they then hold
 * the whole change) and says which action it completed. A journal that cannot
 * be read is put aside and the rollback folder, when it has its list, puts the
 * files back as they were before the action. A rollback folder without a
 * journal is what a change left that never began writing, or one that ended:
 * it is removed.
 */

/** One file of a change. */
struct JournaledFile
{
    /** Relative to the change's folder, "/" between folders; never absolute, never above the folder. */
    QString path;
    QByteArray content;
    /** How many rolling copies its write keeps; 0 takes none. */
    int rollingCopies = 0;
    /**
     * When not empty, the file whose bytes are the content instead of `content`: read
     * a piece at a time wherever the content is compared, journaled or written, so a
     * change of files of a few hundred megabytes (a restore) never holds them. It must
     * stay unchanged until the write returned.
     */
    QString contentFile = {};
};

/** The whole intent of one action. */
struct JournaledChange
{
    /** What the user did, a stored word: "inventory_change", "batch_commit", "restore". */
    QString action;
    /** Which one: the batch id of a commit, the archive's file name of a restore; may be empty. */
    QString subject;
    QList<JournaledFile> files;
};

/**
 * A journal holds every file of its change in base64 (four bytes for three). A batch
 * commit writes the stock, lot, batch and production files: at their read limits
 * (16 + 1,024 + 256 + 512 MiB) that is 2,411 MiB of base64, so a journal the writer
 * made is one the start can read. A restore of a folder past that is journaled too;
 * if it is stopped, the start cannot read the journal and puts the files back from
 * the rollback copies, so the folder is still whole.
 */
inline constexpr InputLimits kChangeJournalLimits{2560 * kMiB, 8};

/** The journal's bytes for `change`: a JSON object of schema 2, each content in base64. */
QByteArray changeJournalBytes(const JournaledChange &change);

/**
 * Reads journal bytes into `change`. Fails ("journal_damaged") on anything but
 * an object of schema 2 whose files each have a safe relative path and valid
 * base64 content; `change` is left untouched then.
 */
[[nodiscard]] OperationStatus parseChangeJournal(const QByteArray &bytes, JournaledChange *change);

/** How `writeJournaledChange` goes about its writes. */
struct JournaledWriteOptions
{
    /** Keep the files' current contents in the rollback folder until the change landed. */
    bool keepRollback = false;
    /** On a failed write, put every file back from the rollback folder now (needs `keepRollback`). */
    bool rollBackOnFailure = false;
    /** Asked before each file is written; a failure stands for the write's. */
    std::function<OperationStatus(const QString &path)> beforeWrite;
    /**
     * Told after each step that landed, in order, on the writing thread:
     * 0 the rollback folder (when kept), 1 the journal, then one per file
     * written (its path), then the journal's removal ("journal removed"). A
     * failed write that is rolled back goes on with the journal set aside (its
     * new path) and one step per file put back (its path). For tests that stop
     * the program there.
     */
    std::function<void(int step, const QString &what)> afterStep;
};

/** What writing a change did. */
struct JournaledWriteResult
{
    /** The first failure, or success. */
    OperationStatus status = OperationStatus::success();
    /** Each file's status by its path; a file that already held its content counts as written. */
    QHash<QString, OperationStatus> files;
    /** The files were put back as they were (`rollBackOnFailure`). */
    bool rolledBack = false;
    /**
     * Files a failed rollback could not put back: they stay in the rollback folder,
     * marked, and the next start puts them back (`ChangeReplay::Outcome::Undone`).
     */
    QStringList notRolledBack;
};

/**
 * Writes `change`'s files inside `folder` as one change, the journal at
 * `journalPath`. A file that already holds its content is not written; when one
 * file is left and no earlier journal waits, it is written alone, without a
 * journal. An earlier journal that waits (a write that failed) is folded in: its
 * files not in `change` are still owed and written too. When the rollback copies
 * (each read back) or the journal cannot be written, no file is touched and every
 * status carries its failure. A failed file write keeps the journal for the next
 * start, unless `rollBackOnFailure`: then the journal is set aside in the rollback
 * folder and every file is put back; what cannot be put back now stays there, and
 * the next start puts it back.
 */
JournaledWriteResult writeJournaledChange(const QString &folder, const QString &journalPath, JournaledChange change,
                                          const JournaledWriteOptions &options = {});

/** What a start found in the journal. */
struct ChangeReplay
{
    enum class Outcome {
        /** No journal: the last change landed whole (or never began). */
        None,
        /** A change was interrupted; every file now holds it and the journal is gone. */
        Completed,
        /** The journal could not be read; it was kept aside and the files were put back from the rollback folder. */
        RolledBack,
        /** The journal could not be read and nothing could be put back; it was kept aside, the files left as they are. */
        Damaged,
        /** The journal reads, but a file could not be written; the journal stays for the next start. */
        Failed,
        /**
         * A change whose write failed was being put back when the program stopped (or
         * could not put every file back then): the rest was put back, the files are as
         * they were before the change.
         */
        Undone,
        /** Such a change could not be put back whole now either; its rollback folder stays for the next start. */
        NotUndone,
    };
    Outcome outcome = Outcome::None;
    /** The action and subject of the change (from the journal, or from the rollback folder's list). */
    QString action;
    QString subject;
    /** Where a damaged journal was kept. */
    QString keptPath;
    QString message;
};

/** Finishes, rolls back or sets aside a change left at `journalPath`; call before any of its files is read. */
ChangeReplay replayChangeJournal(const QString &folder, const QString &journalPath);

/** The rollback folder of the journal at `journalPath`. */
QString changeRollbackFolder(const QString &journalPath);

/**
 * Where a change for the journal at `journalPath` keeps its files' new contents
 * while it is written (`JournaledFile::contentFile`), so that no content is held
 * whole in memory. Its writer removes it once the change returned; what a stopped
 * one left is never needed (the journal holds every content) and
 * `replayChangeJournal` removes it.
 */
QString changeContentFolder(const QString &journalPath);
