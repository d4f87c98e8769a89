// Opening documents and addresses with the desktop's programs, and the help.
#pragma once

#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/Platform.h"

namespace qd::qt {

class HelpViewer;

class QtDesktopShell : public DesktopShell {
public:
    QtDesktopShell();
    ~QtDesktopShell() override;

    // When set, open requests go here instead of to the desktop (tests).
    std::function<bool(const QUrl&)> intercept;
    // When set, answers whether a PDF handler is registered (tests).
    std::function<bool()> pdfQuery;

    // The window the help opens beside, clear of its keypad.
    QPointer<QWidget> mainWindow;

    bool Open(const std::string& documentOrUrl) override;
    // Asks the desktop's MIME database (xdg-mime, else GIO) on a thread of its
    // own, so the window never waits for those programs. A "yes" is taken from
    // the last answer and asked again for the next time; a "no" is always
    // asked afresh, waiting in an event loop of its own (timers and input go on).
    bool IsPdfHandlerRegistered() override;
    // Starts the question early, so the first manual opens without a wait.
    void AskForPdfHandler();
    // The help viewer is part of the program.
    bool IsHelpViewerAvailable() override { return true; }
    // Any help file beside the program will do: the compiled help collection in
    // that folder is shown in the program's own viewer; without it the topic's
    // page of the plain help opens in the desktop's browser.
    bool ShowHelp(const std::string& helpFile, const std::string& topic) override;

    // Null until help was first shown.
    HelpViewer* Viewer() const { return viewer_.get(); }

private:
    bool OpenUrl(const QUrl& url);
    void PlaceViewer();
    std::unique_ptr<HelpViewer> viewer_;
    // One question at a time; the thread is kept so it can be waited for.
    std::unique_ptr<QThread> pdfThread_;
    std::shared_future<bool> pdfPending_;
    std::optional<bool> pdfKnown_;
};

}  // namespace qd::qt
