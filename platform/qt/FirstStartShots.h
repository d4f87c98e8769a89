// Pictures of a fresh user's first start, for looking at what a new trainee
// meets: the whole screen with the splash, with each question as it shows, and
// with the help after following one of its links; then the about box and the
// program setup with its help, and the program ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <set>

namespace qd::qt {

class MainWindow;
struct QtPlatform;

class FirstStartShots : public QObject {
public:
    // Watches for modal windows from now on, through the start-up's questions.
    FirstStartShots(const QString& dir, QtPlatform& platform);
    // The splash over the main window, before the first question.
    void Splash();
    // Start-up is over: after the last window of the first start has gone, the
    // help is opened, a link followed, and the program ends.
    void Started(MainWindow& window);

private:
    void Look();
    void Grab(const QString& name);
    void ShowHelp();
    void ShowAbout();
    void ShowSetup();

    QString dir_;
    QtPlatform& platform_;
    QPointer<MainWindow> window_;
    QTimer poll_;
    std::set<QWidget*> seen_;
    bool busy_ = false;
    int shots_ = 0;
    int idleTicks_ = 0;
};

}  // namespace qd::qt
