/*
 * Gives the parameter menu its save, load and compare commands, and the window that compares the
 * drive's parameters with a chosen file. Save and load run the form's own routines inside form.Run
 * and report a failure through the form's message box with the file name and the reason.
 * CompareWindow keeps the file it read, the rows it last showed and a one-second timer that runs
 * only while it is visible; each Refresh recomputes the comparison, filters it by two check boxes
 * and rewrites the table only when the result changed. CSV export uses the shown rows; the PDF and
 * printout use SheetRows.
 */
#include "platform/qt/ParameterWindows.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/ParameterSheet.h"

namespace qd::qt {

namespace {

// The save dialog hands back the filter the user picked, and that string alone decides whether all
// parameters are saved, so the two save filters must stay different.
constexpr const char* kModifiedFilter = "Parameter set, modified parameters (*.qdp)";
constexpr const char* kAllFilter = "Parameter set, all parameters (*.qdp)";
constexpr const char* kOpenFilter = "Parameter sets (*.qdp);;All files (*)";

// Only the file's name, not its folder, goes into messages: "dir/set.qdp" gives set.qdp in quotes.
std::string Quoted(const QString& path) {
    return "\"" + QFileInfo(path).fileName().toStdString() + "\"";
}

// "line 4: ..." as the start of a sentence.
std::string Sentence(std::string reason) {
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
    if (!reason.empty() && reason.back() != '.') reason += '.';
    return reason;
}

// Raising and activating as well as showing brings forward a window that is already open behind
// others.
void ShowWindow(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

bool SaveParametersTo(TSimForm& form, const QString& path, bool all) {
    std::string error;
    bool ok = false;
    // The save runs through form.Run like the form's other handlers; SaveParameters fills error
    // when it fails.
    form.Run([&] { ok = form.SaveParameters(path.toStdString(), all, error); });
    if (!ok)
        form.platform.messages.Error("The parameters could not be saved to " + Quoted(path) +
                                     ".\n\n" + Sentence(error));
    return ok;
}

bool LoadParametersFrom(TSimForm& form, const QString& path) {
    const DriveState& s = form.data->state;
    // Loading is refused while the drive runs in either direction, before the file is even read.
    if (s.runningForward || s.runningReverse) {
        form.platform.messages.Error(
            "Parameters cannot be loaded while the drive is running. Stop the drive first, then "
            "load the file again.");
        return false;
    }
    std::string error;
    bool ok = false;
    form.Run([&] { ok = form.LoadParameters(path.toStdString(), error); });
    if (!ok)
        form.platform.messages.Error(Quoted(path) + " was not loaded.\n\n" + Sentence(error) +
                                     "\n\nEvery parameter is as it was.");
    return ok;
}

void AddParameterMenuItems(QMenu* menu, QWidget* window, TSimForm& form) {
    QAction* save = menu->addAction(QStringLiteral("Save Parameters..."));
    QObject::connect(save, &QAction::triggered, window, [window, &form] {
        // The modified-only filter is preselected; the dialog writes the user's choice back into
        // this string.
        QString filter = QString::fromLatin1(kModifiedFilter);
        QString path = QFileDialog::getSaveFileName(
            window, QStringLiteral("Save Parameters"), QDir::home().filePath("parameters.qdp"),
            QStringLiteral("%1;;%2").arg(QString::fromLatin1(kModifiedFilter),
                                         QString::fromLatin1(kAllFilter)),
            &filter);
        if (path.isEmpty()) return;
        // A name without a suffix gets .qdp, e.g. "set1" becomes "set1.qdp", while "set1.txt" is
        // kept as typed.
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".qdp");
        SaveParametersTo(form, path, filter == QString::fromLatin1(kAllFilter));
    });
    QAction* load = menu->addAction(QStringLiteral("Load Parameters..."));
    QObject::connect(load, &QAction::triggered, window, [window, &form] {
        const QString path =
            QFileDialog::getOpenFileName(window, QStringLiteral("Load Parameters"),
                                         QDir::homePath(), QString::fromLatin1(kOpenFilter));
        if (!path.isEmpty()) LoadParametersFrom(form, path);
    });
    QAction* compare = menu->addAction(QStringLiteral("Compare Parameters..."));
    QObject::connect(compare, &QAction::triggered, window, [window, &form] {
        // An existing compare window under this window is reused, so repeated choices show one
        // window; a new one is parented to the window and owned by it.
        auto* w = window->findChild<CompareWindow*>();
        if (!w) w = new CompareWindow(form, window);
        ShowWindow(w);
    });
}

CompareWindow::CompareWindow(TSimForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QStringLiteral("Compare Parameters"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Compare with:"), this));
    fileLabel_ = new QLabel(QStringLiteral("(no file chosen)"), this);
    fileLabel_->setObjectName(QStringLiteral("CompareFile"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileRow->addWidget(fileLabel_, 1);
    auto* choose = new QPushButton(QStringLiteral("Choose File..."), this);
    connect(choose, &QPushButton::clicked, this, [this] { ChooseFile(); });
    fileRow->addWidget(choose);

    auto* filterRow = new QHBoxLayout;
    modifiedBox_ = new QCheckBox(QStringLiteral("Modified only"), this);
    modifiedBox_->setObjectName(QStringLiteral("ModifiedOnly"));
    differsBox_ = new QCheckBox(QStringLiteral("Differs from file"), this);
    differsBox_->setObjectName(QStringLiteral("DiffersFromFile"));
    // Differs from file means nothing until a file is read; SetFile enables it.
    differsBox_->setEnabled(false);
    for (QCheckBox* box : {modifiedBox_, differsBox_}) {
        connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
        filterRow->addWidget(box);
    }
    filterRow->addStretch();
    countLabel_ = new QLabel(this);
    filterRow->addWidget(countLabel_);

    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName(QStringLiteral("CompareTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Name"),
                                       QStringLiteral("Value now"), QStringLiteral("Default"),
                                       QStringLiteral("Unit"), QStringLiteral("In file")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column takes the spare width; the others fit their contents.
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* text, auto action) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    button("Export CSV...", [this] { ChooseCsv(); });
    buttons->addSpacing(16);
    button("Save Sheet as PDF...", [this] { ChooseSheetPdf(); });
    button("Print Sheet...", [this] { PrintSheet(); });
    buttons->addStretch();
    button("Close", [this] { close(); });

    auto* note = new QLabel(
        QStringLiteral("The parameter sheet lists the modified parameters (code, name, value, "
                       "unit) to hand in. A file that lists only modified parameters had every "
                       "other one at its default; such values show in grey."),
        this);
    note->setWordWrap(true);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fileRow);
    main->addLayout(filterRow);
    main->addWidget(table_, 1);
    main->addWidget(note);
    main->addLayout(buttons);

    // The timer keeps the table current as parameters change elsewhere; showEvent starts it and
    // hideEvent stops it, so a hidden window does no work.
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
    resize(900, 640);
    // Fills the table and the count label before the first show.
    Refresh();
}

void CompareWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Refresh();
    timer_->start();
}

void CompareWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    timer_->stop();
}

bool CompareWindow::SetFile(const QString& path) {
    ParameterSet set;
    std::string error;
    // The file is read into a local set first, so on failure the earlier file, its label and the
    // table stay as they were.
    if (!ReadParameterFile(*form_.data, path.toStdString(), set, error)) {
        form_.platform.messages.Error(Quoted(path) + " cannot be compared.\n\n" + Sentence(error));
        return false;
    }
    file_ = std::move(set);
    fileName_ = path;
    fileLabel_->setText(QStringLiteral("%1 (control method %2)")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(file_->controlMethod));
    differsBox_->setEnabled(true);
    Refresh();
    return true;
}

void CompareWindow::SetFilter(CompareFilter filter) {
    {
        // The blockers keep each setChecked from running Refresh on its own; one Refresh follows
        // once both boxes are set.
        const QSignalBlocker a(modifiedBox_), b(differsBox_);
        modifiedBox_->setChecked(filter.modifiedOnly);
        differsBox_->setChecked(filter.differsFromFile);
    }
    Refresh();
}

void CompareWindow::Refresh() {
    const std::vector<CompareRow> all = CompareParameters(*form_.data, file_ ? &*file_ : nullptr);
    // A checked Differs box counts only while a file is loaded.
    const CompareFilter filter{modifiedBox_->isChecked(),
                               file_.has_value() && differsBox_->isChecked()};
    std::vector<CompareRow> rows = FilterRows(all, filter);
    countLabel_->setText(
        QStringLiteral("%1 of %2 parameters shown").arg(rows.size()).arg(all.size()));
    // When the filtered rows, the presence of a file and the row count all match what is shown,
    // nothing is rewritten, so the once-a-second timer leaves an unchanged table alone.
    if (rows == shown_ && shownWithFile_ == file_.has_value() &&
        table_->rowCount() == std::ssize(rows))
        return;
    shown_ = std::move(rows);
    shownWithFile_ = file_.has_value();
    table_->setColumnHidden(5, !file_);
    // Changing the row count keeps existing items; only missing cells are created below.
    table_->setRowCount(static_cast<int>(shown_.size()));
    QFont bold = table_->font();
    bold.setBold(true);
    for (int i = 0; i < std::ssize(shown_); ++i) {
        const CompareRow& r = shown_[static_cast<size_t>(i)];
        const QString cells[] = {
            QString::fromStdString(r.code), QString::fromStdString(r.name),
            QString::fromStdString(r.now),  QString::fromStdString(r.byDefault),
            QString::fromStdString(r.unit), QString::fromStdString(r.inFile)};
        for (int c = 0; c < 6; ++c) {
            QTableWidgetItem* item = table_->item(i, c);
            if (!item) table_->setItem(i, c, item = new QTableWidgetItem);
            item->setText(cells[c]);
            item->setTextAlignment((c == 2 || c == 3 || c == 5 ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
            // Font, colour and background are set on every pass, plain values included, because
            // items are reused and could still carry an earlier row's look. Bold marks a modified
            // value, grey an in-file value only implied by a modified-only file, and a light
            // background an in-file value that differs.
            item->setFont(c == 2 && r.modified ? bold : table_->font());
            item->setForeground(c == 5 && r.fileImplied ? QBrush(Qt::gray) : QBrush());
            item->setBackground(c == 5 && r.differsFromFile ? QBrush(QColor(255, 220, 170))
                                                            : QBrush());
        }
    }
}

bool CompareWindow::ExportCsv(const QString& path) {
    // Exports exactly the rows the filters currently show, with the in-file column only while a
    // file is loaded.
    const std::string text = CompareCsv(shown_, file_.has_value());
    QFile file(path);
    // A short write counts as a failure just as a file that cannot be opened does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        form_.platform.messages.Error("The comparison could not be written to " + Quoted(path) +
                                      ".");
        return false;
    }
    return true;
}

bool CompareWindow::SaveSheetPdf(const QString& path) {
    // The sheet takes SheetRows and the control method straight from the data, so the table's
    // filters do not change what is handed in.
    if (!WriteParameterSheetPdf(path, SheetRows(*form_.data), ControlMethod(*form_.data))) {
        form_.platform.messages.Error("The parameter sheet could not be written to " +
                                      Quoted(path) + ".");
        return false;
    }
    return true;
}

void CompareWindow::ChooseFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Compare with Parameter Set"),
                                     QDir::homePath(), QString::fromLatin1(kOpenFilter));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) SetFile(path);
}

void CompareWindow::ChooseCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export Comparison as CSV"), QDir::home().filePath("parameters.csv"),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (!path.isEmpty()) ExportCsv(path);
}

void CompareWindow::ChooseSheetPdf() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save Parameter Sheet as PDF"),
                                     QDir::home().filePath("parameter-sheet.pdf"),
                                     QStringLiteral("PDF documents (*.pdf);;All files (*)"));
    if (!path.isEmpty()) SaveSheetPdf(path);
}

void CompareWindow::PrintSheet() {
    // Cancelling the print dialog prints nothing; otherwise the same routine that makes the PDF
    // paints onto the printer with the settings chosen there.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("QD720 Parameter Sheet"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Parameter Sheet"));
    if (dialog.exec() != QDialog::Accepted) return;
    PaintParameterSheet(printer, SheetRows(*form_.data), ControlMethod(*form_.data));
}

}  // namespace qd::qt
