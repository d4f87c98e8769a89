/*
 * Checks for a newer version of the simulator and downloads it into the user's download folder.
 * StartTransfer runs one guarded GET (size cap, timeouts, every address checked by
 * IsAllowedAddress) and reduces every ending to a Failure. FetchInformation uses it to fetch and
 * parse the update information. SilentCheck waits for that result in a nested loop, while
 * InteractiveCheck reports it through Tell and, on Yes, StartDownload streams the file into a
 * ".part" file, checks its size and SHA-256, and renames it. Every interactive path ends in
 * EndInteractive, and the shared alive_ flag stops callbacks that arrive after destruction from
 * touching the object.
 */
#include "platform/qt/QtUpdateComponent.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

#include "app/SimForm.h"
#include "app/UpdateInfo.h"
#include "platform/qt/DialogParts.h"

namespace qd::qt {

namespace {

// Passed to Qt as its own redirect limit and also counted in the redirected handler, which fails
// the transfer on the sixth redirect.
constexpr int kMaxRedirects = 5;
constexpr const char* kNoNewerVersion =
    "A newer version was not found. You are using the most recent version of this program.";

// The kinds of ending a transfer can have: FailureOf and the finished handler reduce Qt errors and
// HTTP statuses to these, ThroughProxy adjusts them for a proxy, and FailureText turns each one
// into the message the user sees.
enum class Failure {
    None,
    Insecure,
    Unreachable,
    ProxyUnreachable,
    Timeout,
    Lost,
    NotFound,
    TooLarge,
    Malformed,
    TooManyRedirects,
    ProxyAuth,
    ServerAuth,
    Tls,
    Http,
    Disk,
};

bool IsLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// Plain http is only trusted on this machine (tests, a local mirror).
bool IsAllowedAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && IsLoopbackHost(url.host());
}

// The desktop's proxy configuration, never for this machine itself.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    // Connections to loopback hosts go direct, so a local test server is reachable even when the
    // desktop sets a proxy; every other host gets whatever the system proxy settings return.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (IsLoopbackHost(query.peerHostName())) return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// Errors not listed here become Failure::Http, whose text shows the status code when there is one.
Failure FailureOf(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::NoError:
            return Failure::None;
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return Failure::Unreachable;
        // Qt also ends a request with this error when its transfer timeout expires, and the
        // download's Cancel button ends here too. That is why the download's completion checks its
        // cancelled flag before it looks at the failure.
        case QNetworkReply::OperationCanceledError:
            return Failure::Timeout;  // our own aborts set their reason first
        case QNetworkReply::RemoteHostClosedError:
            return Failure::Lost;
        case QNetworkReply::SslHandshakeFailedError:
            return Failure::Tls;
        case QNetworkReply::TooManyRedirectsError:
            return Failure::TooManyRedirects;
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::ProtocolUnknownError:
            return Failure::Insecure;
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::UnknownProxyError:
            return Failure::ProxyUnreachable;
        case QNetworkReply::ProxyAuthenticationRequiredError:
            return Failure::ProxyAuth;
        case QNetworkReply::AuthenticationRequiredError:
            return Failure::ServerAuth;
        case QNetworkReply::ContentNotFoundError:
        case QNetworkReply::ContentGoneError:
            return Failure::NotFound;
        default:
            return Failure::Http;
    }
}

// One GET with a size limit, a timeout and checked redirects.
struct Transfer {
    // Null when the address was refused before any request, and null again once finished has run,
    // so a late Fail never touches a deleted reply.
    QNetworkReply* reply = nullptr;
    // Started only when a total deadline is asked for; inactivity is handled separately by the
    // request's transfer timeout.
    QTimer deadline;
    // Maximum body bytes of a 200 answer, checked against Content-Length up front and against the
    // running count.
    qint64 limit = 0;
    qint64 received = 0;
    int redirects = 0;
    // Last HTTP status seen; stays 0 when no answer arrived.
    int status = 0;
    // The first reason recorded wins; Fail and the finished handler both leave an existing reason
    // in place.
    Failure failure = Failure::None;
    // Qt's errorString, set only when the finished handler itself decides the failure.
    QString detail;
    // Starts as the requested address and follows each accepted redirect, so a relative download
    // address can be resolved against where the information really came from.
    QUrl finalUrl;
    // Takes each piece of a 200 answer; false stops the transfer.
    std::function<bool(const QByteArray&)> consume;
    // Called once when the transfer ends, for success and failure alike.
    std::function<void(Transfer&)> done;

    // Keeps the earliest reason, then aborts the reply. Qt then emits finished, and that handler
    // keeps the recorded reason instead of the cancellation error.
    void Fail(Failure why) {
        if (failure == Failure::None) failure = why;
        if (reply) reply->abort();
    }
};

// Returns at once; done always arrives later through the event loop, never before this function
// returns. The lambdas connected to the reply each hold t, so the Transfer lives until the reply
// is deleted and callers may drop the returned pointer. timeoutMs is the inactivity limit and,
// when totalDeadline is set, also the limit for the whole transfer.
std::shared_ptr<Transfer> StartTransfer(QNetworkAccessManager& manager, const QUrl& url,
                                        const QString& userAgent, int timeoutMs, bool totalDeadline,
                                        qint64 limit,
                                        std::function<bool(const QByteArray&)> consume,
                                        std::function<void(Transfer&)> done) {
    auto t = std::make_shared<Transfer>();
    t->limit = limit;
    t->finalUrl = url;
    t->consume = std::move(consume);
    t->done = std::move(done);
    // A refused address fails without any request, but done is still posted to the event loop, so
    // callers see the same asynchronous order as for a real transfer.
    if (!IsAllowedAddress(url)) {
        t->failure = Failure::Insecure;
        QTimer::singleShot(0, &manager, [t] {
            // Moving done out before calling it makes it run at most once and releases its
            // captures when it returns; consume is dropped for the same reason.
            auto finish = std::move(t->done);
            t->consume = nullptr;
            finish(*t);
        });
        return t;
    }

    QNetworkRequest request(url);
    // Qt itself refuses a redirect from https to http with InsecureRedirectError; the redirected
    // handler below adds the loopback rule and the count.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Qt aborts the request when no data moves for this long.
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Always asks the server, so a cached information file cannot hide a new release.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);
    t->reply = reply;

    // Fires before Qt follows a redirect; failing here aborts the reply, so the new address is
    // never fetched.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [t](const QUrl& to) {
        if (++t->redirects > kMaxRedirects) return t->Fail(Failure::TooManyRedirects);
        if (!IsAllowedAddress(to)) return t->Fail(Failure::Insecure);
        t->finalUrl = to;
    });
    // Checks the announced size before any body is read. Example: with limit 65536, a
    // Content-Length of 100000 fails as TooLarge at once; without a Content-Length only the
    // running count in readyRead applies.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [t, reply] {
        t->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (t->status == 200 && length.isValid() && length.toLongLong() > t->limit)
            t->Fail(Failure::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [t, reply] {
        // Read before the checks, so data that is ignored (after a failure, or in a non-200 answer
        // such as an error page) does not pile up in the reply's buffer.
        const QByteArray piece = reply->readAll();
        if (t->failure != Failure::None) return;
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return;
        // Counts only bytes of a 200 answer; the download later compares this count to the
        // announced size.
        t->received += piece.size();
        if (t->received > t->limit) return t->Fail(Failure::TooLarge);
        // When consume returns false (a short write), the transfer is reported as Failure::Disk.
        if (t->consume && !t->consume(piece)) t->Fail(Failure::Disk);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [t, reply] {
        // Stopped first, so the total deadline cannot call Fail on a reply that is being deleted.
        t->deadline.stop();
        // When Fail already set a reason, the cancellation error that abort leaves on the reply
        // must not replace it.
        if (t->failure == Failure::None) {
            t->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            t->failure = FailureOf(reply->error());
            // Qt reports refused proxy credentials as either kind.
            if (t->status == 407) t->failure = Failure::ProxyAuth;
            // A reply with no network error but another status, for example 204, still fails: 404
            // and 410 read as a missing file, every other status as an HTTP error.
            if (t->failure == Failure::None && t->status != 200)
                t->failure =
                    t->status == 404 || t->status == 410 ? Failure::NotFound : Failure::Http;
            if (t->failure != Failure::None) t->detail = reply->errorString();
        }
        t->reply = nullptr;
        // Manager turns off automatic deletion, so each reply is deleted here, after its handlers
        // have run.
        reply->deleteLater();
        auto finish = std::move(t->done);
        t->consume = nullptr;
        if (finish) finish(*t);
    });
    if (totalDeadline) {
        t->deadline.setSingleShot(true);
        // Captures a plain pointer because the timer lives inside the Transfer; capturing the
        // shared pointer would make the Transfer keep itself alive. Using the reply as context
        // drops the connection once the reply is deleted.
        QObject::connect(&t->deadline, &QTimer::timeout, reply,
                         [tp = t.get()] { tp->Fail(Failure::Timeout); });
        t->deadline.start(timeoutMs);
    }
    return t;
}

// Through a proxy the only connection made is the one to the proxy, and the
// update server never asks for a password: some proxies answer refused
// credentials with 401 instead of 407.
Failure ThroughProxy(Failure f) {
    if (f == Failure::Unreachable) return Failure::ProxyUnreachable;
    if (f == Failure::ServerAuth) return Failure::ProxyAuth;
    return f;
}

// Builds the message for one failure; Failure::None gives an empty string. Qt's error text in
// detail is appended in parentheses, except for TooLarge and Malformed.
QString FailureText(Failure failure, int status, const QString& detail) {
    QString text;
    switch (failure) {
        case Failure::None:
            break;
        case Failure::Insecure:
            text = QStringLiteral(
                "The update address is not a secure (https) address, so it was not used.");
            break;
        case Failure::Unreachable:
            text = QStringLiteral(
                "The update server could not be reached. Check the internet connection and the "
                "proxy settings (Program Setup, Use Proxy Server).");
            break;
        case Failure::ProxyUnreachable:
            text = QStringLiteral(
                "The proxy server could not be reached. Check its address and port under Program "
                "Setup, Use Proxy Server.");
            break;
        case Failure::Timeout:
            text =
                QStringLiteral("The update server did not answer in time. Please try again later.");
            break;
        case Failure::Lost:
            text = QStringLiteral(
                "The connection to the update server was lost. Please try again later.");
            break;
        case Failure::NotFound:
            text =
                QStringLiteral("The update information file was not found on the update server.");
            break;
        case Failure::TooLarge:
        case Failure::Malformed:
            text =
                QStringLiteral("No valid update information file was found on the update server.");
            break;
        case Failure::TooManyRedirects:
            text = QStringLiteral("The update server redirected the request too many times.");
            break;
        case Failure::ProxyAuth:
            text = QStringLiteral(
                "The proxy server asks for a password and did not accept the user name and "
                "password given. Check them under Program Setup, Use Proxy Server.");
            break;
        case Failure::ServerAuth:
            text = QStringLiteral(
                "The update server asks for a password. Updates cannot be checked this way.");
            break;
        case Failure::Tls:
            text = QStringLiteral(
                "The identity of the update server could not be verified, so the connection was "
                "closed.");
            break;
        case Failure::Http:
            // A status of 0 means no HTTP answer arrived, so no code is shown.
            text = status > 0
                       ? QStringLiteral("The update server answered with an error (HTTP %1).")
                             .arg(status)
                       : QStringLiteral("The update check failed.");
            break;
        case Failure::Disk:
            text = QStringLiteral("The update could not be written to the download folder.");
            break;
    }
    if (!detail.isEmpty() && failure != Failure::Malformed && failure != Failure::TooLarge)
        text += QStringLiteral("\n\n(") + detail + QLatin1Char(')');
    return text;
}

// A name for the download that cannot leave its folder or hide itself.
QString SafeFileName(const QUrl& url, const std::string& version) {
    // url.fileName() takes only the last path segment, so directory parts of the address never
    // reach the name. Example: "my setup.exe" becomes "my_setup.exe", and ".profile" becomes
    // "profile".
    QString name = url.fileName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    // An empty name, or one over 100 characters, falls back to a name built from the version.
    if (name.isEmpty() || name.size() > 100)
        name = QStringLiteral("qd720sim-update-%1").arg(QString::fromStdString(version));
    return name;
}

// Returns folder/name when that path is free; otherwise it tries numbered variants before the last
// suffix, up to 999 of them. Example: if "setup.exe.part" exists, it tries "setup.exe (1).part",
// then "setup.exe (2).part".
QString UnusedPath(const QDir& folder, const QString& name) {
    QString path = folder.filePath(name);
    const QFileInfo info(name);
    for (int i = 1; QFileInfo::exists(path) && i < 1000; ++i)
        path = folder.filePath(
            QStringLiteral("%1 (%2)%3")
                .arg(info.completeBaseName())
                .arg(i)
                .arg(info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix()));
    return path;
}

}  // namespace

// Result of fetching the update information. base is the address the information finally came
// from. info is filled only when failure is None, and TellOutcome and SilentCheck rely on that
// before dereferencing it.
struct QtUpdateComponent::Outcome {
    Failure failure = Failure::None;
    int status = 0;
    QString detail;
    QUrl base;
    std::optional<UpdateInfo> info;
};

// alive_ is shared with every pending callback so they can see that the object is gone.
// QD720_UPDATE_URL, when set and not empty, replaces the built-in information address.
QtUpdateComponent::QtUpdateComponent() : alive_(std::make_shared<bool>(true)) {
    const QString fromEnvironment = qEnvironmentVariable("QD720_UPDATE_URL");
    informationUrl_ =
        QUrl(fromEnvironment.isEmpty() ? QString::fromLatin1(kDefaultUpdateUrl) : fromEnvironment);
}

QtUpdateComponent::~QtUpdateComponent() {
    // Replies deleted with the manager must not call back into this object.
    *alive_ = false;
    manager_.reset();
}

// Created on first use, so proxy settings given before any check are applied here once.
QNetworkAccessManager& QtUpdateComponent::Manager() {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        // Replies are instead deleted by StartTransfer's finished handler, after done has run.
        manager_->setAutoDeleteReplies(false);
        ApplyProxy();
    }
    return *manager_;
}

// Stored even when no manager exists yet; a later Manager() call applies it.
void QtUpdateComponent::SetProxy(const ProxySettings& p) {
    proxy = p;
    if (manager_) ApplyProxy();
}

// With useProxy set, an HTTP proxy is built from the stored host, port and credentials. Otherwise
// the system configuration is used through SystemProxyFactory, which the manager takes ownership
// of.
void QtUpdateComponent::ApplyProxy() {
    if (proxy.useProxy) {
        manager_->setProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(proxy.host),
                          static_cast<quint16>(proxy.port), QString::fromStdString(proxy.userName),
                          QString::fromStdString(proxy.password)));
    } else {
        manager_->setProxyFactory(new SystemProxyFactory);
    }
    // Credentials that were refused once are not asked for again: the check
    // fails with a message instead of waiting for an answer nobody gives.
    manager_->clearAccessCache();
}

// Fetches and parses the information file with both timeouts and informationLimit_ as the size
// cap. done runs once with the Outcome, or never if this object was destroyed first.
void QtUpdateComponent::FetchInformation(std::function<void(const Outcome&)> done) {
    auto body = std::make_shared<QByteArray>();
    const QString agent = QStringLiteral("QD720Sim/%1").arg(QString::fromStdString(version));
    // Read now, so a proxy change during the fetch does not change how its failure is worded.
    const bool viaProxy = proxy.useProxy;
    StartTransfer(
        Manager(), informationUrl_, agent, timeoutMs_, true, informationLimit_,
        [body](const QByteArray& piece) {
            body->append(piece);
            return true;
        },
        [body, viaProxy, done = std::move(done), alive = alive_](Transfer& t) {
            if (!*alive) return;
            Outcome o;
            o.failure = t.failure;
            if (viaProxy) o.failure = ThroughProxy(o.failure);
            o.status = t.status;
            o.detail = t.detail;
            o.base = t.finalUrl;
            if (o.failure == Failure::None) {
                // Parsing waits for the whole body; a body the parser rejects becomes
                // Failure::Malformed.
                o.info = ParseUpdateInfo(body->toStdString());
                if (!o.info) o.failure = Failure::Malformed;
            }
            done(o);
        });
}

// Blocks in a nested event loop until the information arrives or timeoutMs_ plus two seconds pass.
// Returns true only for a successful fetch that finds a newer version. A call made while another
// is waiting (possible, since the loop processes events) returns false at once.
bool QtUpdateComponent::SilentCheck() {
    if (silentBusy_) return false;
    silentBusy_ = true;
    struct State {
        bool ended = false;
        bool newer = false;
        QEventLoop* loop = nullptr;
    };
    // Shared with the callback, which may arrive after this function has returned when the guard
    // timer ended the loop; clearing loop below keeps that late callback from quitting a destroyed
    // loop.
    auto state = std::make_shared<State>();
    QEventLoop loop;
    state->loop = &loop;
    FetchInformation([state, current = version](const Outcome& o) {
        state->ended = true;
        // info is dereferenced only after the None check, which guarantees it is set.
        state->newer = o.failure == Failure::None && IsNewerVersion(o.info->version, current);
        if (state->loop) state->loop->quit();
    });
    // The request has its own deadline; this one only guards the loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(timeoutMs_ + 2000);
    // Skips the loop if the outcome already arrived, because a quit() issued before exec() does
    // not stop a loop started afterwards.
    if (!state->ended) loop.exec();
    state->loop = nullptr;
    silentBusy_ = false;
    return state->ended && state->newer;
}

// Shows a message box, or, when intercept is set, hands it the message and returns its answer.
// "confirm" asks Yes/No with Yes as the default and returns whether Yes was chosen. "error" shows
// a warning and any other kind an information box; both of those return true.
bool QtUpdateComponent::Tell(const char* kind, const QString& text) {
    if (intercept) return intercept(kind, text.toStdString());
    const std::string k = kind;
    QMessageBox box(k == "confirm" ? QMessageBox::Question
                    : k == "error" ? QMessageBox::Warning
                                   : QMessageBox::Information,
                    QString::fromLatin1(kApplicationTitle), text,
                    k == "confirm" ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    DialogOwner(parent));
    if (k == "confirm") box.setDefaultButton(QMessageBox::Yes);
    const int answer = RunModal(box);
    return k != "confirm" || answer == QMessageBox::Yes;
}

// Only one interactive check runs at a time. interactiveBusy_ stays set through the question, the
// download and its final message, until EndInteractive clears it.
void QtUpdateComponent::InteractiveCheck() {
    if (interactiveBusy_) {
        Tell("information", QStringLiteral("An update check is already running."));
        return;
    }
    interactiveBusy_ = true;
    // Capturing this is covered by the alive check in FetchInformation's completion.
    FetchInformation([this](const Outcome& o) { TellOutcome(o); });
}

// Every path that ends an interactive check calls this; finished lets the caller know the check is
// over.
void QtUpdateComponent::EndInteractive() {
    interactiveBusy_ = false;
    if (finished) finished();
}

// Reports a failure, says nothing newer exists, or asks whether to download. Only a Yes continues
// into StartDownload, which then makes the call to EndInteractive.
void QtUpdateComponent::TellOutcome(const Outcome& o) {
    if (o.failure != Failure::None) {
        Tell("error", FailureText(o.failure, o.status, o.detail));
        return EndInteractive();
    }
    if (!IsNewerVersion(o.info->version, version)) {
        Tell("information", QString::fromLatin1(kNoNewerVersion));
        return EndInteractive();
    }
    QString question =
        QStringLiteral("A newer version of this program is available: %1 (you are using %2).")
            .arg(QString::fromStdString(o.info->version), QString::fromStdString(version));
    // Release notes, if any, are shown between the two parts of the question.
    if (!o.info->notes.empty())
        question += QStringLiteral("\n\n") + QString::fromStdString(o.info->notes);
    question += QStringLiteral(
        "\n\nDownload it now? It is saved in your download folder; install it after closing "
        "the simulator.");
    if (!Tell("confirm", question)) return EndInteractive();
    StartDownload(o);
}

void QtUpdateComponent::StartDownload(const Outcome& o) {
    const UpdateInfo info = *o.info;
    const QUrl url = o.base.resolved(QUrl(QString::fromStdString(info.url)));
    if (!IsAllowedAddress(url)) {
        Tell("error", FailureText(Failure::Insecure, 0, {}));
        return EndInteractive();
    }
    // downloadFolder_, when not empty, overrides the system download folder.
    QString folderPath = downloadFolder_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                             : downloadFolder_;
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !QDir().mkpath(folderPath)) {
        Tell("error", QStringLiteral("There is no download folder to save the update in."));
        return EndInteractive();
    }

    // Shared by the transfer's callbacks and the Cancel handler; it lives as long as the done
    // closure holds it.
    struct State {
        QFile file;
        QCryptographicHash hash{QCryptographicHash::Sha256};
        // The parent window may go first at exit, taking the dialog with it.
        QPointer<QProgressDialog> progress;
        // Lets Cancel reach the reply; the QPointer becomes null once the reply is deleted.
        QPointer<QNetworkReply> reply;
        bool cancelled = false;
        bool ended = false;
        // If the transfer is dropped before its end is handled, as when the object is destroyed
        // and done returns early, the partial file is removed and the dialog deleted.
        ~State() {
            delete progress.data();
            if (!ended) file.remove();  // dropped unfinished, at exit
        }
    };
    auto state = std::make_shared<State>();
    const QString name = SafeFileName(url, info.version);
    // Data goes into a ".part" file that is renamed only after the checks pass, so a partial or
    // wrong download never carries the final name.
    state->file.setFileName(UnusedPath(folder, name + QStringLiteral(".part")));
    if (!state->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Tell("error", QStringLiteral("The update could not be saved in %1.")
                          .arg(QDir::toNativeSeparators(folderPath)));
        return EndInteractive();
    }

    auto* progress = new QProgressDialog(
        QStringLiteral("Downloading version %1...").arg(QString::fromStdString(info.version)),
        QStringLiteral("&Cancel"), 0, 1000, parent);
    state->progress = progress;
    progress->setObjectName(QStringLiteral("UpdateDownload"));
    progress->setWindowTitle(QString::fromLatin1(kApplicationTitle));
    // Not modal: a modal dialog handles events inside setValue(), which would
    // run the end of the transfer in the middle of writing a piece.
    progress->setWindowModality(Qt::NonModal);
    // With autoClose and autoReset off, the dialog stays visible at 1000 until done hides it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Shows the dialog at once instead of after Qt's usual delay.
    progress->setMinimumDuration(0);
    progress->setValue(0);
    // Sets cancelled before aborting, so done reports a cancellation and not the Timeout that the
    // aborted reply maps to. The plain pointer is sound because State's destructor deletes the
    // dialog, which removes this connection.
    QObject::connect(progress, &QProgressDialog::canceled, progress, [sp = state.get()] {
        sp->cancelled = true;
        if (sp->reply) sp->reply->abort();
    });

    const QString agent = QStringLiteral("QD720Sim/%1").arg(QString::fromStdString(version));
    const qint64 size = static_cast<qint64>(info.size);
    // No total deadline here, only the inactivity timeout, so a slow but steady download is not
    // cut off. The announced size is the size cap, so any extra byte fails as TooLarge.
    auto t = StartTransfer(
        Manager(), url, agent, timeoutMs_, false, size,
        [sp = state.get(), size](const QByteArray& piece) {
            // Each piece is hashed before it is written; a failed write stops the transfer anyway.
            sp->hash.addData(piece);
            if (sp->progress && size > 0)
                sp->progress->setValue(
                    static_cast<int>(1000 * (sp->file.pos() + piece.size()) / size));
            return sp->file.write(piece) == piece.size();
        },
        [this, state, info, folderPath, name, viaProxy = proxy.useProxy,
         alive = alive_](Transfer& tr) {
            // If the object is gone, the closure is released without setting ended, so State's
            // destructor removes the .part file.
            if (!*alive) return;
            state->ended = true;
            if (state->progress) state->progress->hide();
            // Closed before any remove or rename.
            state->file.close();
            const auto refuse = [&](const QString& text) {
                state->file.remove();
                Tell("error", text);
                EndInteractive();
            };
            // Checked first, because Cancel's abort also arrives as a transfer failure.
            if (state->cancelled)
                return refuse(QStringLiteral("The download was cancelled; nothing was saved."));
            // TooLarge means more bytes arrived than announced. A completed transfer must also
            // match the announced size exactly and the hash, which is compared as lowercase hex,
            // so info.sha256 must be lowercase hex to match.
            const bool mismatch = tr.failure == Failure::TooLarge ||
                                  (tr.failure == Failure::None &&
                                   (static_cast<uint64_t>(tr.received) != info.size ||
                                    state->hash.result().toHex().toStdString() != info.sha256));
            if (mismatch)
                return refuse(QStringLiteral(
                    "The downloaded file does not match the update information (size or SHA-256 "
                    "checksum), so it was deleted. Nothing was installed."));
            // Any other failure; through a proxy, Unreachable and ServerAuth are reported as proxy
            // problems.
            if (tr.failure != Failure::None)
                return refuse(QStringLiteral("The download failed. ") +
                              FailureText(viaProxy ? ThroughProxy(tr.failure) : tr.failure,
                                          tr.status, tr.detail));
            // The final name is chosen only now, against the folder as it stands at the end of the
            // download.
            const QString target = UnusedPath(QDir(folderPath), name);
            if (!state->file.rename(target))
                return refuse(QStringLiteral("The update could not be saved in %1.")
                                  .arg(QDir::toNativeSeparators(folderPath)));
            lastSavedFile_ = target;
            const QString saved =
                QStringLiteral(
                    "Version %1 was downloaded and checked, and saved as\n%2\n\nClose the "
                    "simulator before you install it. Open the download folder now?")
                    .arg(QString::fromStdString(info.version), QDir::toNativeSeparators(target));
            // openHook, when set, replaces opening the folder through QDesktopServices.
            if (Tell("confirm", saved)) {
                const QUrl where = QUrl::fromLocalFile(folderPath);
                if (openHook)
                    openHook(where);
                else
                    QDesktopServices::openUrl(where);
            }
            EndInteractive();
        });
    // Stored for the Cancel handler. t->reply is null only when StartTransfer refused the address;
    // then the dialog is hidden, and done still arrives and reports the failure.
    state->reply = t->reply;
    if (!t->reply) progress->hide();
}

}  // namespace qd::qt
