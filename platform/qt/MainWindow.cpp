/*
 * Builds the simulator's main window over a TSimForm. Plain controls on the form get views placed
 * by rows of the layout table, and the menu items, keys, buttons and lists call form handlers
 * through Handler. Handler brackets each call with the practice's hooks, resyncs every registered
 * view and the lesson panel, and reschedules the real-time pump, which also resyncs the views as
 * simulator timers fall due. Resizing carries the zoomed caption sizes over to the knobs, the
 * slider labels and the speed readout before the form's own resize handler runs.
 */
#include "platform/qt/MainWindow.h"

#include "app/ControlTips.h"
#include "app/HelpWindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <cmath>

#include "platform/qt/Artwork.h"
#include "platform/qt/LessonPanel.h"
#include "platform/qt/ParameterWindows.h"
#include "platform/qt/TrendWindow.h"

namespace qd::qt {

namespace {

// The longest the pump sleeps when no simulator timer falls due sooner.
constexpr int kMaxPumpSleepMs = 20;

// Lit colours: green for DRVLED and the lamps on the keys, and red for the other rectangular lamps
// and the output lamps.
const QColor kLampRed{235, 30, 30};
const QColor kLampGreen{30, 200, 60};

QString Tip(const char* name) {
    // The tip comes as a string_view, so its size is passed along rather than relying on a
    // terminator.
    const std::string_view tip = ControlTip(name);
    return QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size()));
}

// A frame of the information view (Shape8, Shape9).
void DrawInfoFrame(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(226, 230, 236));
    // The half-pixel inset puts the 1 px outline on pixel centres inside r, so it stays crisp
    // under antialiasing.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

// A picture in a Help-tab row that does what the link of its row does.
class IconButton : public QAbstractButton {
public:
    IconButton(QColor band, const char* tag, QWidget* parent)
        : QAbstractButton(parent), band_(band), tag_(tag) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        DesignPainter p(this);
        DrawDocumentIcon(p, DesignRect(*this).adjusted(3, 1, -3, -1), band_, tag_);
    }

private:
    QColor band_;
    // Only the pointer is kept, so the text it points to must outlive the button.
    const char* tag_;
};

}  // namespace

template <class V, class... A>
V* MainWindow::Add(const char* name, A&&... args) {
    // Creates a view for the named layout row under the parent that ParentOf gives for that row,
    // and registers it in views_ so SyncViews keeps it current. Input on any view made here is
    // reported to the practice. Widgets built with new directly, such as keys, toggles and icons,
    // are not synced.
    const LayoutItem& row = Row(name);
    auto* v = new V(std::forward<A>(args)..., ParentOf(row));
    Place(v, row);
    views_.push_back(v);
    v->onInput = [this] { practice_.Input(); };
    return v;
}

void MainWindow::Handler(void (TSimForm::*h)()) {
    // User actions reach form handlers through here, so the practice sees each handler just before
    // and just after it runs.
    practice_.BeforeHandler(h);
    form_.Run([this, h] { (form_.*h)(); });
    practice_.AfterHandler();
    // The views are resynced after AfterHandler, so the lesson panel, refreshed inside SyncViews,
    // reads the practice once the handler is done.
    SyncViews();
    // The handler may have enabled a timer that falls due before the pump wakes.
    if (pump_) pump_->Reschedule();
}

MainWindow::MainWindow(TSimForm& form) : form_(form), practice_(form) {
    setObjectName(QStringLiteral("TSimForm"));
    setWindowTitle(QString::fromStdString(form.caption));
    BuildClientArea();

    // BuildMenus creates the lesson panel, so lessons_ stays null until this call, and SyncViews
    // checks for that.
    BuildMenus();
    BuildViewMenu();
    BuildContainers();
    BuildKeypad();
    // BuildPowerAndMotor must run before BuildTerminalsTab, because it assigns scaled_ afresh and
    // the terminals tab appends to it.
    BuildPowerAndMotor();
    BuildTerminalsTab();
    BuildFaultsTab();
    BuildCaptions();
    BuildHelpTab();

    // The window opens at the design size; the trainee may resize it, and the
    // client area scales with it or keeps the zoom chosen in the View menu.
    setMinimumSize(kDesignWidth / 2, kDesignHeight / 2 + menuBar()->sizeHint().height());
    // Zoom 1.0 is applied before the first resize so the window opens at its design size, and the
    // saved zoom setting is applied only afterwards.
    ApplyZoom(1.0);
    resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
    SetZoomSetting(ReadZoomSetting(form_.REGIST));
    // Gives the earliest due time among the enabled timers, or nothing when none is enabled, and
    // is handed to the pump to choose its next wake-up.
    const auto nextDue = [this]() -> std::optional<int64_t> {
        std::optional<int64_t> due;
        for (const Timer* t : form_.TimerTable())
            if (t->Enabled() && (!due || t->DueAt() < *due)) due = t->DueAt();
        return due;
    };
    pump_ = std::make_unique<RealTimePump>(
        form_.clock, [this] { SyncViews(); }, nextDue, kMaxPumpSleepMs);
    // One sync before Begin makes the views show the form's starting state.
    SyncViews();
    // The simulator is fresh here: what the trainee does from now on replays
    // on a fresh simulator.
    practice_.Begin();
}

void MainWindow::FormResize() {
    // The scales and the speed readout take their type size from two captions,
    // so a change of the captions' font carries over to them.
    // The knobs and the speed draw in design pixels, the captions are at the zoom.
    const auto design = [this](const QLabel* l) {
        // Turns a caption's zoomed pixel size back into design pixels: 18 px at zoom 1.5 gives 12.
        return static_cast<int>(std::lround(l->font().pixelSize() / zoom_));
    };
    // Skipped until both captions and the speed readout have been built.
    if (!photoCaption_ || !torqueCaption_ || !rpm_) return;
    const int scalePx = design(photoCaption_);
    // Knobs take design pixels, while the slider labels below copy the caption's zoomed size as it
    // stands.
    for (KnobView* k : scaled_) k->SetLabelPixelSize(scalePx);
    for (QLabel* l : sliderLabels_) {
        QFont f = l->font();
        f.setPixelSize(photoCaption_->font().pixelSize());
        l->setFont(f);
    }
    // The speed is a display, not a caption: twice the caption's size.
    rpm_->SetTextPixelSize(2 * design(torqueCaption_));
    // The form's own resize handler runs last, once the widgets have their new type sizes.
    form_.Run([this] { form_.FormResize(); });
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

MainWindow::~MainWindow() = default;

int MainWindow::SyncViews() {
    int changed = 0;
    // Counts only the views whose Sync reported a change; the lesson panel is refreshed after them
    // and is not counted.
    for (SyncView* v : views_)
        if (v->Sync()) ++changed;
    if (lessons_) lessons_->Refresh();
    return changed;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The pump is stopped first, so no pump-driven sync runs while the form closes.
    pump_->Stop();
    // FormClose is skipped when the form has already set closed, so this path does not run it a
    // second time.
    if (!form_.closed) form_.Run([this] { form_.FormClose(); });
    e->accept();
    // The program ends with this window, whatever else is open (the help).
    QCoreApplication::quit();
}

void MainWindow::BuildMenus() {
    // Each menu item built here runs its form handler through Handler and may carry a shortcut.
    auto item = [this](QMenu* menu, const QString& text, void (TSimForm::*h)(),
                       const QKeySequence& key = {}) {
        QAction* a = menu->addAction(text);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, h] { Handler(h); });
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    item(file, QStringLiteral("Program Setup"), &TSimForm::dxBarButton2Click);
    // Created here so the lesson panel's items land in the File menu between Program Setup and the
    // parameter items.
    lessons_ = new LessonPanel(*this, practice_);
    lessons_->BuildMenus(menuBar(), file);
    file->addSeparator();
    AddParameterMenuItems(file, this, form_);
    file->addSeparator();
    item(file, QStringLiteral("Exit"), &TSimForm::dxBarButton9Click,
         QKeySequence(Qt::ALT | Qt::Key_X));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    item(help, QStringLiteral("Help contents"), &TSimForm::HelpClick, QKeySequence(Qt::Key_F1));
    item(help, QStringLiteral("Simulator Information"), &TSimForm::SimInfoClick);
    help->addSeparator();
    item(help, QStringLiteral("QD720 Quick Start Guide (PDF)"), &TSimForm::PDFClick);
    item(help, QStringLiteral("QD720 Cheat Sheet (PDF)"), &TSimForm::PDFClick2);
    item(help, QStringLiteral("QD720 Technical Manual (PDF)"), &TSimForm::PDFClick3);
    help->addSeparator();
    item(help, QStringLiteral("Torvane Home page"), &TSimForm::btnHomePageClick);
    help->addSeparator();
    item(help, QStringLiteral("Check for Updates"), &TSimForm::CheckforUpdatesClick);
    help->addSeparator();
    item(help, QStringLiteral("About"), &TSimForm::btnAboutUsClick);
}

void MainWindow::BuildKeypad() {
    for (SevenSegmentChar* d : form_.Digits()) Add<DigitView>(d->name.c_str(), *d);
    // These point lamps ignore the mouse, so clicks reach whatever lies beneath them.
    for (Lamp* point : form_.Points())
        Add<RoundLampView>(point->name.c_str(), *point, kSegmentLit, kSegmentUnlit)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);

    Lamp* lamps[] = {&form_.ALMLED, &form_.REVLED, &form_.DRVLED, &form_.FOUTLED};
    // Index 2, DRVLED, lights green and the other three light red; each caption comes from the
    // layout row of the same name.
    for (int i = 0; i < 4; ++i)
        Add<RectLampView>(lamps[i]->name.c_str(), *lamps[i],
                          QString::fromUtf8(Row(lamps[i]->name.c_str()).caption),
                          i == 2 ? kLampGreen : kLampRed)
            ->SetDefaultTip(Tip(lamps[i]->name.c_str()));

    // Captions and places come from the layout table; these are what the table
    // cannot say: the glyph, the handler and the keyboard keys.
    struct KeyDef {
        const char* name;
        KeyGlyph glyph;
        void (TSimForm::*handler)();
        std::vector<QKeySequence> keys;
    };
    // LeftKey answers three keys: Right, Left and Backspace all run LeftKeyClick.
    const KeyDef keys[] = {
        {"EscKey", KeyGlyph::Text, &TSimForm::EscKeyClick, {Qt::Key_Escape}},
        {"LeftKey",
         KeyGlyph::Text,
         &TSimForm::LeftKeyClick,
         {Qt::Key_Right, Qt::Key_Left, Qt::Key_Backspace}},
        {"EnterKey", KeyGlyph::Text, &TSimForm::EnterKeyClick, {Qt::Key_Return, Qt::Key_Enter}},
        {"RunKey", KeyGlyph::Text, &TSimForm::RunKeyClick, {Qt::Key_F5}},
        {"UpKey", KeyGlyph::Up, &TSimForm::UpKeyClick, {Qt::Key_Up}},
        {"StopKey", KeyGlyph::Text, &TSimForm::StopKeyClick, {Qt::Key_F6}},
        {"LOREKEY", KeyGlyph::Text, &TSimForm::LOREKEYClick, {Qt::Key_F7}},
        {"Downkey", KeyGlyph::Down, &TSimForm::DownkeyClick, {Qt::Key_Down}},
    };
    for (const KeyDef& k : keys) {
        const LayoutItem& row = Row(k.name);
        // Keys are built with new rather than Add: they hold no plain object to sync and get no
        // onInput, so clicks reach the practice only through Handler.
        auto* key = new KeyView(QString::fromUtf8(row.caption), k.glyph, ParentOf(row));
        Place(key, row);
        key->setToolTip(Tip(k.name));
        const auto handler = k.handler;
        connect(key, &QAbstractButton::clicked, this, [this, handler] { Handler(handler); });
        for (const QKeySequence& seq : k.keys) {
            // Shortcuts are parented to the window, so with Qt's default window context they fire
            // wherever focus sits inside it.
            auto* sc = new QShortcut(seq, this);
            connect(sc, &QShortcut::activated, key, [key] { key->PressFromKeyboard(); });
        }
        // The lamps on the keys let clicks through to their key.
        Lamp* keyLamp = k.handler == &TSimForm::RunKeyClick    ? &form_.RUNLED
                        : k.handler == &TSimForm::LOREKEYClick ? &form_.LOCAL_REMOTE_LED
                                                               : nullptr;
        // Added after its key, the lamp is the later sibling and is drawn on top of the key.
        if (keyLamp) {
            auto* lamp =
                Add<RoundLampView>(keyLamp->name.c_str(), *keyLamp, kLampGreen, QColor(Qt::black));
            lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
            lamp->SetDefaultTip(Tip(keyLamp->name.c_str()));
        }
    }

    // The lower operator area: information, terminals or faceplate.
    QPushButton* cycle = AddButton("BitBtn6");
    cycle->setToolTip(Tip("BitBtn6"));
    connect(cycle, &QPushButton::clicked, this, [this] { Handler(&TSimForm::BitBtn6Click); });

    Add<PictureView>("Shape8", form_.Shape8, DrawInfoFrame);
    Add<PictureView>("Shape9", form_.Shape9, DrawInfoFrame);
    auto* status = Add<TextView>("StatusLabel", form_.StatusLabel);
    status->SetDefaultTip(Tip("StatusLabel"));
    auto* info = Add<TextView>("InfoLabel", form_.InfoLabel);
    info->SetDefaultTip(Tip("InfoLabel"));
    for (QLabel* l : {static_cast<QLabel*>(status), static_cast<QLabel*>(info)})
        l->setStyleSheet(QStringLiteral("color: #101418; background: transparent"));
    Add<PictureView>("Connector", form_.Connector, DrawConnector)
        ->setToolTip(Tip("Connector"));
    Add<PictureView>("FacePlate", form_.FacePlate, DrawFacePlate)
        ->setToolTip(Tip("FacePlate"));
}

void MainWindow::BuildPowerAndMotor() {
    Add<RockerView>("MainPower", form_.MainPower)
        ->SetDefaultTip(Tip("MainPower"));

    Add<MotorView>("MOTOR", form_.MOTOR)
        ->setToolTip(Tip("MOTOR"));
    // rpm_ is kept for FormResize, which sets its text to twice the torque caption's design size.
    rpm_ = Add<ReadoutView>("RPM", form_.RPM, 5, 0, QString::fromUtf8(Row("RPM").caption), false);
    rpm_->setToolTip(Tip("RPM"));
    auto* currentKnob =
        Add<KnobView>("MotorCurrent", form_.MotorCurrent, 50.0, 0, QStringLiteral(" %"));
    currentKnob->setToolTip(Tip("MotorCurrent"));
    auto* torqueKnob =
        Add<KnobView>("MotorTorque", form_.MotorTorque, 50.0, 0, QStringLiteral(" %"));
    torqueKnob->setToolTip(Tip("MotorTorque"));
    // scaled_ is assigned here, and BuildTerminalsTab later appends A1POT and A2POT to it.
    scaled_ = {currentKnob, torqueKnob};
    Add<TextView>("Output_current2", form_.Output_current2)
        ->SetDefaultTip(Tip("Output_current2"));
}

void MainWindow::BuildTerminalsTab() {
    Add<PictureView>("USA_Term", form_.USA_Term,
                     [](QPainter& p, const QRectF& r) { DrawTerminalBoard(p, r, false); });
    Add<PictureView>("EuroTerminal", form_.EuroTerminal,
                     [](QPainter& p, const QRectF& r) { DrawTerminalBoard(p, r, true); });
    for (Switch* in : form_.Inputs())
        Add<SwitchLampView>(in->name.c_str(), *in, QString::fromUtf8(Row(in->name.c_str()).caption))
            ->SetDefaultTip(Tip(in->name.c_str()));
    Add<SwitchLampView>("BASEBLOCK_EXT", form_.BASEBLOCK_EXT,
                        QString::fromUtf8(Row("BASEBLOCK_EXT").caption))
        ->SetDefaultTip(Tip("BASEBLOCK_EXT"));

    // Output lamps are red when lit and dark red when not.
    Lamp* outs[] = {&form_.MA, &form_.MB, &form_.P1, &form_.P2};
    for (int i = 0; i < 4; ++i)
        Add<RoundLampView>(outs[i]->name.c_str(), *outs[i], kLampRed, QColor(70, 20, 20))
            ->SetDefaultTip(Tip(outs[i]->name.c_str()));

    auto* a1 = Add<KnobView>("A1POT", form_.A1POT, 1.0, 2, QString());
    a1->setToolTip(Tip("A1POT"));
    auto* a2 = Add<KnobView>("A2POT", form_.A2POT, 1.0, 2, QString());
    a2->setToolTip(Tip("A2POT"));
    scaled_.push_back(a1);
    scaled_.push_back(a2);
    Add<SliderView>("RPINPUT", form_.RPINPUT)
        ->setToolTip(Tip("RPINPUT"));

    // The board's selector switches: part of the picture, nothing reads them.
    for (const char* name : {"SinkSourceSwitch", "VoltageCurrentSwitch", "TerminationSwitch"}) {
        const LayoutItem& row = Row(name);
        // The caption holds both ends split at '|': "A|B" gives A and B, and with no '|' the
        // second end is empty, because value() returns an empty string for a missing index.
        const QStringList ends = QString::fromUtf8(row.caption).split(QLatin1Char('|'));
        auto* toggle = new ToggleSwitchView(ends.value(0), ends.value(1), ParentOf(row));
        toggle->setToolTip(Tip(name));
        Place(toggle, row);
    }

    Add<ReadoutView>("AMOUTPUT", form_.AMOUTPUT, 5, 2, QString(), true)
        ->setToolTip(Tip("AMOUTPUT"));
    Add<ReadoutView>("MPOUTPUT", form_.MPOUTPUT, 5, 0, QString(), true)
        ->setToolTip(Tip("MPOUTPUT"));

    auto* alt = Add<CheckView>("TerminalVersion", form_.TerminalVersion,
                               QString::fromUtf8(Row("TerminalVersion").caption));
    alt->setToolTip(Tip("TerminalVersion"));
    // TerminalVersionClick runs after CheckView has already written the new state into
    // form_.TerminalVersion.
    alt->onClick = [this] { Handler(&TSimForm::TerminalVersionClick); };
    auto* url =
        Add<LinkView>("URL", form_.URL, form_.platform.shell, QString::fromLatin1(kHomePage));
    url->setToolTip(Tip("URL"));
    url->onClick = [this] { Handler(&TSimForm::btnHomePageClick); };

    auto* panel = Add<TextView>("STATUSPANEL4", form_.STATUSPANEL4);
    panel->setCursor(Qt::PointingHandCursor);
    panel->SetBaseStyle(QStringLiteral("color: #0040a0"));
    // The blue base style and the hand cursor mark it as clickable, and TextView runs onClick on a
    // left release inside it.
    panel->onClick = [this] { Handler(&TSimForm::STATUSPANEL4Click); };
    panel->SetDefaultTip(Tip("STATUSPANEL4"));
}

void MainWindow::BuildFaultsTab() {
    struct Injection {
        ComboBox& list;
        void (TSimForm::*change)();
        const char* buttonName;
    };
    // Each row pairs a list, the handler run when its selection changes, and the button beside it.
    const Injection rows[] = {
        {form_.Fault_List, &TSimForm::Fault_ListChange, "FaultButton"},
        {form_.Alarm_List, &TSimForm::Alarm_ListChange, "AlarmButton"},
        {form_.Opr_Alarm_List, &TSimForm::Opr_Alarm_ListChange, "OprAlarmButton"},
        {form_.Autotune_Fault, &TSimForm::Autotune_FaultChange, "AutotuneButton"},
    };
    for (int i = 0; i < 4; ++i) {
        const Injection& r = rows[i];
        auto* list = Add<ComboView>(r.list.name.c_str(), r.list);
        list->SetDefaultTip(Tip(r.list.name.c_str()));
        const auto change = r.change;
        list->onChange = [this, change] { Handler(change); };
        QPushButton* button = AddButton(r.buttonName);
        button->setToolTip(Tip(r.buttonName));
        // Rows 1 and 2 run separate handlers on press and on release, so holding the button
        // matters; rows 0 and 3 act on a plain click.
        if (i == 1 || i == 2) {
            const auto down =
                i == 1 ? &TSimForm::AlarmButtonMouseDown : &TSimForm::OprAlarmButtonMouseDown;
            const auto up =
                i == 1 ? &TSimForm::AlarmButtonMouseUp : &TSimForm::OprAlarmButtonMouseUp;
            connect(button, &QPushButton::pressed, this, [this, down] { Handler(down); });
            connect(button, &QPushButton::released, this, [this, up] { Handler(up); });
        } else {
            const auto click =
                i == 0 ? &TSimForm::FaultButtonClick : &TSimForm::AutotuneButtonClick;
            connect(button, &QPushButton::clicked, this, [this, click] { Handler(click); });
        }
    }
    auto* open = Add<PictureView>("RJ45_OPEN", form_.RJ45_OPEN,
                                  [](QPainter& p, const QRectF& r) { DrawRj45(p, r, true); });
    open->setToolTip(Tip("RJ45_OPEN"));
    open->setCursor(Qt::PointingHandCursor);
    // Both connector pictures are clickable, each running its own form handler.
    open->onClick = [this] { Handler(&TSimForm::RJ45_OPENClick); };
    auto* closed = Add<PictureView>("RJ45_CLOSED", form_.RJ45_CLOSED,
                                    [](QPainter& p, const QRectF& r) { DrawRj45(p, r, false); });
    closed->setToolTip(Tip("RJ45_CLOSED"));
    closed->setCursor(Qt::PointingHandCursor);
    closed->onClick = [this] { Handler(&TSimForm::RJ45_CLOSEDClick); };
}

void MainWindow::BuildHelpTab() {
    // The rows themselves (link, caption, text, handler) are the shell's; only
    // their pictures are the window's own.
    const QColor bands[] = {QColor(200, 30, 30), QColor(200, 30, 30), QColor(200, 30, 30),
                            QColor(30, 90, 200), QColor(30, 150, 60)};
    const std::vector<HelpTabRow>& rows = HelpTabRows();
    // The loop stops at the shorter of the rows and the five band colours, so any row past the
    // fifth gets no view.
    for (size_t i = 0; i < rows.size() && i < std::size(bands); ++i) {
        const HelpTabRow& r = rows[i];
        const auto handler = r.click;
        // r.link is a member pointer into the form that names this row's plain Link.
        Link& plain = form_.*r.link;
        auto* link = Add<LinkView>(plain.name.c_str(), plain, form_.platform.shell,
                                   QString::fromLatin1(r.caption));
        link->onClick = [this, handler] { Handler(handler); };
        link->setToolTip(Tip(plain.name.c_str()));
        // The icon row and the text row are found by adding the suffixes "Icon" and "Text" to the
        // link's name.
        const std::string iconName = plain.name + "Icon";
        const LayoutItem& iconRow = Row(iconName.c_str());
        auto* icon = new IconButton(bands[i], iconRow.caption, ParentOf(iconRow));
        Place(icon, iconRow);
        icon->setToolTip(Tip(iconName.c_str()));
        // The icon only clicks the link, so both end in the link's click path.
        connect(icon, &QAbstractButton::clicked, link, [link] { link->Click(); });
        // The description row is optional; when the layout has no such caption, the text is
        // skipped.
        if (QLabel* text = CaptionOf((plain.name + "Text").c_str()))
            text->setText(QString::fromLatin1(r.description));
    }
    // PDFLINK is registered through Add and so stays synced, but it starts hidden.
    auto* pdf = Add<LinkView>("PDFLINK", form_.PDFLINK, form_.platform.shell, QString());
    pdf->hoverColor = Qt::black;
    pdf->hide();
}

}  // namespace qd::qt
