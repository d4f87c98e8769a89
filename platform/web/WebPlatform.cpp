/*
 * Implements the browser platform. Settings pass through small JavaScript helpers to localStorage,
 * or to an in-memory map when built without Emscripten. Dialogs, documents, help pages and fatal
 * stops each become a JSON object with a type field, queued in events_. TakeEvents hands that
 * queue to the page in posting order and leaves it empty.
 */
#include "platform/web/WebPlatform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace qd::web {

#ifdef __EMSCRIPTEN__
// -1 when the key is absent or the storage refuses; otherwise the UTF-8 length.
EM_JS(int, qd_storage_length, (const char* key), {
    try {
        const v = window.localStorage.getItem("qd720:" + UTF8ToString(key));
        return v === null ? -1 : lengthBytesUTF8(v);
    } catch (e) {
        return -1;
    }
});
// Writes at most size bytes, terminator included. A key removed between the length call and this
// one copies an empty string.
EM_JS(void, qd_storage_copy, (const char* key, char* buffer, int size), {
    try {
        const v = window.localStorage.getItem("qd720:" + UTF8ToString(key)) || "";
        stringToUTF8(v, buffer, size);
    } catch (e) {
        stringToUTF8("", buffer, size);
    }
});
// Returns 1 when stored and 0 when setItem throws, as browsers do when the quota is full.
EM_JS(int, qd_storage_write, (const char* key, const char* value), {
    try {
        window.localStorage.setItem("qd720:" + UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Two calls: the length first, then a buffer one byte longer for the terminator that stringToUTF8
// writes, which the resize then drops. For example, a 3-byte value gets a 4-byte buffer and ends
// as a 3-character string.
bool LocalStorageSettings::Read(const std::string& key, std::string& value) {
    const int length = qd_storage_length(key.c_str());
    if (length < 0) return false;
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    qd_storage_copy(key.c_str(), buffer.data(), length + 1);
    buffer.resize(static_cast<size_t>(length));
    value = std::move(buffer);
    return true;
}

bool LocalStorageSettings::Write(const std::string& key, const std::string& value) {
    return qd_storage_write(key.c_str(), value.c_str()) != 0;
}
#else
bool LocalStorageSettings::Read(const std::string& key, std::string& value) {
    const auto it = memory_.find(key);
    if (it == memory_.end()) return false;
    value = it->second;
    return true;
}

bool LocalStorageSettings::Write(const std::string& key, const std::string& value) {
    memory_[key] = value;
    return true;
}
#endif

// settings is declared before services_, so it is already built when services_ takes it alongside
// this object in its five interface roles.
WebPlatform::WebPlatform(std::string programFolder)
    : programFolder_(std::move(programFolder)),
      services_{*this, *this, *this, settings, *this, *this} {}

std::vector<script::Json> WebPlatform::TakeEvents() {
    std::vector<script::Json> taken;
    // Swapping empties events_, so each event reaches the page once.
    taken.swap(events_);
    return taken;
}

void WebPlatform::ShowModal(const std::string& windowName) {
    // With no handler set, the request is dropped.
    if (onShowModal) onShowModal(windowName);
}

bool WebPlatform::Open(const std::string& documentOrUrl) {
    std::string target = documentOrUrl;
    // The program's own documents lie beside the page.
    const std::string folder = programFolder_ + "/";
    // A path inside the program folder is cut to its bare name, so the page opens the file beside
    // itself. For example, folder /app and /app/guide.pdf give the target guide.pdf. Web and mail
    // links pass unchanged.
    if (target.rfind(folder, 0) == 0) target = target.substr(folder.size());
    const bool web = target.rfind("https://", 0) == 0 || target.rfind("http://", 0) == 0 ||
                     target.rfind("mailto:", 0) == 0;
    // Anything else from the model is a file name; nothing may climb out of
    // the page's folder or name a scheme of its own.
    if (!web && (target.empty() || target.find("..") != std::string::npos ||
                 target.find(':') != std::string::npos || target[0] == '/'))
        return false;
    Post({{"type", "open"}, {"target", target}});
    return true;
}

// The help file argument is not used. The topic must be a bare name and becomes a page under
// help/; for example, index.htm gives help/index.htm.
bool WebPlatform::ShowHelp(const std::string&, const std::string& topic) {
    if (topic.empty() || topic.find("..") != std::string::npos || topic.find('/') != std::string::npos)
        return false;
    Post({{"type", "help"}, {"page", "help/" + topic}});
    return true;
}

void WebPlatform::Stop(const std::string& message) {
    // Only the first stop posts an event; later ones return at once.
    if (fatalStopped) return;
    fatalStopped = true;
    Post({{"type", "fatal"}, {"text", message}});
}

void WebPlatform::Message(const char* kind, const std::string& text) {
    Post({{"type", "message"}, {"kind", kind}, {"text", text}});
}

}  // namespace qd::web
