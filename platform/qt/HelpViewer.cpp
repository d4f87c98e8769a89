/*
 * A help window that reads its pages from a Qt Help collection. Open loads the collection into a
 * QHelpEngineCore, reusing it while the file stays the same, and shows a topic. HelpBrowser serves
 * qthelp pages, style sheets and images from that engine, and Follow handles each clicked link.
 * Links inside the collection stay in the viewer, web and mail links go to openExternal when it is
 * set, and other schemes are ignored. The viewer owns the engine and hands the browser a plain
 * pointer, cleared before the engine is destroyed.
 */
#include "platform/qt/HelpViewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace qd::qt {

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (engine_ && name.scheme() == QLatin1String("qthelp")) {
        // HTML and style sheets are returned as text decoded from UTF-8, and anything else, such
        // as images, as raw bytes.
        const QByteArray bytes = engine_->fileData(name);
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("QD720 Programming Simulator Help"));
    // The program ends with its main window, even while the help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(820, 640);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // The browser would hand the help's own relative links to the desktop too;
    // every link is sorted here instead.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::Follow);

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    auto* contents = new QPushButton(QStringLiteral("C&ontents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    // Back follows the browser's history and starts disabled, as there is no history yet.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this,
            [this] { Open(collection_, QStringLiteral("Welcome")); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::Open(const QString& collectionFile, const QString& topic) {
    // An absolute path keeps one file named two ways from being loaded twice.
    const QString file = QFileInfo(collectionFile).absoluteFilePath();
    if (!engine_ || collection_ != file) {
        // The browser lets go of the engine before the engine is destroyed. A failure below leaves
        // no engine and an empty collection_, so the next Open retries the load.
        browser_->SetEngine(nullptr);
        engine_.reset();
        collection_.clear();
        if (!QFileInfo(file).isFile()) return false;
        auto engine = std::make_unique<QHelpEngineCore>(file);
        // The program's folder may not be writable; the collection is only read.
        engine->setReadOnly(true);
        if (!engine->setupData()) return false;
        engine_ = std::move(engine);
        collection_ = file;
        browser_->SetEngine(engine_.get());
    }
    const QUrl page = FindPage(topic);
    // A page the collection lists but with no data counts as missing; false is returned and the
    // current page stays shown.
    if (!page.isValid() || engine_->fileData(page).isEmpty()) return false;
    browser_->setSource(page);
    return true;
}

void HelpViewer::Follow(const QUrl& link) {
    // A relative link is resolved against the page shown now.
    const QUrl url = browser_->source().resolved(link);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qthelp")) {
        // A page that is not in the collection leaves the current one shown.
        QUrl page = url;
        // The fragment is dropped only for the lookup; the browser still gets it and scrolls to
        // the anchor.
        page.setFragment(QString());
        if (engine_ && !engine_->fileData(page).isEmpty()) browser_->setSource(url);
        return;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        if (openExternal) openExternal(url);
    }
}

// The topic is first looked up as a help identifier. Failing that, every registered
// documentation's html files are searched for a matching name, ignoring case, and the first match
// wins. An empty QUrl, which Open rejects, means no page. For example, "Welcome.htm" becomes id
// "Welcome" and then the file "Welcome.html".
QUrl HelpViewer::FindPage(const QString& topic) const {
    // "ProgramSetup", "ProgramSetup.htm" and "ProgramSetup.html" are one topic.
    QString id = topic;
    // At most one suffix is removed, so "a.htm.html" becomes "a.htm".
    for (const char* suffix : {".html", ".htm"})
        if (id.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            id.chop(static_cast<int>(qstrlen(suffix)));
            break;
        }
    // Only Open calls this, after an engine has been set.
    const QList<QHelpLink> links = engine_->documentsForIdentifier(id);
    if (!links.isEmpty()) return links.first().url;
    const QString page = id + QStringLiteral(".html");
    for (const QString& ns : engine_->registeredDocumentations()) {
        const QList<QUrl> files = engine_->files(ns, QString(), QStringLiteral("html"));
        for (const QUrl& url : files)
            if (url.fileName().compare(page, Qt::CaseInsensitive) == 0) return url;
    }
    return {};
}

}  // namespace qd::qt
