/*
 * Builds the dock panel that runs a lesson beside the main window, and the Lessons menu that opens
 * one. A lesson file is read into the Practice object; ShowLesson resets the panel's caches and
 * shows the running page. Each Refresh compares the engine's current task, goal states, failures
 * and clock with what the panel last showed and updates only what differs. When the engine
 * finishes, Refresh switches once to the summary page, where the attempt's recording can be saved.
 * Restart and Close act on Practice first, then redraw or hide the panel.
 */
#include "platform/qt/LessonPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "app/HelpWindows.h"
#include "platform/qt/InstructorGuide.h"
#include "platform/qt/MainWindow.h"
#include "script/LessonText.h"

namespace qd::qt {

namespace {

// The body's minimum width, and also the amount FitWindowToDock adds to the window.
constexpr int kPanelWidth = 330;

QString Plain(const std::string& s) {
    return QString::fromStdString(s);
}

// A text of several lesson-file lines, flowing to the panel's width.
QString Flowing(const std::string& s) {
    // Newlines become spaces, so the label's word wrap decides where lines end, not the file's
    // line breaks.
    return Plain(s).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QLabel* Wrapped(QWidget* parent, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    // Plain text, so any markup in lesson text is shown as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace


std::vector<LessonPanel::Shipped> LessonPanel::ShippedLessons(const QString& folder) {
    std::vector<Shipped> out;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.lesson")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        // The whole file is read as bytes; a file that cannot be opened hands the parser an empty
        // text.
        std::ifstream in(f.absoluteFilePath().toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        // A broken file is not offered here; opening it by name says why.
        if (auto lesson = script::ParseLesson(text.str(), error))
            out.push_back({f.absoluteFilePath(), Plain(lesson->title)});
    }
    return out;
}

LessonPanel::LessonPanel(MainWindow& window, script::Practice& practice)
    : QDockWidget(QStringLiteral("Lesson"), &window), window_(window), practice_(practice) {
    setObjectName(QStringLiteral("LessonPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    body->setMinimumWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(body);
    pages_ = new QStackedWidget(body);
    layout->addWidget(pages_);
    auto* running = new QWidget(pages_);
    auto* summary = new QWidget(pages_);
    // Page order is relied on elsewhere: index 0 is the running page and index 1 the summary.
    BuildRunningPage(running);
    BuildSummaryPage(summary);
    pages_->addWidget(running);
    pages_->addWidget(summary);
    setWidget(body);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    // The panel stays hidden until ShowLesson has a lesson to show.
    hide();
}

void LessonPanel::BuildRunningPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    title_ = Wrapped(page);
    QFont big = title_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    title_->setFont(big);
    v->addWidget(title_);

    introToggle_ = new QToolButton(page);
    introToggle_->setText(QStringLiteral("Introduction"));
    introToggle_->setCheckable(true);
    introToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    introToggle_->setAutoRaise(true);
    intro_ = Wrapped(page);
    // The intro text and the arrow follow the toggle's checked state.
    connect(introToggle_, &QToolButton::toggled, this, [this](bool open) {
        intro_->setVisible(open);
        introToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    v->addWidget(introToggle_);
    v->addWidget(intro_);

    progressText_ = new QLabel(page);
    progress_ = new QProgressBar(page);
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(10);
    v->addWidget(progressText_);
    v->addWidget(progress_);

    taskTitle_ = Wrapped(page);
    taskTitle_->setObjectName(QStringLiteral("LessonTaskTitle"));
    QFont bold = taskTitle_->font();
    bold.setBold(true);
    taskTitle_->setFont(bold);
    taskText_ = Wrapped(page);
    v->addSpacing(6);
    v->addWidget(taskTitle_);
    v->addWidget(taskText_);

    v->addWidget(new QLabel(QStringLiteral("Goals:"), page));
    goals_ = new QListWidget(page);
    goals_->setObjectName(QStringLiteral("LessonGoals"));
    goals_->setSelectionMode(QAbstractItemView::NoSelection);
    goals_->setFocusPolicy(Qt::NoFocus);
    goals_->setWordWrap(true);
    v->addWidget(goals_);

    hintButton_ = new QPushButton(QStringLiteral("Hint"), page);
    hintButton_->setObjectName(QStringLiteral("LessonHint"));
    hintButton_->setFocusPolicy(Qt::NoFocus);
    // Shows one more of the current task's hints on each click.
    connect(hintButton_, &QPushButton::clicked, this, [this] { ShowNextHint(); });
    hints_ = Wrapped(page);
    hints_->setStyleSheet(QStringLiteral("color: #204080"));
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(hintButton_);
    hintRow->addStretch();
    v->addLayout(hintRow);
    v->addWidget(hints_);

    failed_ = Wrapped(page);
    failed_->setStyleSheet(QStringLiteral("color: #b01010"));
    v->addWidget(failed_);
    v->addStretch();

    clock_ = new QLabel(page);
    v->addWidget(clock_);
    auto* buttons = new QHBoxLayout;
    restart_ = new QPushButton(QStringLiteral("Restart"), page);
    restart_->setObjectName(QStringLiteral("LessonRestart"));
    restart_->setToolTip(
        QStringLiteral("The drive back to its factory settings, the lesson from its start"));
    restart_->setFocusPolicy(Qt::NoFocus);
    connect(restart_, &QPushButton::clicked, this, [this] { Restart(); });
    auto* close = new QPushButton(QStringLiteral("Close Lesson"), page);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, [this] { CloseLesson(); });
    buttons->addWidget(restart_);
    buttons->addWidget(close);
    v->addLayout(buttons);
}

void LessonPanel::BuildSummaryPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    summaryTitle_ = Wrapped(page);
    QFont big = summaryTitle_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    summaryTitle_->setFont(big);
    summary_ = Wrapped(page);
    summary_->setObjectName(QStringLiteral("LessonSummary"));
    summary_->setTextFormat(Qt::RichText);
    v->addWidget(summaryTitle_);
    v->addWidget(summary_);
    v->addStretch();
    auto* save = new QPushButton(QStringLiteral("Save attempt..."), page);
    save->setFocusPolicy(Qt::NoFocus);
    connect(save, &QPushButton::clicked, this,
            [this] { SaveRecordingAs(QStringLiteral("Save attempt")); });
    auto* again = new QPushButton(QStringLiteral("Restart"), page);
    again->setFocusPolicy(Qt::NoFocus);
    connect(again, &QPushButton::clicked, this, [this] { Restart(); });
    auto* close = new QPushButton(QStringLiteral("Close Lesson"), page);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, [this] { CloseLesson(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(again);
    buttons->addWidget(close);
    v->addLayout(buttons);
}

void LessonPanel::BuildMenus(QMenuBar* bar, QMenu* file) {
    QAction* save = file->addAction(QStringLiteral("Save Recording..."));
    save->setToolTip(
        QStringLiteral("Everything done since the start (or the lesson's start) as a script"));
    connect(save, &QAction::triggered, this,
            [this] { SaveRecordingAs(QStringLiteral("Save recording")); });

    QMenu* lessons = bar->addMenu(QStringLiteral("&Lessons"));
    lessons->setObjectName(QStringLiteral("LessonsMenu"));
    PopulateShipped(lessons);
    lessons->addSeparator();
    // Closed by its title bar, the panel comes back here; the lesson goes on meanwhile.
    showPanel_ = toggleViewAction();
    showPanel_->setText(QStringLiteral("Show Lesson Panel"));
    showPanel_->setEnabled(false);
    lessons->addAction(showPanel_);
    connect(lessons->addAction(QStringLiteral("Open Lesson File...")), &QAction::triggered, this,
            [this] {
                const QString path = QFileDialog::getOpenFileName(
                    &window_, QStringLiteral("Open lesson"), QString(),
                    QStringLiteral("Lessons (*.lesson);;All files (*)"));
                // A cancelled dialog returns an empty path, and nothing is opened.
                if (!path.isEmpty()) OpenLessonFile(path);
            });
    lessons->addSeparator();
    connect(lessons->addAction(QStringLiteral("Lesson Help")), &QAction::triggered, this,
            [this] { GetHelp(window_.Form(), "Lessons"); });
    connect(lessons->addAction(QStringLiteral("Instructor's Guide")), &QAction::triggered, this,
            [this] { ShowInstructorGuide(&window_, window_.Form().platform.messages); });
}

void LessonPanel::PopulateShipped(QMenu* menu) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/lessons");
    const std::vector<Shipped> shipped = ShippedLessons(folder);
    // With no lessons found, a disabled placeholder item keeps the menu from looking broken.
    if (shipped.empty()) menu->addAction(QStringLiteral("(no lessons found)"))->setEnabled(false);
    for (const Shipped& s : shipped)
        connect(menu->addAction(s.title), &QAction::triggered, this,
                [this, path = s.path] { OpenLessonFile(path); });
}

bool LessonPanel::OpenLessonFile(const QString& path) {
    QFile f(path);
    std::string error;
    // Either failure, opening the file or parsing the lesson, leads to one message with its
    // reason.
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString().toStdString();
    } else if (practice_.OpenLesson(f.readAll().toStdString(), error)) {
        ShowLesson();
        return true;
    }
    window_.Form().platform.messages.Error(
        "The lesson " + QFileInfo(path).fileName().toStdString() + " cannot be used: " + error);
    // If Practice still has a current lesson after a failed open, the panel is left as it was.
    if (!practice_.CurrentLesson()) CloseLesson();
    return false;
}

void LessonPanel::ShowLesson() {
    const script::Lesson* lesson = practice_.CurrentLesson();
    if (!lesson) return;
    title_->setText(Plain(lesson->title));
    intro_->setText(Flowing(lesson->intro));
    // The intro starts expanded. Visibility and the arrow are set directly because
    // setChecked(true) emits no toggled when the button is already checked. With no intro, both
    // the toggle and the text are hidden.
    introToggle_->setVisible(!lesson->intro.empty());
    introToggle_->setChecked(true);
    intro_->setVisible(!lesson->intro.empty());
    introToggle_->setArrowType(Qt::DownArrow);
    progress_->setRange(0, static_cast<int>(lesson->tasks.size()));
    // The caches are reset to values the engine's state will not match, so the next Refresh
    // redraws the task, goals and clock.
    shownTask_ = -1;
    shownFinished_ = false;
    shownFailed_ = 0;
    shownClock_.clear();
    pages_->setCurrentIndex(0);
    failed_->clear();
    if (showPanel_) showPanel_->setEnabled(true);
    // The window grows only when the panel first appears, not on every new lesson.
    if (isHidden()) {
        show();
        FitWindowToDock();
    }
    window_.SyncViews();
    // The start block's waits moved the clock ahead of the wall: the pump
    // counts from here, or the drive would stand still for that long.
    if (window_.Pump().Running()) window_.Pump().Start();
}

void LessonPanel::FitWindowToDock() {
    // The dock takes its room beside the client area, not from it: the window
    // grows by the panel's width as far as the screen allows.
    if (grown_ || window_.isMaximized() || window_.isFullScreen()) return;
    // grown_ is set before any resize, so the window is widened at most once. Example: a window
    // 1000 wide asks for 1350; a screen 1280 wide caps it at 1264.
    grown_ = true;
    int width = window_.width() + kPanelWidth + 20;
    if (const QScreen* s = window_.screen())
        width = std::min(width, s->availableGeometry().width() - 16);
    // The window is only ever widened, never narrowed.
    if (width > window_.width()) window_.resize(width, window_.height());
}

void LessonPanel::Restart() {
    std::string error;
    // A failed restart reports the reason and closes the lesson instead of showing a half-started
    // one.
    if (!practice_.Restart(error)) {
        window_.Form().platform.messages.Error("The lesson cannot start: " + error);
        CloseLesson();
        return;
    }
    ShowLesson();
}

void LessonPanel::CloseLesson() {
    practice_.CloseLesson();
    if (showPanel_) showPanel_->setEnabled(false);
    hide();
}

bool LessonPanel::ShowsSummary() const {
    return pages_->currentIndex() == 1;
}

void LessonPanel::ShowTask() {
    // Dereferences without checks; Refresh calls it only while the engine exists and has not
    // finished.
    const script::Lesson& lesson = *practice_.CurrentLesson();
    const script::LessonEngine& engine = *practice_.Engine();
    const int n = engine.CurrentTask();
    const int total = static_cast<int>(lesson.tasks.size());
    progress_->setValue(n);
    // The bar counts finished tasks and the label names the one being worked on, capped at the
    // total: at task index 2 of 5, the label reads Task 3 of 5 and the bar stands at 2.
    progressText_->setText(QStringLiteral("Task %1 of %2").arg(std::min(n + 1, total)).arg(total));
    const script::Task& task = lesson.tasks[static_cast<size_t>(n)];
    taskTitle_->setText(Plain(task.title));
    QString text = Flowing(task.text);
    // The time limit is shown in whole seconds, truncated: 2500 ms shows as 2 s.
    if (task.withinMs) text += QStringLiteral("\n(within %1 s)").arg(*task.withinMs / 1000);
    taskText_->setText(text);
    goals_->clear();
    for (const script::Goal& g : task.goals) {
        auto* item = new QListWidgetItem(Plain(script::GoalText(g)), goals_);
        // Enabled but not user-checkable; only Refresh sets the check marks.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setToolTip(Plain(g.condition.text));
    }
    // As high as its goals, so the hints sit right under them.
    int rows = 0;
    // The rows' heights plus the frame and a few pixels, so the list shows every goal without
    // scrolling.
    for (int i = 0; i < goals_->count(); ++i) rows += goals_->sizeHintForRow(i);
    goals_->setFixedHeight(rows + 2 * goals_->frameWidth() + 6);
    // All false, matching the unchecked items, so Refresh ticks exactly the goals already met.
    shownGoals_.assign(task.goals.size(), false);
    hintsShown_ = 0;
    hints_->clear();
    hints_->hide();
    hintButton_->setEnabled(!task.hints.empty());
    hintButton_->setText(task.hints.empty() ? QStringLiteral("No hints")
                                            : QStringLiteral("Hint (%1)").arg(task.hints.size()));
}

void LessonPanel::ShowNextHint() {
    const script::LessonEngine* engine = practice_.Engine();
    // No engine, or a finished one, has no current task to take hints from.
    if (!engine || engine->Finished()) return;
    const script::Task& task =
        practice_.CurrentLesson()->tasks[static_cast<size_t>(engine->CurrentTask())];
    if (hintsShown_ >= static_cast<int>(task.hints.size())) return;
    ++hintsShown_;
    QStringList shown;
    // The label is rebuilt with every hint revealed so far, numbered from 1.
    for (int i = 0; i < hintsShown_; ++i)
        shown << QStringLiteral("Hint %1: %2")
                     .arg(i + 1)
                     .arg(Plain(task.hints[static_cast<size_t>(i)]));
    hints_->setText(shown.join(QLatin1Char('\n')));
    hints_->show();
    const int left = static_cast<int>(task.hints.size()) - hintsShown_;
    hintButton_->setEnabled(left > 0);
    hintButton_->setText(left > 0 ? QStringLiteral("Next hint (%1)").arg(left)
                                  : QStringLiteral("No more hints"));
}

QString LessonPanel::Elapsed() const {
    const script::LessonEngine& engine = *practice_.Engine();
    // Milliseconds from the engine's start to the time of its latest result; a negative difference
    // shows as 0:00. Example: 125400 ms is 125 s, shown as 2:05.
    const int64_t ms = engine.Result().t - engine.StartedAt();
    const int64_t s = std::max<int64_t>(0, ms / 1000);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void LessonPanel::ShowSummary() {
    const script::Lesson& lesson = *practice_.CurrentLesson();
    const script::LessonEngine& engine = *practice_.Engine();
    const script::LessonResult r = engine.Result();
    summaryTitle_->setText(r.Passed() ? QStringLiteral("Well done: lesson complete")
                                      : QStringLiteral("Lesson ended"));
    // The summary label is rich text, so lesson titles and failure texts are escaped first.
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(Plain(lesson.title).toHtmlEscaped());
    html += QStringLiteral(
                "<table cellspacing=4>"
                "<tr><td>Score</td><td><b style='font-size:large'>%1 of %2 tasks</b></td></tr>"
                "<tr><td>Time</td><td>%3</td></tr>"
                "<tr><td>Key presses</td><td>%4</td></tr></table>")
                .arg(r.done)
                .arg(r.total)
                .arg(Elapsed())
                .arg(r.keys);
    html += QStringLiteral("<p>Tasks:</p><ol>");
    for (size_t i = 0; i < lesson.tasks.size(); ++i) {
        // Tasks() is read by the same index as the lesson's tasks, one result per task.
        const script::TaskResult& t = engine.Tasks()[i];
        const QString title = Plain(lesson.tasks[i].title).toHtmlEscaped();
        html += t.done ? QStringLiteral("<li>\u2714 %1 (%2 keys)</li>").arg(title).arg(t.keys)
                       : QStringLiteral("<li>\u2718 %1: not done</li>").arg(title);
    }
    html += QStringLiteral("</ol>");
    if (!r.failed.empty()) {
        html += QStringLiteral("<p style='color:#b01010'>What went wrong:</p><ul>");
        for (const std::string& f : r.failed)
            html +=
                QStringLiteral("<li style='color:#b01010'>%1</li>").arg(Plain(f).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("<p>Save the attempt to hand it to your instructor.</p>");
    summary_->setText(html);
    // Index 1 is the summary page.
    pages_->setCurrentIndex(1);
}

void LessonPanel::Refresh() {
    const script::LessonEngine* engine = practice_.Engine();
    // Nothing happens while the panel is hidden. Once it is shown again, the comparisons below
    // catch up with whatever changed meanwhile.
    if (!engine || isHidden()) return;
    if (engine->Finished()) {
        // The summary is built only once per run; ShowLesson clears this flag.
        if (!shownFinished_) {
            shownFinished_ = true;
            ShowSummary();
        }
        return;
    }
    if (engine->CurrentTask() != shownTask_) {
        shownTask_ = engine->CurrentTask();
        ShowTask();
    }
    const std::vector<bool>& met = engine->GoalsMet();
    // Bounded by both sizes, so a goal list of a different length never indexes past either.
    for (size_t g = 0; g < met.size() && g < shownGoals_.size(); ++g) {
        if (met[g] == shownGoals_[g]) continue;
        shownGoals_[g] = met[g];
        if (QListWidgetItem* item = goals_->item(static_cast<int>(g)))
            item->setCheckState(met[g] ? Qt::Checked : Qt::Unchecked);
    }
    const script::LessonResult r = engine->Result();
    // Failures are compared by count only; the whole list is rebuilt whenever the count changes.
    if (r.failed.size() != shownFailed_) {
        shownFailed_ = r.failed.size();
        QStringList lines;
        for (const std::string& f : r.failed) lines << Plain(f);
        failed_->setText(lines.join(QLatin1Char('\n')));
    }
    const QString clock = QStringLiteral("Time %1    Key presses %2").arg(Elapsed()).arg(r.keys);
    // The formatted string is its own cache, so the label is set only when the seconds or the key
    // count change.
    if (clock != shownClock_) {
        shownClock_ = clock;
        clock_->setText(clock);
    }
}

bool LessonPanel::SaveRecordingTo(const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile f(path);
    const std::string text = practice_.Recording();
    // Opening, a full-length write and the commit must all succeed. Any failure falls through to a
    // single message with the file's error string.
    if (f.open(QIODevice::WriteOnly) &&
        f.write(text.data(), static_cast<qint64>(text.size())) ==
            static_cast<qint64>(text.size()) &&
        f.commit())
        return true;
    window_.Form().platform.messages.Error("The recording cannot be saved to " +
                                           path.toStdString() + ": " +
                                           f.errorString().toStdString());
    return false;
}

void LessonPanel::SaveRecordingAs(const QString& caption) {
    const QString path =
        QFileDialog::getSaveFileName(&window_, caption, QStringLiteral("attempt.script"),
                                     QStringLiteral("Scripts (*.script);;All files (*)"));
    if (!path.isEmpty()) SaveRecordingTo(path);
}

}  // namespace qd::qt
