// The window scales its client area from the layout table: every view at its
// row's rectangle times the zoom, clicks landing where the drawing is, and the
// chosen zoom kept in the settings store for the next start.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/QD720SIM.h"
#include "app/WindowLayout.h"
#include "platform/qt/MainWindow.h"
#include "support/RecordingPlatform.h"

using qd::LayoutItem;
using qd::LayoutKind;
using qd::qt::MainWindow;

namespace {

constexpr const char* kZoomKey = "SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\ZOOM";
constexpr const char* kPowerOffKeyMessage =
    "To use the digital operator the Main Power Switch has to be in the On position";

struct Sim {
    qd::testing::RecordingPlatform platform;
    qd::Program program;
    std::unique_ptr<MainWindow> window;

    explicit Sim(const std::string& storedZoom = {}) {
        platform.SeedReturningUser();
        if (!storedZoom.empty()) platform.store[kZoomKey] = storedZoom;
        program = qd::StartProgram(platform.services, "/nonexistent/qd720sim");
        if (program.form) window = std::make_unique<MainWindow>(*program.form);
    }
    qd::TSimForm& form() { return *program.form; }
    QWidget* find(const char* name) {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QAction* viewItem(const QString& text) {
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == QStringLiteral("&View"))
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == text) return a;
        return nullptr;
    }
    // A point of the design space where the client area shows it now.
    QPoint clientPoint(double x, double y) const {
        const double z = window->Zoom();
        return QPoint(static_cast<int>(std::lround(x * z)), static_cast<int>(std::lround(y * z)));
    }
    // Clicks the client area at a design point, on whatever widget is drawn there.
    QWidget* clickAt(double x, double y) {
        const QPoint at = clientPoint(x, y);
        QWidget* hit = window->Client()->childAt(at);
        if (hit) QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window->Client(), at));
        return hit;
    }
    // Clicks a named control at a point given as fractions of its drawing, through
    // the client area's own hit test.
    QWidget* clickOn(const char* name, double fx, double fy) {
        QWidget* w = find(name);
        const QPoint at = w->mapTo(window->Client(), QPoint(static_cast<int>(fx * w->width()),
                                                            static_cast<int>(fy * w->height())));
        QWidget* hit = window->Client()->childAt(at);
        if (hit) QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window->Client(), at));
        return hit;
    }
    void click(const char* name) {
        QWidget* w = find(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    bool messageShown(const std::string& text) const {
        for (const auto& m : platform.messages)
            if (m.text == text) return true;
        return false;
    }
};

QRect Times(const qd::LayoutRect& r, int z) {
    return QRect(r.x * z, r.y * z, r.w * z, r.h * z);
}

}  // namespace

class WindowZoomTest : public QObject {
    Q_OBJECT

private slots:
    void atTwoHundredPercentEveryRowIsDrawnAtTwiceItsRectangle() {
        Sim sim;
        sim.window->SetZoomSetting(200);
        QCOMPARE(sim.window->Zoom(), 2.0);
        QCOMPARE(sim.window->Client()->size(), QSize(2 * qd::kDesignWidth, 2 * qd::kDesignHeight));
        for (const LayoutItem& row : qd::MainWindowLayout()) {
            QWidget* w = sim.find(row.name);
            QVERIFY2(w, row.name);
            // Tab pages are placed by their tab widget, under its tab bar.
            if (row.kind == LayoutKind::Page) continue;
            QCOMPARE(w->geometry(), Times(row.rect, 2));
            const QString parent =
                *row.parent ? QString::fromLatin1(row.parent) : QStringLiteral("Client");
            QVERIFY2(w->parentWidget()->objectName() == parent, row.name);
            // Captions and Qt's own widgets carry their type at the zoom.
            if (row.fontPx > 0 && (row.kind == LayoutKind::Caption ||
                                   row.kind == LayoutKind::List || row.kind == LayoutKind::Button))
                QVERIFY2(w->font().pixelSize() == 2 * row.fontPx, row.name);
        }
        // Each page starts below the tab bar where the table says, and holds all it
        // carries unclipped.
        sim.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(sim.window.get()));
        for (int i = 0; i < 3; ++i) {
            sim.window->Tabs()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QWidget* page = sim.window->Tabs()->currentWidget();
            const LayoutItem& pageRow = *qd::FindLayoutItem(page->objectName().toStdString());
            QCOMPARE(page->mapTo(sim.window->Tabs(), QPoint()).y(), 2 * pageRow.rect.y);
            for (const LayoutItem& row : qd::MainWindowLayout())
                if (QString::fromLatin1(row.parent) == page->objectName())
                    QVERIFY2(page->rect().contains(Times(row.rect, 2)), row.name);
        }
    }

    void aClickWhereAScaledControlIsDrawnReachesIt() {
        Sim sim("200");
        QCOMPARE(sim.window->Zoom(), 2.0);
        // Every key is hit at the centre of its drawing; the simulator sees the key.
        for (const char* key : {"EscKey", "LeftKey", "EnterKey", "UpKey", "Downkey", "RunKey",
                                "StopKey", "LOREKEY"}) {
            const qd::LayoutRect r = qd::ClientRectOf(*qd::FindLayoutItem(key));
            // Off the key lamps, which let clicks through anyway.
            const QPoint at = sim.clientPoint(r.x + r.w * 0.6, r.y + r.h * 0.5);
            QWidget* hit = sim.window->Client()->childAt(at);
            QVERIFY2(hit && hit->objectName() == QString::fromLatin1(key), key);
        }
        const qd::LayoutRect up = qd::ClientRectOf(*qd::FindLayoutItem("UpKey"));
        QCOMPARE(sim.clickAt(up.x + up.w / 2.0, up.y + up.h / 2.0)->objectName(),
                 QStringLiteral("UpKey"));
        QVERIFY(sim.messageShown(kPowerOffKeyMessage));

        const qd::LayoutRect power = qd::ClientRectOf(*qd::FindLayoutItem("MainPower"));
        sim.clickAt(power.x + power.w / 2.0, power.y + power.h / 2.0);
        QVERIFY(sim.form().MainPower.on);

        // The terminal page, the knob and the slider take the point they draw there.
        sim.window->Tabs()->setCurrentIndex(0);
        sim.window->show();
        QCOMPARE(sim.clickOn("S3", 0.5, 0.3)->objectName(), QStringLiteral("S3"));
        QVERIFY(sim.form().S3.on);
        // Level with the dial's centre (above the position display), to the right:
        // three quarters of the sweep and more, 25/3 V.
        QCOMPARE(sim.clickOn("A1POT", 0.9, (128 - 16) / 2.0 / 128 + 2.0 / 128)->objectName(),
                 QStringLiteral("A1POT"));
        QVERIFY2(std::abs(sim.form().A1POT.position - 25.0 / 3) < 0.05,
                 qPrintable(QString::number(sim.form().A1POT.position)));
        QCOMPARE(sim.clickOn("RPINPUT", 0.5, 0.3)->objectName(), QStringLiteral("RPINPUT"));
        QVERIFY2(std::abs(sim.form().RPINPUT.position - 50) <= 1,
                 qPrintable(QString::number(sim.form().RPINPUT.position)));
        // The check box takes a click on its caption too.
        sim.clickOn("TerminalVersion", 0.6, 0.5);
        QVERIFY(sim.form().TerminalVersion.checked);

        // With the client area larger than the window, the arrow keys still go to
        // the keypad, not to the scroll bars.
        sim.window->activateWindow();
        if (!QTest::qWaitForWindowActive(sim.window.get())) QSKIP("no active window here");
        sim.window->resize(800, 600);
        sim.click("MainPower");
        sim.platform.messages.clear();
        QTest::keyClick(sim.window.get(), Qt::Key_Down);
        QVERIFY(sim.messageShown(kPowerOffKeyMessage));
    }

    void theChosenZoomIsRestoredAtTheNextStart() {
        std::map<std::string, std::string> kept;
        {
            Sim sim;
            QCOMPARE(sim.window->ZoomSetting(), qd::kZoomFit);
            sim.viewItem(QStringLiteral("150 %"))->trigger();
            QCOMPARE(sim.window->Zoom(), 1.5);
            QCOMPARE(sim.platform.store[kZoomKey], std::string("150"));
            kept = sim.platform.store;
        }
        Sim again(kept[kZoomKey]);
        QCOMPARE(again.window->ZoomSetting(), 150);
        QCOMPARE(again.window->Zoom(), 1.5);
        QCOMPARE(again.find("DIS1")->geometry(),
                 QRect(45, 63, 66, 108));  // (30, 42, 44, 72) times 1.5
        QVERIFY(again.viewItem(QStringLiteral("150 %"))->isChecked());
    }

    void zoomInAndOutStepAndTheWindowCanBeFitted() {
        Sim sim;
        sim.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(sim.window.get()));
        QCOMPARE(sim.window->Zoom(), 1.0);
        struct Step {
            const char* item;
            double zoom;
        };
        const Step steps[] = {{"Zoom In", 1.25}, {"Zoom In", 1.5},  {"Zoom In", 2.0},
                              {"Zoom In", 2.0},  {"Zoom Out", 1.5}, {"100 %", 1.0},
                              {"Zoom Out", 1.0}};
        for (const Step& s : steps) {
            sim.viewItem(QString::fromLatin1(s.item))->trigger();
            QCOMPARE(sim.window->Zoom(), s.zoom);
        }
        // Fitted, the client area follows the window with its aspect kept.
        sim.viewItem(QStringLiteral("Fit to Window"))->trigger();
        QCOMPARE(sim.platform.store[kZoomKey], std::string("0"));
        const int menu = sim.window->menuBar()->height();
        sim.window->resize(1536, 2 * qd::kDesignHeight + menu);
        QTRY_COMPARE(sim.window->Zoom(), 1.5);
        QCOMPARE(sim.find("UpKey")->geometry(), QRect(183, 342, 138, 72));
        // Zooming in from a fitted 150 % goes to the next step up.
        sim.viewItem(QStringLiteral("Zoom In"))->trigger();
        QCOMPARE(sim.window->Zoom(), 2.0);
    }
};

QTEST_MAIN(WindowZoomTest)
#include "window_zoom_test.moc"
