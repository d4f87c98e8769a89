// Parameter set files in the desktop window: File > Save Parameters..., Load
// Parameters... and the Compare Parameters window with its CSV and the
// parameter sheet. What they show and check comes from app/.
#pragma once

#include <QWidget>
#include <optional>

#include "app/ParameterCompare.h"
#include "app/SimForm.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;

namespace qd::qt {

// Adds Save, Load and Compare to `menu`; the dialogs and the window belong to `window`.
void AddParameterMenuItems(QMenu* menu, QWidget* window, TSimForm& form);

// What the menu items do once a file is chosen; a failure is told through the
// program's message boxes.
bool SaveParametersTo(TSimForm& form, const QString& path, bool all);
bool LoadParametersFrom(TSimForm& form, const QString& path);

class CompareWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompareWindow(TSimForm& form, QWidget* parent = nullptr);

    // Reads a file to compare with; a refused one is told and the last one kept.
    bool SetFile(const QString& path);
    void SetFilter(CompareFilter filter);
    // Shows the drive's values now.
    void Refresh();
    const QTableWidget* Table() const { return table_; }
    const std::vector<CompareRow>& Shown() const { return shown_; }
    bool ExportCsv(const QString& path);
    bool SaveSheetPdf(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ChooseFile();
    void ChooseCsv();
    void ChooseSheetPdf();
    void PrintSheet();

    TSimForm& form_;
    std::optional<ParameterSet> file_;
    QString fileName_;
    std::vector<CompareRow> shown_;
    bool shownWithFile_ = false;
    QTimer* timer_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QCheckBox* modifiedBox_ = nullptr;
    QCheckBox* differsBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace qd::qt
