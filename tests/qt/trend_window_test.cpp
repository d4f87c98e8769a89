// The Trend window over the simulator's recorder: channels chosen, cursors that
// read the recorded values, a trigger captured with its history, scrolling back,
// and export of what is shown. Time moves on the simulator's clock only.
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/QD720SIM.h"
#include "app/TrendView.h"
#include "core/ParameterCatalogue.h"
#include "platform/qt/TrendChart.h"
#include "platform/qt/TrendWindow.h"
#include "support/RecordingPlatform.h"

using qd::TrendChannel;
using qd::qt::TrendWindow;

namespace {

// A fixture that builds the program for a returning user and opens a 1180 by 700 Trend window on
// it. With the power on and 500 ms run, the recorder already holds samples before any test looks.
struct Sim {
    qd::testing::RecordingPlatform platform;
    qd::Program program;
    std::unique_ptr<TrendWindow> trend;

    Sim() {
        platform.SeedReturningUser();
        program = qd::StartProgram(platform.services, "/nonexistent/qd720sim");
        auto& d = *form().data;
        qd::StoreParameterValue(d, 'C', '1', 1, 2.0f);  // 0 to 60 Hz in 2 s
        // The trigger test later expects output frequency above 29.9 at the end of its capture,
        // which fits this 30.
        qd::StoreParameterValue(d, 'D', '1', 1, 30.0f);
        trend = std::make_unique<TrendWindow>(form());
        trend->resize(1180, 700);
        trend->show();
        // The power goes on only after the window exists, so the window sees the recording from
        // its first samples.
        form().MainPower.on = true;
        advance(500);
    }
    qd::TSimForm& form() { return *program.form; }
    // The window refreshes as its timer would, every 50 ms of simulated time.
    void advance(int ms) {
        // Steps of 10 ms, so a `ms` that is not a multiple of 10 rounds up: advance(15) moves 20
        // ms. A refresh follows the step whenever t is a multiple of kRefreshMs; with 50 and
        // advance(100), refreshes come at +10 and +60 ms.
        for (int t = 0; t < ms; t += 10) {
            form().clock.Advance(10);
            if (t % TrendWindow::kRefreshMs == 0) trend->Refresh();
        }
        // This last refresh shows the final steps even when they fall between timer refreshes.
        trend->Refresh();
    }
    void run() {
        form().Run([this] { form().LOREKEYClick(); });
        // LO/RE toggles, so a second press is needed only when the first did not leave the drive
        // in local mode, where RUN is accepted.
        if (!form().data->state.localMode) form().Run([this] { form().LOREKEYClick(); });
        form().Run([this] { form().RunKeyClick(); });
    }
    QString status() { return trend->findChild<QLabel*>("TrendStatus")->text(); }
    // Matches a substring, and only among messages of kind "error".
    bool errorShown(const std::string& part) const {
        for (const auto& m : platform.messages)
            if (m.kind == "error" && m.text.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

class TrendWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensRecordingAndTakesUpToEightChannels() {
        Sim sim;
        QVERIFY(sim.form().trend.Running());
        auto* list = sim.trend->findChild<QListWidget*>("ChannelList");
        QCOMPARE(list->count(), qd::kTrendChannels);
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
        QCOMPARE(sim.trend->Channels().size(), size_t{8});
        int checked = 0;
        for (int i = 0; i < list->count(); ++i)
            checked += list->item(i)->checkState() == Qt::Checked;
        // Boxes past the eighth are unchecked again, so the list agrees with Channels().
        QCOMPARE(checked, 8);
        QVERIFY(sim.status().contains("At most 8"));
        // Clearing one makes room; a digital channel joins the on/off strip.
        list->item(0)->setCheckState(Qt::Unchecked);
        list->item(static_cast<int>(TrendChannel::MA))->setCheckState(Qt::Checked);
        QCOMPARE(sim.trend->Channels().back(), TrendChannel::MA);
        // Clearing row 0 took its channel out of the selection, so it no longer leads it.
        QVERIFY(sim.trend->Channels().front() != TrendChannel::OutputFrequency);
        sim.advance(1000);
        QVERIFY(sim.trend->Chart()->PointsDrawn() > 0);
    }

    void cursorsReadEveryChannelAndTheTimeBetween() {
        Sim sim;
        sim.trend->SetChannels(
            {TrendChannel::OutputFrequency, TrendChannel::OutputVoltage, TrendChannel::S1});
        // The run starts from the 0 to 60 Hz in 2 s ramp, so 500 ms and 1000 ms after start are
        // both still rising.
        sim.run();
        const int64_t start = sim.form().clock.Now();
        sim.advance(3000);
        sim.trend->SetCursors(start + 500, start + 1000);
        const QTableWidget* r = sim.trend->Readout();
        // One readout row for each of the three channels, with columns for the name, cursor A,
        // cursor B and B minus A.
        QCOMPARE(r->rowCount(), 3);
        const auto& rec = sim.form().trend;
        const float a = *qd::TrendValueAt(rec, TrendChannel::OutputFrequency, start + 500);
        const float b = *qd::TrendValueAt(rec, TrendChannel::OutputFrequency, start + 1000);
        QVERIFY(a > 5 && b > a + 10);  // on the ramp
        QCOMPARE(r->item(0, 0)->text(), QString("Output Frequency"));
        QCOMPARE(r->item(0, 1)->text(), QString::number(static_cast<double>(a), 'f', 2) + " Hz");
        QCOMPARE(r->item(0, 2)->text(), QString::number(static_cast<double>(b), 'f', 2) + " Hz");
        QCOMPARE(r->item(0, 3)->text(),
                 QString::number(static_cast<double>(b - a), 'f', 2) + " Hz");
        QVERIFY(r->item(1, 1)->text().endsWith(" V"));
        // A digital channel reads as a word, not a number. S1 was never switched on here.
        QCOMPARE(r->item(2, 1)->text(), QString("off"));
        // (1000 - 500) ms shown in seconds with two decimals.
        QVERIFY(sim.trend->findChild<QLabel*>("CursorTimes")->text().contains("B - A = 0.50 s"));

        // A press on the traces takes the nearer cursor there.
        QChartView* strip = sim.trend->Chart()->findChildren<QChartView*>().front();
        const QRectF plot = strip->chart()->plotArea();
        const auto [from, to] = sim.trend->VisibleSpan();
        // The press lands at 90% of the plot's width. For a span from 0 to 10000 that is t = 9000,
        // and cursor B, being nearer, moves there while A stays. The 40 ms tolerance allows for
        // pixel rounding.
        const int64_t t = from + (to - from) * 9 / 10;
        QTest::mousePress(strip->viewport(), Qt::LeftButton, {},
                          QPointF(plot.left() + plot.width() * 0.9, plot.center().y()).toPoint());
        QCOMPARE(sim.trend->Cursors()->first, start + 500);
        QVERIFY2(std::llabs(sim.trend->Cursors()->second - t) <= 40,
                 qPrintable(QString::number(sim.trend->Cursors()->second - t)));
    }

    void triggerOnRunCapturesWithHistoryBeforeIt() {
        Sim sim;
        sim.trend->SetSpanMs(10000);
        sim.trend->SetTrigger(qd::TrendTrigger::OnRun, 25);
        sim.advance(3000);
        QVERIFY(sim.trend->Running());
        QVERIFY(sim.status().contains("Waiting"));
        sim.run();
        // 8000 ms covers the 7500 ms after the trigger, so the capture completes and the window
        // stops running.
        sim.advance(8000);
        QVERIFY(!sim.trend->Running());
        const int64_t trigger = *sim.form().trend.TriggeredAt();
        QCOMPARE(sim.trend->VisibleSpan(), std::make_pair(trigger - 2500, trigger + 7500));
        QVERIFY(sim.status().contains("Captured"));
        // The capture holds still while recording goes on.
        sim.advance(2000);
        QCOMPARE(sim.trend->VisibleSpan().second, trigger + 7500);

        QTemporaryDir dir;
        const QString csv = dir.filePath("trend.csv");
        QVERIFY(sim.trend->ExportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.front(), QString("t (ms),outputFrequency (Hz),frequencyReference (Hz),"
                                        "outputCurrent (A),motorSpeed (RPM)"));
        // The header plus 1001 sample rows for the captured span.
        QCOMPARE(lines.size(), 1 + 1001);
        QCOMPARE(lines[1].section(',', 0, 0).toLongLong(), trigger - 2500);
        // Output frequency is 0 at the left edge, which lies before RUN was pressed.
        QCOMPARE(lines[1].section(',', 1, 1), QString("0"));  // history before RUN
        QVERIFY(lines.back().section(',', 1, 1).toDouble() > 29.9);

        const QString png = dir.filePath("trend.png");
        QVERIFY(sim.trend->ExportPng(png));
        const QImage image(png);
        QVERIFY(!image.isNull());
        // The PNG has exactly the chart widget's size.
        QCOMPARE(image.size(), sim.trend->Chart()->size());

        // The directory does not exist, so the write fails, returns false and reports an error
        // through the platform.
        QVERIFY(!sim.trend->ExportCsv(dir.filePath("missing/trend.csv")));
        QVERIFY(sim.errorShown("could not be written"));
    }

    void scrollsBackThroughWhatIsHeld() {
        Sim sim;
        sim.trend->SetSpanMs(5000);
        sim.advance(12000);
        const auto& rec = sim.form().trend;
        const int64_t newest = rec.At(rec.Size() - 1).t;
        // Running, the view holds the newest sample in its right half.
        auto [from, to] = sim.trend->VisibleSpan();
        QCOMPARE(to - from, int64_t{5000});
        QVERIFY(newest <= to && newest >= to - 2500);
        // The argument becomes the right edge: newest - 4000 gives the span from newest - 9000.
        // Scrolling also stops the following.
        sim.trend->ScrollTo(newest - 4000);
        QVERIFY(!sim.trend->Running());
        QCOMPARE(sim.trend->VisibleSpan(), std::make_pair(newest - 9000, newest - 4000));
        // Not before the oldest sample.
        sim.trend->ScrollTo(0);
        QCOMPARE(sim.trend->VisibleSpan().first, sim.form().trend.At(0).t);
        // Running again brings the view back to following the newest samples.
        sim.trend->SetRunning(true);
        sim.advance(3000);
        std::tie(from, to) = sim.trend->VisibleSpan();
        QVERIFY(newest + 3000 <= to && newest + 3000 >= to - 2500);
    }
};

QTEST_MAIN(TrendWindowTest)
#include "trend_window_test.moc"
