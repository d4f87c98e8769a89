// Parameter set files from the desktop window: save and load through the menu's
// code, a refused file that changes nothing and says why, and the Compare window.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/QD720SIM.h"
#include "core/ParameterCatalogue.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/ParameterWindows.h"
#include "platform/qt/TrendWindow.h"
#include "support/RecordingPlatform.h"

namespace {

// Each test builds its own Sim: a recording platform seeded as a returning user, a program started
// on it, and a temporary folder for files. The folder is removed when the Sim goes out of scope.
struct Sim {
    qd::testing::RecordingPlatform platform;
    qd::Program program;
    QTemporaryDir dir;

    Sim() {
        // Seeded before StartProgram, so start-up already sees the settings of a returning user.
        platform.SeedReturningUser();
        program = qd::StartProgram(platform.services, "/nonexistent/qd720sim");
    }
    qd::TSimForm& form() { return *program.form; }
    // A code such as "C1-01" is split into group letter, group digit and number. If the code does
    // not parse, QVERIFY fails the test and returns from this helper, so nothing is stored.
    void set(const char* code, float v) {
        qd::ParameterCode p;
        QVERIFY(qd::ParseParameterCode(code, p));
        qd::StoreParameterValue(*form().data, p.groupLetter, p.groupDigit, p.number, v);
    }
    // The parse result is ignored here; only codes the tests also pass to set are read back.
    float get(const char* code) {
        qd::ParameterCode p;
        qd::ParseParameterCode(code, p);
        return qd::FindParameterValue(*form().data, p.groupLetter, p.groupDigit, p.number).value;
    }
    // Flattens the values of every entry from 1 to parameterCount, skipping indices that have no
    // entry, and appends the active column. Comparing two such snapshots catches a changed value
    // and also a changed active column.
    std::vector<float> allValues() {
        std::vector<float> all;
        auto& d = *form().data;
        for (int i = 1; i <= d.state.parameterCount; ++i)
            if (const qd::ParameterEntry* e = d.parameters.Entry(i))
                all.insert(all.end(), e->values.begin(), e->values.end());
        all.push_back(static_cast<float>(d.state.activeColumn));
        return all;
    }
    // Returns the full path of the written file, so a test can hand the file over by path and
    // still expect the message to quote only its base name, such as "bad.qdp".
    QString write(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Walks the messages newest first and returns the text of the latest one of kind "error", so
    // an earlier error cannot hide a later one. An empty string means no error was reported at
    // all.
    std::string lastError() const {
        for (auto it = platform.messages.rbegin(); it != platform.messages.rend(); ++it)
            if (it->kind == "error") return it->text;
        return {};
    }
    // Reduces the rows to their codes, so QCOMPARE can print both lists when they differ.
    static std::vector<std::string> codes(const std::vector<qd::CompareRow>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.code);
        return out;
    }
};

}  // namespace

class ParameterWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void menuOffersTheFilesAndTheTrend() {
        Sim sim;
        qd::qt::MainWindow window(sim.form());
        QStringList texts;
        // Collects the text of every action under the window, whichever menu holds it.
        for (QAction* a : window.findChildren<QAction*>()) texts << a->text();
        for (const char* t :
             {"Save Parameters...", "Load Parameters...", "Compare Parameters...", "Trend..."})
            QVERIFY2(texts.contains(t), t);
        // Triggering the action runs the same path as the menu: a TrendWindow child appears, it is
        // visible, and the form's trend is running.
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == "Trend...") a->trigger();
        auto* trend = window.findChild<qd::qt::TrendWindow*>();
        QVERIFY(trend && trend->isVisible());
        QVERIFY(sim.form().trend.Running());
    }

    void savesAndLoadsBack() {
        Sim sim;
        sim.set("C1-01", 5.5f);
        const QString path = sim.dir.filePath("set.qdp");
        // Round trip: 5.5 is saved, overwritten with 10, and the load brings back 5.5 without
        // reporting an error.
        QVERIFY(qd::qt::SaveParametersTo(sim.form(), path, false));
        sim.set("C1-01", 10.0f);
        QVERIFY(qd::qt::LoadParametersFrom(sim.form(), path));
        QCOMPARE(sim.get("C1-01"), 5.5f);
        QVERIFY(sim.lastError().empty());
        // Saved with true, the file also has a line for C1-02, which this test never set.
        QVERIFY(qd::qt::SaveParametersTo(sim.form(), path, true));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\nC1-02 "));
        // A folder that does not exist makes the save fail and report why.
        QVERIFY(!qd::qt::SaveParametersTo(sim.form(), sim.dir.filePath("no/such/set.qdp"), false));
        QVERIFY(sim.lastError().find("could not be saved") != std::string::npos);
    }

    void aRefusedFileChangesNothingAndSaysWhy_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("out of range")
            << QByteArray("QD720 parameter set 1\ncontrol-method 0\nC1-01 5.5\nC1-02 -1\n")
            << "Line 4: C1-02: -1 is out of range";
        QTest::newRow("unknown version")
            << QByteArray("QD720 parameter set 7\ncontrol-method 0\nC1-01 5.5\n")
            << "Line 1: unknown format version 7";
        QTest::newRow("unknown code")
            << QByteArray("QD720 parameter set 1\ncontrol-method 0\nC1-01 5.5\nZ9-99 1\n")
            << "Line 4: unknown parameter Z9-99";
    }
    void aRefusedFileChangesNothingAndSaysWhy() {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        Sim sim;
        sim.set("C1-01", 7.0f);
        const std::vector<float> before = sim.allValues();
        QVERIFY(!qd::qt::LoadParametersFrom(sim.form(), sim.write("bad.qdp", text)));
        QVERIFY(sim.allValues() == before);
        const std::string message = sim.lastError();
        // The message must quote the base name, give the reason, and say that nothing changed.
        QVERIFY2(message.find("\"bad.qdp\" was not loaded") != std::string::npos, message.c_str());
        QVERIFY2(message.find(reason.toStdString()) != std::string::npos, message.c_str());
        QVERIFY(message.find("Every parameter is as it was") != std::string::npos);
    }

    void loadingWhileRunningIsRefused() {
        Sim sim;
        const QString path =
            sim.write("good.qdp", "QD720 parameter set 1\ncontrol-method 0\nC1-01 5.5\n");
        // The running flag is set directly on the state. Even a valid file is then refused and
        // leaves every value as it was.
        sim.form().data->state.runningForward = true;
        const std::vector<float> before = sim.allValues();
        QVERIFY(!qd::qt::LoadParametersFrom(sim.form(), path));
        QVERIFY(sim.allValues() == before);
        QVERIFY(sim.lastError().find("while the drive is running") != std::string::npos);
    }

    void compareFiltersExportsAndPrintsTheSheet() {
        Sim sim;
        sim.set("C1-01", 5.5f);
        // H1-03 is shown in hexadecimal: the 0x20 set here appears as 20 in the CSV below, and its
        // default appears as 24.
        sim.set("H1-03", 0x20);
        const QString path = sim.dir.filePath("handout.qdp");
        QVERIFY(qd::qt::SaveParametersTo(sim.form(), path, false));
        sim.set("C1-01", 7.0f);

        qd::qt::CompareWindow w(sim.form());
        w.show();
        // With no filter, every parameter has a row: more than 100.
        const int all = w.Table()->rowCount();
        QVERIFY(all > 100);
        // Column 5 is "In file" (the CSV header gives the column order). It stays hidden until a
        // file is set.
        QVERIFY(w.Table()->isColumnHidden(5));
        QVERIFY(w.SetFile(path));
        QVERIFY(!w.Table()->isColumnHidden(5));
        // modifiedOnly keeps the rows whose value differs from the default. Here that is C1-01
        // (7.0 against a default of 10.0) and H1-03 (20 against 24). Column 2 shows the drive's
        // value and column 5 the file's value.
        w.SetFilter({.modifiedOnly = true});
        QCOMPARE(Sim::codes(w.Shown()), (std::vector<std::string>{"C1-01", "H1-03"}));
        QCOMPARE(w.Table()->rowCount(), 2);
        QCOMPARE(w.Table()->item(0, 2)->text(), QString("7.0"));
        QCOMPARE(w.Table()->item(0, 5)->text(), QString("5.5"));
        // differsFromFile keeps only C1-01, where 7.0 differs from the file's 5.5. H1-03 matches
        // the file.
        w.SetFilter({.differsFromFile = true});
        QCOMPARE(Sim::codes(w.Shown()), (std::vector<std::string>{"C1-01"}));
        // The table follows the drive.
        sim.set("C1-01", 5.5f);
        // Refresh reads the drive again. C1-01 is back at 5.5 and now equals the file, so no row
        // differs from the file.
        w.Refresh();
        QCOMPARE(w.Table()->rowCount(), 0);

        // A refused file keeps the one compared with.
        QVERIFY(!w.SetFile(sim.write("bad.qdp", "QD720 parameter set 2\n")));
        QVERIFY(sim.lastError().find("Line 1: unknown format version 2") != std::string::npos);
        w.SetFilter({});
        // An empty filter shows every row again, the same count as before any file was set.
        QCOMPARE(w.Table()->rowCount(), all);
        QVERIFY(!w.Table()->item(0, 5)->text().isEmpty());

        const QString csv = sim.dir.filePath("compare.csv");
        // The export follows the current filter. Only the modified rows are written, with C1-01
        // now at 5.5 and an empty unit for H1-03.
        w.SetFilter({.modifiedOnly = true});
        QVERIFY(w.ExportCsv(csv));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("Code,Name,Value,Default,Unit,In file\n"
                                         "C1-01,Acceleration Time 1,5.5,10.0,sec.,5.5\n"
                                         "H1-03,Multi-Function Digital Input Terminal S3 "
                                         "Function,20,24,,20\n"));

        const QString pdf = sim.dir.filePath("sheet.pdf");
        QVERIFY(w.SaveSheetPdf(pdf));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        const QByteArray bytes = p.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // In PDF, /Count in the page tree gives the number of pages, so this checks that the sheet
        // fits on one page.
        QVERIFY(bytes.contains("/Count 1"));
        // Saving into a missing folder fails.
        QVERIFY(!w.SaveSheetPdf(sim.dir.filePath("no/such/sheet.pdf")));
    }
};

// QTEST_MAIN creates a full application object, which the widgets in these tests need.
QTEST_MAIN(ParameterWindowsTest)
#include "parameter_windows_test.moc"
