/*
 * Builds the setup, proxy and auto-update dialogs from the form objects in form.updateWindows and
 * registers them by name, so the window system can open each one on request. Every dialog copies
 * captions, object names and checked states from its form object into new widgets. Connected
 * lambdas write each change straight back, and button clicks reach the form's handlers through
 * form.Run. The dialogs are stack objects run modally, and their connections use the dialog as
 * context, so the references the lambdas capture are used only while RunModal is running.
 */
#include "platform/qt/UpdateDialogs.h"

#include "platform/qt/DialogParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qd::qt {

namespace {

// Builds a flat button styled as a link; setAutoDefault(false) keeps Enter in the dialog from
// pressing it when it has focus.
QPushButton* LinkButton(QWidget* parent, const Link& link) {
    auto* button = new QPushButton(Q(link.caption), parent);
    button->setObjectName(Q(link.name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setStyleSheet(
        QStringLiteral("color: #0645ad; text-decoration: underline; "
                       "text-align: left; border: none"));
    return button;
}

// The box starts from the Choice's checked state, and the caller connects toggled to write it
// back.
QCheckBox* Check(QWidget* parent, const Choice& c) {
    auto* box = new QCheckBox(Q(c.caption), parent);
    box->setObjectName(Q(c.name));
    box->setChecked(c.checked);
    return box;
}

// The port field: only digits are typed (backspace is discarded as well), and
// leaving it writes back the value the field stands for.
class PortFilter : public QObject {
public:
    // Parented to the line edit, so the filter is deleted together with it.
    PortFilter(QLineEdit* edit, TProxyForm& proxy) : QObject(edit), edit_(edit), proxy_(proxy) {}

protected:
    // Rejected keys return true and never reach the field; any other key, including non-printable
    // keys other than Backspace, falls through to the base filter, which lets it continue. On
    // FocusOut the form settles the value first, and the field then shows what the form kept.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (key->key() == Qt::Key_Backspace) return true;
            if (text.size() == 1 && text[0].isPrint() &&
                !TProxyForm::PortKeyAccepted(text[0].toLatin1()))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            proxy_.ProxyPortNumberExit();
            edit_->setText(Q(proxy_.ProxyPortNumber.text));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
    TProxyForm& proxy_;
};

// The field is added as a labelled row, and every edit goes through proxy.SetText, so the form's
// own limits decide what stays.
QLineEdit* Edit(QWidget* parent, QFormLayout* layout, TProxyForm& proxy, EditField& field) {
    auto* edit = new QLineEdit(Q(field.text), parent);
    edit->setObjectName(Q(field.name));
    // A QLineEdit length counts UTF-16 units and may cut a character in two; a
    // text field cuts by characters itself and the text is put back. The port
    // holds digits only.
    if (&field == &proxy.ProxyPortNumber) edit->setMaxLength(static_cast<int>(field.maxLength));
    // If SetText changed the text, setText shows the form's version and emits textChanged again.
    // That second pass finds the two texts equal and stops, so it does not recurse.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, &proxy, &field](const QString& t) {
        proxy.SetText(field, t.toStdString());
        if (Q(field.text) != t) edit->setText(Q(field.text));
    });
    layout->addRow(Q(field.label), edit);
    return edit;
}

// Runs the proxy settings dialog on the stack, with the four text fields in a form layout under
// the use-proxy box.
void ShowProxyForm(TSimForm& form, QWidget* parent) {
    TProxyForm& proxy = form.updateWindows.proxy;
    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TProxyForm"));
    dialog.setWindowTitle(Q(proxy.caption));
    auto* layout = new QVBoxLayout(&dialog);
    QCheckBox* use = Check(&dialog, proxy.UseProxy);
    QObject::connect(use, &QCheckBox::toggled, &dialog,
                     [&proxy](bool on) { proxy.UseProxy.checked = on; });
    layout->addWidget(use);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    Edit(&dialog, fields, proxy, proxy.ProxyAddress);
    QLineEdit* port = Edit(&dialog, fields, proxy, proxy.ProxyPortNumber);
    // Installed after Edit, so the key filtering adds to the write-back already connected to
    // textChanged.
    port->installEventFilter(new PortFilter(port, proxy));
    Edit(&dialog, fields, proxy, proxy.ProxyUsername);
    Edit(&dialog, fields, proxy, proxy.ProxyPassword);  // shown in clear, as stored

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Button(&dialog, proxy.CtrlOK);
    QPushButton* cancel = Button(&dialog, proxy.Cancel);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The OK handler may rewrite the port, so the field is refreshed before the dialog closes.
    // Cancel only rejects; the typed values were already written into proxy as they changed.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        form.Run([&] { proxy.CtrlOKClick(form); });
        port->setText(Q(proxy.ProxyPortNumber.text));
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    RunModal(dialog);
}

// One tab holds the three choices L1 to L3 and a link. The link runs URLClick and leaves the
// dialog open.
void ShowProgramSetup(TSimForm& form, QWidget* parent) {
    TPSetup& setup = form.updateWindows.setup;
    QDialog dialog(DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TPSetup"));
    dialog.setWindowTitle(Q(setup.caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* tabs = new QTabWidget(&dialog);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, Q(setup.tabCaption));
    layout->addWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    for (Choice* c : {&setup.L1, &setup.L2, &setup.L3}) {
        QCheckBox* box = Check(page, *c);
        // Each lambda captures its own Choice pointer, so each box writes back only to the choice
        // it was built from.
        QObject::connect(box, &QCheckBox::toggled, &dialog, [c](bool on) { c->checked = on; });
        pageLayout->addWidget(box);
    }
    QPushButton* url = LinkButton(page, setup.URL);
    pageLayout->addWidget(url);
    pageLayout->addStretch();
    QObject::connect(url, &QPushButton::clicked, &dialog,
                     [&] { form.Run([&] { setup.URLClick(form); }); });

    auto* buttons = new QHBoxLayout;
    QPushButton* help = Button(&dialog, setup.Help);
    QPushButton* cancel = Button(&dialog, setup.Cancel);
    QPushButton* ok = Button(&dialog, setup.CtrlOK);
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(help, &QPushButton::clicked, &dialog,
                     [&] { form.Run([&] { setup.HelpClick(form); }); });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        form.Run([&] { setup.CtrlOKClick(form); });
        dialog.accept();
    });
    RunModal(dialog);
}

// Closing it any other way counts as "&Close" with the choice shown.
class AutoUpdateDialog : public QDialog {
public:
    // The flags ask for a title bar without the other window buttons.
    AutoUpdateDialog(TSimForm& form, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          form_(form) {}
    // done() runs for accept, reject and closing alike. CloseClick is called once, and only while
    // a question exists that is not already marked closed.
    void done(int result) override {
        if (TAutoUpdateSelection* q = Question(); q && !q->closed)
            form_.Run([this, q] { q->CloseClick(form_); });
        QDialog::done(result);
    }

private:
    // autoUpdate is an optional, so this is looked up again on each call rather than held as a
    // reference.
    TAutoUpdateSelection* Question() {
        return form_.updateWindows.autoUpdate ? &*form_.updateWindows.autoUpdate : nullptr;
    }
    TSimForm& form_;
};

// Returns at once when no question is pending, so no empty dialog appears.
void ShowAutoUpdateSelection(TSimForm& form, QWidget* parent) {
    if (!form.updateWindows.autoUpdate) return;
    TAutoUpdateSelection& q = *form.updateWindows.autoUpdate;
    AutoUpdateDialog dialog(form, DialogOwner(parent));
    dialog.setObjectName(QStringLiteral("TAutoUpdateSelection"));
    dialog.setWindowTitle(Q(q.caption));
    auto* outer = new QVBoxLayout(&dialog);
    // The texts are long: on a low screen they scroll and Close stays in reach.
    QWidget* body = ScrollingBody(dialog, outer);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const auto label = [&](const std::string& text, const char* name, bool bold) {
        auto* l = new QLabel(Q(text), body);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        if (bold) l->setStyleSheet(QStringLiteral("font-weight: bold"));
        layout->addWidget(l);
    };
    label(q.title, "Title", true);
    label(q.text1, "Text1", false);
    label(q.text2, "Text2", false);
    auto* choices = new QGroupBox(body);
    auto* choiceLayout = new QVBoxLayout(choices);
    auto* r1 = new QRadioButton(Q(q.R1.caption), choices);
    r1->setObjectName(Q(q.R1.name));
    r1->setChecked(q.R1.checked);
    auto* r2 = new QRadioButton(Q(q.R2.caption), choices);
    r2->setObjectName(Q(q.R2.name));
    r2->setChecked(q.R2.checked);
    choiceLayout->addWidget(r1);
    choiceLayout->addWidget(r2);
    layout->addWidget(choices);
    // Only r1 is connected: the two buttons share one group box and exclude each other, so r1
    // toggles on every change of choice. on is true when R1 is chosen.
    QObject::connect(r1, &QRadioButton::toggled, &dialog, [&q](bool on) { q.Select(on); });
    QPushButton* url = LinkButton(body, q.URL);
    layout->addWidget(url, 0, Qt::AlignLeft);
    QObject::connect(url, &QPushButton::clicked, &dialog,
                     [&] { form.Run([&] { q.URLClick(form); }); });
    label(q.manualHeading, "ManualHeading", true);
    label(q.manualText, "ManualText", false);
    label(q.noteHeading, "NoteHeading", true);
    label(q.noteText, "NoteText", false);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close = Button(&dialog, q.Close);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    // accept() goes through done(), which reports the close to the form.
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    RunModal(dialog);
}

}  // namespace

// The keys match the dialogs' object names. windows.parent is read on each call, not at
// registration, and windows and form are captured by reference, so both must outlive the map
// entries.
void RegisterUpdateDialogs(QtWindowSystem& windows, TSimForm& form) {
    windows.dialogs["TPSetup"] = [&windows, &form] { ShowProgramSetup(form, windows.parent); };
    windows.dialogs["TProxyForm"] = [&windows, &form] { ShowProxyForm(form, windows.parent); };
    windows.dialogs["TAutoUpdateSelection"] = [&windows, &form] {
        ShowAutoUpdateSelection(form, windows.parent);
    };
    // The parent is passed on only when the update component is the Qt one; any other kind is left
    // as it is.
    if (auto* update = dynamic_cast<QtUpdateComponent*>(&form.platform.update))
        update->parent = windows.parent;
}

}  // namespace qd::qt
