/*
 * Scripts a timed walk through the drive simulation and saves screenshots along the way. Each step
 * is a single-shot timer started inside the previous step's callback. This keeps the steps in
 * order and gives the simulation time to run between them. First it sets parameters and opens the
 * Trend window, then it starts the drive and saves the ramp. Next it arms a fault trigger and
 * raises S3, then saves the trip. Finally it opens Compare Parameters against a freshly saved file
 * and closes the main window.
 */
#include "platform/qt/TrendShots.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "core/ParameterCatalogue.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/ParameterWindows.h"
#include "platform/qt/TrendWindow.h"

namespace qd::qt {

namespace {

void Save(QWidget* w, const QString& path) {
    // Pending paint and layout events run first, so the grab shows the widget as it now stands.
    QCoreApplication::processEvents();
    w->grab().save(path);
}

}  // namespace

void ScheduleTrendShots(MainWindow& w, const QString& dir) {
    QDir().mkpath(dir);
    QTimer::singleShot(2500, &w, [&w, dir] {
        TSimForm& form = w.Form();
        DriveData& d = *form.data;
        StoreParameterValue(d, 'C', '1', 1, 4.0f);  // accel 4 s to 60 Hz
        StoreParameterValue(d, 'C', '1', 2, 3.0f);
        StoreParameterValue(d, 'D', '1', 1, 45.0f);
        StoreParameterValue(d, 'H', '1', 3, 0x20);  // S3: external fault
        form.MainPower.on = true;
        auto* trend = new TrendWindow(form, &w);
        trend->SetChannels({TrendChannel::OutputFrequency, TrendChannel::FrequencyReference,
                            TrendChannel::OutputCurrent, TrendChannel::MotorSpeed,
                            TrendChannel::OutputVoltage, TrendChannel::S3, TrendChannel::MA});
        trend->SetSpanMs(20000);
        trend->move(40, 30);
        trend->show();
        QTimer::singleShot(1500, &w, [&w, &form, trend, dir] {
            form.Run([&form] { form.LOREKEYClick(); });
            // The second click is made only when the first one left the drive out of local mode.
            if (!form.data->state.localMode) form.Run([&form] { form.LOREKEYClick(); });
            form.Run([&form] { form.RunKeyClick(); });
            QTimer::singleShot(8000, &w, [&w, &form, trend, dir] {
                Save(trend, dir + QStringLiteral("/trend-ramp.png"));
                // Armed for a fault with half the span of history, then the trip.
                trend->SetTrigger(TrendTrigger::OnFault, 50);
                QTimer::singleShot(1000, &w, [&form] { form.S3.on = true; });
                QTimer::singleShot(12500, &w, [&w, &form, trend, dir] {
                    // Cursors are placed only when the recorder reports a trigger moment: 2 s
                    // before it and 1 s after it.
                    if (const auto t = form.trend.TriggeredAt())
                        trend->SetCursors(*t - 2000, *t + 1000);
                    Save(trend, dir + QStringLiteral("/trend-trip.png"));
                    trend->close();
                    // A handed-out set, then the trainee's own changes beside it.
                    form.S3.on = false;
                    const QString file = dir + QStringLiteral("/handout.qdp");
                    // The file is saved before the two values below are changed, so the Compare
                    // window has changed values to set beside the saved ones.
                    SaveParametersTo(form, file, false);
                    StoreParameterValue(*form.data, 'C', '1', 1, 2.5f);
                    StoreParameterValue(*form.data, 'E', '2', 1, 3.2f);
                    auto* compare = new CompareWindow(form, &w);
                    compare->SetFile(file);
                    compare->move(40, 30);
                    compare->show();
                    QTimer::singleShot(800, &w, [&w, compare, dir] {
                        Save(compare, dir + QStringLiteral("/compare.png"));
                        compare->SetFilter({.modifiedOnly = true});
                        Save(compare, dir + QStringLiteral("/compare-modified.png"));
                        compare->SaveSheetPdf(dir + QStringLiteral("/parameter-sheet.pdf"));
                        // Closing the main window is the last step of the script.
                        w.close();
                    });
                });
            });
        });
    });
}

}  // namespace qd::qt
