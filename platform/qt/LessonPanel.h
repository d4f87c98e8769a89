// The lesson panel: a dock beside the client area that shows the running
// lesson (its task, the goals ticked live, hints, progress, time) and at the
// end its summary. It owns no lesson state: it shows what the practice's
// engine says, and is refreshed with the views.
#pragma once

#include <QDockWidget>
#include <QString>
#include <vector>

#include "script/Practice.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace qd::qt {

class MainWindow;

class LessonPanel : public QDockWidget {
public:
    LessonPanel(MainWindow& window, script::Practice& practice);

    // "Save Recording..." into the File menu, and the Lessons menu.
    void BuildMenus(QMenuBar* bar, QMenu* file);

    // A lesson file: started when it reads; otherwise a message with its line
    // and what is wrong, and nothing changes.
    bool OpenLessonFile(const QString& path);
    void Restart();
    void CloseLesson();
    // Writes the recording; a message when it cannot be written.
    bool SaveRecordingTo(const QString& path);
    // Shows the engine's state where it changed; cheap when nothing did.
    void Refresh();

    // Shipped lessons beside the program: file and title, by file name.
    struct Shipped {
        QString path, title;
    };
    static std::vector<Shipped> ShippedLessons(const QString& folder);

    // Read by tests and screenshots.
    QLabel* TaskTitle() const { return taskTitle_; }
    QListWidget* Goals() const { return goals_; }
    QPushButton* HintButton() const { return hintButton_; }
    QLabel* Hints() const { return hints_; }
    QPushButton* RestartButton() const { return restart_; }
    QLabel* Summary() const { return summary_; }
    bool ShowsSummary() const;

private:
    void BuildRunningPage(QWidget* page);
    void BuildSummaryPage(QWidget* page);
    void ShowLesson();
    void ShowTask();
    void ShowSummary();
    void ShowNextHint();
    void SaveRecordingAs(const QString& caption);
    void FitWindowToDock();
    void PopulateShipped(QMenu* menu);
    QString Elapsed() const;

    MainWindow& window_;
    script::Practice& practice_;
    QStackedWidget* pages_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* introToggle_ = nullptr;
    QLabel* intro_ = nullptr;
    QLabel* progressText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* taskTitle_ = nullptr;
    QLabel* taskText_ = nullptr;
    QListWidget* goals_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QLabel* hints_ = nullptr;
    QLabel* failed_ = nullptr;
    QLabel* clock_ = nullptr;
    QPushButton* restart_ = nullptr;
    QLabel* summaryTitle_ = nullptr;
    QLabel* summary_ = nullptr;
    QAction* showPanel_ = nullptr;

    // What is shown, to redraw only on change.
    int shownTask_ = -1;
    bool shownFinished_ = false;
    std::vector<bool> shownGoals_;
    size_t shownFailed_ = 0;
    QString shownClock_;
    int hintsShown_ = 0;
    bool grown_ = false;
};

}  // namespace qd::qt
