// The platform services of the browser build. Message boxes and windows cannot
// block a browser tab, so they become events the page picks up after each call
// and shows in the page; the settings live in the browser's localStorage; the
// update check does not exist, since the page is always what its server serves.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "script/Json.h"

namespace qd::web {

// The per-user store on localStorage under "qd720:" + key. Outside a browser
// (the native tests of this layer) it is a map. A browser that refuses the
// storage (private mode, a full quota) reads nothing and writes nothing.
class LocalStorageSettings : public SettingsStore {
public:
    bool Read(const std::string& key, std::string& value) override;
    bool Write(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> memory_;
};

class WebPlatform : public MessageBoxes,
                    public WindowSystem,
                    public DesktopShell,
                    public UpdateComponent,
                    public FatalStop {
public:
    // `programFolder` is where the program's files lie in the module's file
    // system; a document there opens as the file of that name beside the page.
    explicit WebPlatform(std::string programFolder);

    Platform& Services() { return services_; }
    LocalStorageSettings settings;

    // What the page is to show or open, in order, since it last took them.
    std::vector<script::Json> TakeEvents();
    void Post(script::Json event) { events_.push_back(std::move(event)); }

    // The windows the page can show; the simulator fills in their contents.
    std::function<void(const std::string&)> onShowModal;
    bool fatalStopped = false;

    void Information(const std::string& text) override { Message("information", text); }
    void Error(const std::string& text) override { Message("error", text); }
    void Warning(const std::string& text) override { Message("warning", text); }
    // Only an updated program asks (whether to show its changes); the page
    // cannot wait for an answer, so it says no and the About box has them.
    bool Confirm(const std::string&) override { return false; }

    void ShowModal(const std::string& windowName) override;
    void ShowSplash() override {}
    void DestroySplash() override {}
    // A page cannot close its own tab; the simulator stops instead.
    void CloseMainWindow() override {}

    bool Open(const std::string& documentOrUrl) override;
    bool IsPdfHandlerRegistered() override { return true; }
    bool IsHelpViewerAvailable() override { return true; }
    bool ShowHelp(const std::string& helpFile, const std::string& topic) override;

    void SetVersion(const std::string&) override {}
    void SetProxy(const ProxySettings&) override {}
    bool SilentCheck() override { return false; }
    void InteractiveCheck() override {}

    void Stop(const std::string& message) override;

private:
    void Message(const char* kind, const std::string& text);

    std::string programFolder_;
    std::vector<script::Json> events_;
    Platform services_;
};

}  // namespace qd::web
