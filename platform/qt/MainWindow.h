// The main window: draws TSimForm's controls, writes user input back to them
// and calls its handlers through TSimForm::Run.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SimForm.h"
#include "app/WindowLayout.h"
#include "platform/qt/Pump.h"
#include "platform/qt/Views.h"
#include "script/Practice.h"

class QActionGroup;
class QLabel;
class QScrollArea;
class QTabWidget;
class QPushButton;

namespace qd::qt {

class LessonPanel;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(TSimForm& form);
    ~MainWindow() override;

    // Redraws the views whose control changed; returns how many did.
    int SyncViews();
    RealTimePump& Pump() { return *pump_; }
    QTabWidget* Tabs() const { return tabs_; }
    TSimForm& Form() { return form_; }

    // The client area is the layout table's design space times the zoom. The
    // setting is a percentage of kZoomSteps, or kZoomFit to follow the window.
    int ZoomSetting() const { return zoomSetting_; }
    double Zoom() const { return zoom_; }
    void SetZoomSetting(int setting);
    QWidget* Client() const { return client_; }

    // The trainee's inputs since the start (or the lesson's start), and the lesson.
    script::Practice& Practice() { return practice_; }
    LessonPanel* Lessons() const { return lessons_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Layout: every widget takes its container, rectangle and type size from
    // its row of the layout table.
    static const LayoutItem& Row(const char* name);
    QWidget* ParentOf(const LayoutItem& row) const;
    void Place(QWidget* w, const LayoutItem& row);
    template <class V, class... A>
    V* Add(const char* name, A&&... args);
    QPushButton* AddButton(const char* name);
    QLabel* CaptionOf(const char* name) const;
    void BuildClientArea();
    void BuildContainers();
    void BuildCaptions();
    void BuildViewMenu();
    void ApplyZoom(double zoom);
    double FitZoom() const;
    void FitWindowToClient();

    void Handler(void (TSimForm::*h)());
    void BuildMenus();
    void BuildKeypad();
    void BuildPowerAndMotor();
    void BuildTerminalsTab();
    void BuildFaultsTab();
    void BuildHelpTab();
    void FormResize();

    TSimForm& form_;
    script::Practice practice_;
    LessonPanel* lessons_ = nullptr;
    struct Placed {
        QWidget* widget;
        const LayoutItem* row;
    };
    std::vector<Placed> placed_;
    std::map<std::string, QWidget*, std::less<>> byName_;
    QScrollArea* area_ = nullptr;
    QWidget* client_ = nullptr;
    QActionGroup* zoomChoices_ = nullptr;
    int zoomSetting_ = kZoomFit;
    double zoom_ = 0;
    std::vector<SyncView*> views_;
    std::unique_ptr<RealTimePump> pump_;
    QTabWidget* tabs_ = nullptr;
    // What FormResize sizes, and the captions it takes the sizes from.
    std::vector<KnobView*> scaled_;
    std::vector<QLabel*> sliderLabels_;
    ReadoutView* rpm_ = nullptr;
    QLabel* photoCaption_ = nullptr;
    QLabel* torqueCaption_ = nullptr;
};

}  // namespace qd::qt
