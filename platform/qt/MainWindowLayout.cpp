// The main window's layout and zoom: containers and captions built from the
// layout table, every widget placed at its row's rectangle times the zoom, and
// the View menu that chooses the zoom.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "platform/qt/MainWindow.h"
#include "platform/qt/TrendWindow.h"

namespace qd::qt {

namespace {

// The keypad's housing, drawn behind its controls.
class KeypadBody : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        DesignPainter p(this);
        const QRectF area = DesignRect(*this);
        const QRectF r = area.adjusted(1, 1, -1, -1);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(66, 70, 78));
        g.setColorAt(1, QColor(38, 40, 46));
        p.setPen(QPen(QColor(20, 20, 24), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(r, 12, 12);
        // The display window.
        p.setPen(QPen(QColor(110, 114, 122), 2));
        p.setBrush(QColor(8, 6, 6));
        p.drawRoundedRect(QRectF(16, 28, area.width() - 32, 100), 6, 6);
    }
};

// Holds the client area centred; tells the window when its room changes.
class ZoomArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        if (onResize) onResize();
    }
};

// Tabs as tall as the zoom makes them: the pages below start where the table
// puts them at any zoom.
class ZoomTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        constexpr double kTabHeight = 26;  // design pixels, as the table has it
        const double z = parentWidget() ? ZoomOf(*parentWidget()) : 1.0;
        return QSize(QTabBar::tabSizeHint(index).width(),
                     static_cast<int>(std::lround(kTabHeight * z)));
    }
};

class ZoomTabWidget : public QTabWidget {
public:
    explicit ZoomTabWidget(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new ZoomTabBar(this));
    }
};

// Kinds that paint their text themselves under a painter scaled to design
// pixels: their type size stays in design pixels.
bool PaintsInDesignPixels(LayoutKind k) {
    switch (k) {
        case LayoutKind::RectLamp:
        case LayoutKind::Key:
        case LayoutKind::SwitchLamp:
        case LayoutKind::Toggle:
        case LayoutKind::Knob:
        case LayoutKind::Readout:
        case LayoutKind::Picture:
        case LayoutKind::Icon:
            return true;
        default:
            return false;
    }
}

// Edges are rounded, not sizes, so neighbours stay neighbours at any zoom.
QRect Scaled(const LayoutRect& r, double z) {
    const int left = static_cast<int>(std::lround(r.x * z));
    const int top = static_cast<int>(std::lround(r.y * z));
    const int right = static_cast<int>(std::lround((r.x + r.w) * z));
    const int bottom = static_cast<int>(std::lround((r.y + r.h) * z));
    return QRect(left, top, right - left, bottom - top);
}

Qt::Alignment AlignmentOf(unsigned style) {
    const Qt::Alignment h = style & kCentred ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | (style & kWrapped ? Qt::AlignTop : Qt::AlignVCenter);
}

constexpr double kMinimumZoom = 0.5;

}  // namespace

const LayoutItem& MainWindow::Row(const char* name) {
    const LayoutItem* row = FindLayoutItem(name);
    // The table and the window are built together; a missing row is a build fault.
    Q_ASSERT_X(row, "MainWindow::Row", name);
    return *row;
}

QWidget* MainWindow::ParentOf(const LayoutItem& row) const {
    const auto it = byName_.find(std::string_view(row.parent));
    return it == byName_.end() ? client_ : it->second;
}

void MainWindow::Place(QWidget* w, const LayoutItem& row) {
    w->setObjectName(QString::fromLatin1(row.name));
    placed_.push_back({w, &row});
    byName_[row.name] = w;
    // The table's captions are text; their style is the window's business.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setAlignment(AlignmentOf(row.style));
        label->setWordWrap(row.style & kWrapped);
    }
}

QPushButton* MainWindow::AddButton(const char* name) {
    const LayoutItem& row = Row(name);
    auto* b = new QPushButton(QString::fromUtf8(row.caption), ParentOf(row));
    b->setFocusPolicy(Qt::NoFocus);
    Place(b, row);
    return b;
}

QLabel* MainWindow::CaptionOf(const char* name) const {
    const auto it = byName_.find(std::string_view(name));
    return it == byName_.end() ? nullptr : qobject_cast<QLabel*>(it->second);
}

void MainWindow::BuildClientArea() {
    auto* area = new ZoomArea(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The arrow keys are the keypad's, not the scroll bars'.
    area->setFocusPolicy(Qt::NoFocus);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(false);
    // The spare room around a scaled client area is a dark frame, not more window.
    area->viewport()->setBackgroundRole(QPalette::Dark);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Client"));
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Window);
    area->setWidget(client_);
    area->onResize = [this] {
        if (zoomSetting_ == kZoomFit && zoom_ > 0) ApplyZoom(FitZoom());
    };
    area_ = area;
    setCentralWidget(area);
}

void MainWindow::BuildContainers() {
    for (const LayoutItem& row : MainWindowLayout()) {
        QWidget* w = nullptr;
        switch (row.kind) {
            case LayoutKind::Housing:
                w = new KeypadBody(ParentOf(row));
                break;
            case LayoutKind::Panel: {
                auto* frame = new QFrame(ParentOf(row));
                frame->setFrameShape(QFrame::StyledPanel);
                w = frame;
                break;
            }
            case LayoutKind::Area:
                w = new QWidget(ParentOf(row));
                break;
            case LayoutKind::Tabs:
                tabs_ = new ZoomTabWidget(ParentOf(row));
                tabs_->setFocusPolicy(Qt::NoFocus);
                w = tabs_;
                break;
            case LayoutKind::Page:
                w = new QWidget;
                tabs_->addTab(w, QString::fromUtf8(row.caption));
                break;
            default:
                continue;
        }
        Place(w, row);
    }
}

void MainWindow::BuildCaptions() {
    for (const LayoutItem& row : MainWindowLayout()) {
        if (row.kind != LayoutKind::Caption) continue;
        auto* l = new QLabel(QString::fromUtf8(row.caption), ParentOf(row));
        if (row.style & kWhite) l->setStyleSheet(QStringLiteral("color: white"));
        Place(l, row);
    }
    photoCaption_ = CaptionOf("PhotoCaption");
    torqueCaption_ = CaptionOf("OutputTorqueCaption");
    sliderLabels_ = {CaptionOf("RPScale0"), CaptionOf("RPScale50"), CaptionOf("RPScale100")};
}

void MainWindow::ApplyZoom(double zoom) {
    if (std::abs(zoom - zoom_) < 1e-6) return;
    zoom_ = zoom;
    client_->setFixedSize(Scaled({0, 0, kDesignWidth, kDesignHeight}, zoom).size());
    for (const Placed& p : placed_) {
        const LayoutItem& row = *p.row;
        SetZoomOf(*p.widget, zoom);
        // Tab pages are placed by their tab widget.
        if (row.kind != LayoutKind::Page) p.widget->setGeometry(Scaled(row.rect, zoom));
        if (row.fontPx > 0) {
            QFont f = p.widget->font();
            f.setPixelSize(PaintsInDesignPixels(row.kind)
                               ? row.fontPx
                               : std::max(1, static_cast<int>(std::lround(row.fontPx * zoom))));
            f.setBold(row.style & kBold);
            p.widget->setFont(f);
        }
        p.widget->update();
    }
    FormResize();
}

double MainWindow::FitZoom() const {
    // Until it is shown the area has no size of its own to fit.
    if (!area_->isVisible()) return zoom_ > 0 ? zoom_ : 1.0;
    const QSize room = area_->viewport()->size();
    const double z = std::min(static_cast<double>(room.width()) / kDesignWidth,
                              static_cast<double>(room.height()) / kDesignHeight);
    return std::max(kMinimumZoom, z);
}

void MainWindow::FitWindowToClient() {
    if (isMaximized() || isFullScreen()) return;
    QSize want = client_->size() + QSize(0, menuBar()->sizeHint().height());
    if (const QScreen* s = screen()) {
        // The frame of the window is the desktop's; leave it room.
        const QSize frame = frameGeometry().size() - geometry().size();
        want = want.boundedTo(s->availableGeometry().size() - frame);
    }
    resize(want);
}

void MainWindow::SetZoomSetting(int setting) {
    zoomSetting_ = setting;
    const bool fit = setting == kZoomFit;
    area_->setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (zoomChoices_)
        for (QAction* a : zoomChoices_->actions())
            if (a->data().toInt() == setting) a->setChecked(true);
    if (fit) {
        ApplyZoom(FitZoom());
        return;
    }
    ApplyZoom(setting / 100.0);
    FitWindowToClient();
}

void MainWindow::BuildViewMenu() {
    auto* view = new QMenu(QStringLiteral("&View"), this);
    // Between File and Help.
    const QList<QAction*> menus = menuBar()->actions();
    menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, view);
    const auto choose = [this](int setting) {
        SetZoomSetting(setting);
        WriteZoomSetting(form_.REGIST, setting);
    };
    QAction* in = view->addAction(QStringLiteral("Zoom In"));
    in->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(in, &QAction::triggered, this,
            [this, choose] { choose(NextZoomStep(zoom_ * 100, +1)); });
    QAction* out = view->addAction(QStringLiteral("Zoom Out"));
    out->setShortcut(QKeySequence::ZoomOut);
    connect(out, &QAction::triggered, this,
            [this, choose] { choose(NextZoomStep(zoom_ * 100, -1)); });
    view->addSeparator();
    zoomChoices_ = new QActionGroup(this);
    for (int step : kZoomSteps) {
        QAction* a = view->addAction(QStringLiteral("%1 %").arg(step));
        a->setData(step);
        if (step == 100) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        zoomChoices_->addAction(a);
    }
    QAction* fit = view->addAction(QStringLiteral("Fit to Window"));
    fit->setData(kZoomFit);
    zoomChoices_->addAction(fit);
    for (QAction* a : zoomChoices_->actions()) {
        a->setCheckable(true);
        const int setting = a->data().toInt();
        connect(a, &QAction::triggered, this, [choose, setting] { choose(setting); });
    }
    view->addSeparator();
    AddTrendMenuItem(view, this, form_);
}

}  // namespace qd::qt
