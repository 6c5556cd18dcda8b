/*
 * Drives the explainability report and compare dialogs through their modal entry points, including
 * real exports into a temporary home folder. Each test queues handlers in a ModalWatcher before
 * opening a dialog; the handlers act as the user, copy what they see into locals, and the checks
 * run after the dialog has closed. Exports are checked three ways: the files on disk, the message
 * boxes and the captured diagnostic log. initTestCase() must redirect the home folder first,
 * because init() deletes the export folder before every test.
 */
#include "ui/explain/RecipeExplainabilityCompareDialog.h"
#include "ui/explain/RecipeExplainabilityReportDialog.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityStoredReport.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"
#include "platform/AppDataPaths.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "ui/common/ModalHelper.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every call with the same argument gives the same report, including a fixed generation time. The
// export tests depend on that when they compare bytes; `frozen` is the one thing that varies.
RecipeExplainabilityReport reportFixture(bool frozen)
{
    RecipeExplainabilityReport report;
    report.reportId = QStringLiteral("rexplain.spring.v1");
    report.recipeName = QStringLiteral("Spring Krill");
    report.baitType = BaitType::Boilie;
    report.executiveSummary = QStringLiteral("A firm, slowly releasing feed bait.");
    report.primaryStrategy = RecipeExplainabilityStrategy::MixedOrUnclear;
    RecipeExplainabilityStatement statement;
    statement.statementId = QStringLiteral("stmt.summary.1");
    statement.title = QStringLiteral("Binding");
    statement.body = QStringLiteral("Egg albumen gives most of the binding.");
    report.statements << statement;
    report.overallConfidence01 = 0.7;
    report.overallCoverageId = QStringLiteral("Partial");
    report.generatedAtUtc = QStringLiteral("2026-12-17T10:00:00Z");
    report.frozen = frozen;
    return report;
}

// A file that cannot be opened reads as empty, so a missing export shows up as a mismatch with the
// expected bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRecipeExplainabilityReportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // HOME has to change before the export folder is asked for, or the path would be worked
        // out from the real home.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        m_folder = AppDataPaths::exportsReportsDir();
        // Guards the recursive delete in init(): if the folder lay outside the temporary home this
        // check would fail, and QtTest then runs none of the tests.
        QVERIFY(m_folder.startsWith(m_home.path()));
    }

    // Runs before every test and every data row, so no file from an earlier one can cause a
    // replace prompt or be counted as a fresh export.
    void init()
    {
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
    }

    void headings_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("heading");
        QTest::addRow("live") << false << "Current Recipe Explainability Report";
        QTest::addRow("frozen") << true << "Frozen Recipe Explainability Report";
    }
    void headings()
    {
        QFETCH(bool, frozen);
        QFETCH(QString, heading);
        const RecipeExplainabilityReport report = reportFixture(frozen);
        ModalWatcher watcher;
        QString title;
        QString text;
        QStringList buttons;
        watcher.expect([&](QDialog *dialog) {
            title = dialog->windowTitle();
            text = dialog->findChild<QPlainTextEdit *>()->toPlainText();
            for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
                buttons << b->text();
        });
        RecipeExplainabilityReportDialog::showReport(nullptr, report);
        QCOMPARE(title, QStringLiteral("Recipe Explainability Report"));
        // The dialog adds just the heading and a blank line; the rest must be the unchanged plain
        // text of the report.
        QCOMPARE(text, heading + QStringLiteral("\n\n") + RecipeExplainability::toPlainText(report));
        // The order in a button box depends on the platform's style, so the texts are sorted
        // before comparing.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Close", "Export HTML", "Export JSON"}));
    }

    void exportsAreRepeatable_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("frozen");
        QTest::addRow("json, frozen") << true << true;
        QTest::addRow("json, live") << true << false;
        QTest::addRow("html, frozen") << false << true;
    }
    // Exports twice from one open dialog under different names and expects identical bytes, which
    // rules out anything in the file that depends on the moment or name of the export.
    void exportsAreRepeatable()
    {
        QFETCH(bool, json);
        QFETCH(bool, frozen);
        const RecipeExplainabilityReport report = reportFixture(frozen);
        const QString suffix = json ? QStringLiteral("json") : QStringLiteral("html");
        const QString objectName = json ? QStringLiteral("explainabilityExportJsonButton")
                                        : QStringLiteral("explainabilityExportHtmlButton");
        const QString exportTitle = json ? QStringLiteral("Export Explainability Report")
                                         : QStringLiteral("Export Explainability Report HTML");
        ScopedSwitch diag("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
        // Created before the dialog opens and kept until the end, as the log lines of both exports
        // are read from it after the dialog has closed.
        LogCapture log("qvn.analysis.explainability");

        ModalWatcher watcher;
        QStringList exportDialogTitles;
        QStringList prefilled;
        ShownBox first;
        ShownBox second;
        bool openAfterExports = false;
        QString textAfter;
        // Queues the target dialog first and the completion box second, in the order they appear,
        // and only then clicks. The click is handled synchronously, so anything queued after it
        // would come too late. Within this lambda `report` means the dialog and hides the report
        // data outside.
        const auto exportAs = [&](QDialog *report, const QString &name, ShownBox *box) {
            watcher.expect([&, name](QDialog *target) {
                exportDialogTitles << target->windowTitle();
                auto *field = target->findChild<QLineEdit *>(QStringLiteral("managedExportFileName"));
                prefilled << field->text();
                // The name is typed without an extension. The file is later found as "first.json"
                // or "first.html", so the export adds it.
                field->setText(name);
                target->findChild<QPushButton *>(QStringLiteral("managedExportButton"))->click();
            });
            watcher.expectBox(box, QStringLiteral("OK"));
            report->findChild<QPushButton *>(objectName)->click();
        };
        // Both exports run inside the handler of the report dialog, while that dialog is still
        // open. The second therefore also shows that the first did not close it.
        watcher.expect([&](QDialog *dialog) {
            exportAs(dialog, QStringLiteral("first"), &first);
            exportAs(dialog, QStringLiteral("second"), &second);
            openAfterExports = dialog->isVisible();
            textAfter = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        });
        RecipeExplainabilityReportDialog::showReport(nullptr, report);

        QVERIFY(watcher.unexpected.isEmpty());
        // Nothing left in the queue means that every announced dialog and box really appeared.
        QCOMPARE(watcher.pending(), 0);
        QCOMPARE(exportDialogTitles, (QStringList{exportTitle, exportTitle}));
        // value(0) gives an empty string if no export dialog was recorded, so that case fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(prefilled.value(0), QStringLiteral("recipe_explainability_report.") + suffix);
        QVERIFY(openAfterExports);
        QCOMPARE(textAfter, RecipeExplainabilityReportDialog::reportViewText(report));
        QCOMPARE(first.title, exportTitle);
        QCOMPARE(first.text, QStringLiteral("Export completed successfully."));

        const QString firstPath = m_folder + QStringLiteral("/first.") + suffix;
        const QByteArray bytes = readAll(firstPath);
        // The expected bytes come from the same converters, so this checks that the dialog writes
        // their output unaltered, with indented JSON and UTF-8 HTML.
        const QByteArray expected = json ? QJsonDocument(RecipeExplainability::reportToJson(report)).toJson(QJsonDocument::Indented)
                                         : RecipeExplainability::toHtml(report).toUtf8();
        QCOMPARE(bytes, expected);
        QCOMPARE(readAll(m_folder + QStringLiteral("/second.") + suffix), bytes);

        const QString stage = json ? QStringLiteral("export_json_ok") : QStringLiteral("export_html_ok");
        // A frozen JSON export gives "format=json frozen=1 hash=" followed by the content hash.
        // HTML lines end after the frozen flag.
        QString message = QStringLiteral("format=%1 frozen=%2").arg(suffix).arg(frozen ? 1 : 0);
        if (json)
            message += QStringLiteral(" hash=") + RecipeExplainability::contentHash(report);
        const QStringList okLines = log.linesContaining(stage);
        QCOMPARE(okLines.size(), 2);
        // Just the end of each line is compared, leaving the logger free to put its own prefix in
        // front.
        for (const QString &line : okLines)
            QVERIFY2(line.endsWith(QStringLiteral("[QVN_RECIPE_EXPLAINABILITY_DIAG] ") + stage + QLatin1Char(' ') + message),
                     qPrintable(line));
    }

    void cancelledExportWritesNothing()
    {
        ScopedSwitch diag("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
        LogCapture log("qvn.analysis.explainability");
        ModalWatcher watcher;
        bool openAfter = false;
        watcher.expect([&](QDialog *dialog) {
            // Queued from within the first handler, because the target dialog opens as a result of
            // the click that follows.
            watcher.expect([](QDialog *target) { target->reject(); });
            dialog->findChild<QPushButton *>(QStringLiteral("explainabilityExportJsonButton"))->click();
            openAfter = dialog->isVisible();
        });
        RecipeExplainabilityReportDialog::showReport(nullptr, reportFixture(false));
        QVERIFY(openAfter);
        // The report dialog and the target dialog, with no third one: cancelling brings up no
        // message box.
        QCOMPARE(watcher.shown(), 2);
        QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
        // A cancelled export leaves one log line of its own and must not be reported as
        // successful.
        QCOMPARE(log.linesContaining(QStringLiteral("export_json_cancelled")).size(), 1);
        QVERIFY(log.linesContaining(QStringLiteral("export_json_ok")).isEmpty());
    }

    void failedWriteKeepsDialogOpen()
    {
        // A folder where the file should go: the atomic write cannot replace it.
        QVERIFY(QDir(m_folder).mkdir(QStringLiteral("blocked.html")));
        ScopedSwitch diag("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
        LogCapture log("qvn.analysis.explainability");
        ModalWatcher watcher;
        ShownBox replacePrompt;
        ShownBox failure;
        bool openAfter = false;
        QString textAfter;
        const RecipeExplainabilityReport report = reportFixture(true);
        watcher.expect([&](QDialog *dialog) {
            watcher.expect([&](QDialog *target) {
                target->findChild<QLineEdit *>(QStringLiteral("managedExportFileName"))->setText(QStringLiteral("blocked"));
                // The name is already taken by the folder, so a replace prompt comes first.
                // Agreeing to it leads to the write that fails, and then to the failure box.
                watcher.expectBox(&replacePrompt, QStringLiteral("Replace"));
                watcher.expectBox(&failure, QStringLiteral("OK"));
                target->findChild<QPushButton *>(QStringLiteral("managedExportButton"))->click();
            });
            dialog->findChild<QPushButton *>(QStringLiteral("explainabilityExportHtmlButton"))->click();
            openAfter = dialog->isVisible();
            textAfter = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        });
        RecipeExplainabilityReportDialog::showReport(nullptr, report);
        QVERIFY(watcher.unexpected.isEmpty());
        QCOMPARE(watcher.pending(), 0);
        QVERIFY(openAfter);
        // A failed export must leave the report on screen as it was, so that the user can try
        // again.
        QCOMPARE(textAfter, RecipeExplainabilityReportDialog::reportViewText(report));
        QCOMPARE(failure.title, QStringLiteral("Export Explainability Report HTML"));
        QCOMPARE(failure.text, QStringLiteral("The file could not be exported."));
        const QString destination = m_folder + QStringLiteral("/blocked.html");
        QVERIFY2(failure.detailed.contains(QStringLiteral("Destination:\n") + destination), qPrintable(failure.detailed));
        const qsizetype reasonAt = failure.detailed.indexOf(QStringLiteral("Reason:\n"));
        // 8 is the length of "Reason:" plus its line break, so the check covers what comes after
        // it. It has to be more than blanks, but its wording is left open.
        QVERIFY2(reasonAt >= 0 && failure.detailed.mid(reasonAt + 8).trimmed().size() > 0, qPrintable(failure.detailed));
        // The folder in the way must survive the failed replacement.
        QVERIFY(QFileInfo(destination).isDir());
        QVERIFY(log.linesContaining(QStringLiteral("export_html_ok")).isEmpty());
    }

    void compareDialog()
    {
        // Differs from the other side in recipe name and summary alone, as both come from the same
        // fixture.
        RecipeExplainabilityReport b = reportFixture(false);
        b.recipeName = QStringLiteral("Autumn Liver");
        b.executiveSummary = QStringLiteral("A soft, fast-leaking attractor bait.");
        const RecipeExplainabilityComparison comparison = RecipeExplainability::compareReports(reportFixture(false), b);
        ModalWatcher watcher;
        QString title;
        QString text;
        QStringList buttons;
        QSize minimum;
        watcher.expect([&](QDialog *dialog) {
            title = dialog->windowTitle();
            minimum = dialog->minimumSize();
            text = dialog->findChild<QPlainTextEdit *>()->toPlainText();
            for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                buttons << button->text();
            // Closes the dialog through its own button; the count below shows that it is the
            // single one offered.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        });
        RecipeExplainabilityCompareDialog::showCompare(nullptr, comparison);
        QCOMPARE(title, QStringLiteral("Compare Explanation"));
        QCOMPARE(minimum, QSize(520, 420));
        QCOMPARE(buttons.size(), 1);
        // The dialog must show the comparison text unaltered; the next check fixes just its
        // opening line.
        QCOMPARE(text, RecipeExplainability::compareText(comparison));
        QVERIFY(text.startsWith(QStringLiteral("Compare Explanation (current evidence)")));
    }

private:
    // The folder is deleted together with this object, so as a member it stays available to all
    // tests of the class.
    QTemporaryDir m_home;
    // Set once in initTestCase(). init() deletes whatever it points to, so it must not be changed
    // to a folder outside m_home.
    QString m_folder;
};

QTEST_MAIN(TestRecipeExplainabilityReportDialog)
#include "TestRecipeExplainabilityReportDialog.moc"
