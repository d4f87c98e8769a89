/*
 * Builds the Qt dialogs for the help windows (simulator information, revision history and about
 * box) from the plain objects in form.helpWindows. RegisterHelpDialogs enters each one in the
 * window system's dialog table under its name. Each Show function first calls the object's
 * FormShow; the information and history dialogs stop there when it returns false. They then build
 * widgets named after the object's parts and run through RunModal. The information dialog then
 * writes the check box back and calls FormClose. Rich text reaches the screen through
 * FillDocument, which turns paragraphs of styled runs into a QTextDocument.
 */
#include "platform/qt/HelpDialogs.h"

#include "platform/qt/DialogParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/Artwork.h"
#include "platform/qt/LinkLabel.h"

namespace qd::qt {

namespace {

// The browser opens no links itself, and it shows the placeholder until ShowPage fills it.
QTextBrowser* RichView(QWidget* parent, const RichTextView& view) {
    auto* browser = new QTextBrowser(parent);
    browser->setObjectName(Q(view.name));
    browser->setReadOnly(true);
    browser->setOpenLinks(false);
    browser->setPlainText(Q(view.placeholder));
    return browser;
}

// Fills the view and has its scroll bar match the loaded text.
void ShowPage(QTextBrowser* browser, const RichTextView& view) {
    FillDocument(*browser->document(), view.document);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Inserting left the cursor, and so the view, at the end.
    browser->moveCursor(QTextCursor::Start);
}

// The about box's picture, drawn here so the program needs no image file.
QPixmap AboutPicture(const QSize& size) {
    // The gradient covers the whole pixmap, so its uninitialised pixels never show.
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 52, 96));
    sky.setColorAt(1, QColor(8, 22, 44));
    p.fillRect(pix.rect(), sky);

    // The keypad sketch fills a 140-wide strip inset 18 from the top and bottom. At 560 wide it
    // spans x 390 to 530, and the text rectangles below, 200 short of the width, end at about x
    // 388.
    DrawKeypadSketch(p, QRectF(size.width() - 170, 18, 140, size.height() - 36));

    p.setPen(Qt::white);
    QFont title = QApplication::font();
    title.setPointSize(30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(28, 28, size.width() - 200, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("QD720"));
    QFont sub = QApplication::font();
    sub.setPointSize(13);
    p.setFont(sub);
    p.setPen(QColor(200, 215, 235));
    p.drawText(QRect(30, 84, size.width() - 200, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Programming Simulator"));
    // The same font at 9 pt is used for the name at the foot of the picture.
    sub.setPointSize(9);
    p.setFont(sub);
    p.drawText(QRect(30, size.height() - 44, size.width() - 200, 20),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Torvane"));
    return pix;
}

}  // namespace

void FillDocument(QTextDocument& document, const RichTextDocument& page) {
    // Clearing first makes a refill replace the old text. insertBlock comes only between
    // paragraphs, so there is no empty first line; an empty page leaves an empty document.
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const RichTextParagraph& para : page.paragraphs) {
        if (!first) cursor.insertBlock();
        first = false;
        for (const RichTextRun& run : para.runs) {
            QTextCharFormat f;
            f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.italic);
            f.setFontUnderline(run.underline);
            // A page asking for absurd sizes still reads.
            f.setFontPointSize(std::clamp(run.fontSizeHalfPoints / 2.0, 6.0, 48.0));
            // QColor built from a QRgb ignores the alpha byte, so every run is drawn opaque.
            f.setForeground(QColor(static_cast<QRgb>(run.color)));
            // The length is passed explicitly, so the whole run is decoded as UTF-8, including any
            // embedded null.
            cursor.insertText(
                QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())), f);
        }
    }
}

void ShowSimulatorInformation(TSimForm& form, QWidget* parent) {
    TSimInformation& d = form.helpWindows.information;
    // When FormShow returns false, no dialog is built.
    if (!d.FormShow(form)) return;

    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TSimInformation"));
    dialog.setWindowTitle(Q(d.caption));
    dialog.resize(640, 540);

    auto* heading = new QLabel(Q(d.heading), &dialog);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 4);
    hf.setBold(true);
    heading->setFont(hf);

    QTextBrowser* view = RichView(&dialog, d.view);
    ShowPage(view, d.view);

    auto* hint = new QLabel(Q(d.scrollHint), &dialog);
    hint->setObjectName(QStringLiteral("ScrollHint"));
    // The check box starts from HideDialog.checked and is read back after RunModal, whether Close
    // or Esc ended the dialog.
    auto* hide = new QCheckBox(Q(d.HideDialog.caption), &dialog);
    hide->setObjectName(Q(d.HideDialog.name));
    hide->setToolTip(Q(d.hideDialogHint));
    hide->setChecked(d.HideDialog.checked);
    QPushButton* close = Button(&dialog, d.Close);
    // Close is made the default after Button turned that off, so Enter closes this dialog.
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hide);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(heading);
    layout->addWidget(view, 1);
    layout->addWidget(hint);
    layout->addLayout(bottom);

    RunModal(dialog);
    d.HideDialog.checked = hide->isChecked();
    d.FormClose(form);
}

void ShowRevisionHistory(TSimForm& form, QWidget* parent) {
    TREVHIS1& d = form.helpWindows.revisionHistory;
    if (!d.FormShow(form)) return;

    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TREVHIS1"));
    dialog.setWindowTitle(Q(d.caption));
    dialog.resize(600, 480);

    QTextBrowser* view = RichView(&dialog, d.view);
    ShowPage(view, d.view);
    QPushButton* ok = Button(&dialog, d.Ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view, 1);
    layout->addLayout(bottom);
    RunModal(dialog);
}

void ShowAboutBox(TSimForm& form, QWidget* parent) {
    TAboutBox& d = form.helpWindows.about;
    // FormShow's result is not consulted here, so the about box always shows.
    d.FormShow();

    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TAboutBox"));
    dialog.setWindowTitle(Q(d.caption));

    auto* picture = new QLabel(&dialog);
    picture->setObjectName(QStringLiteral("AboutPicture"));
    picture->setPixmap(AboutPicture(QSize(560, 230)));
    auto* version = new QLabel(Q(d.versionLabel), &dialog);
    version->setObjectName(QStringLiteral("VersionLabel"));
    auto* link = new LinkLabel(d.URL, form.platform.shell, &dialog);
    link->setText(Q(d.URL.caption));

    QPushButton* history = Button(&dialog, d.RevisionHistory);
    // DialogOwner picks the active modal widget, so a dialog opened through ShowRevisionHistory
    // while the about box is up belongs to the about box.
    QObject::connect(history, &QPushButton::clicked, &dialog,
                     [&form, &d] { d.RevisionHistoryClick(form); });
    QPushButton* close = Button(&dialog, d.Close);
    // Esc rejects the dialog, which is what Close does.
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 6, 12, 10);
    bottom->addWidget(version);
    bottom->addSpacing(12);
    bottom->addWidget(link);
    bottom->addStretch();
    bottom->addWidget(history);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addLayout(bottom);
    // SetFixedSize sizes the dialog to its layout, led by the 560×230 picture, and prevents
    // resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RunModal(dialog);
}

void RegisterHelpDialogs(QtWindowSystem& windows, TSimForm& form) {
    windows.dialogs["TSimInformation"] = [&windows, &form] {
        ShowSimulatorInformation(form, windows.parent);
    };
    windows.dialogs["TREVHIS1"] = [&windows, &form] { ShowRevisionHistory(form, windows.parent); };
    windows.dialogs["TAboutBox"] = [&windows, &form] { ShowAboutBox(form, windows.parent); };
}

}  // namespace qd::qt
