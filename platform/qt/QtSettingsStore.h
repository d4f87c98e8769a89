// The per-user settings store of the desktop build.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "app/Platform.h"

namespace qd::qt {

// Settings in an INI file, $XDG_CONFIG_HOME/Torvane/QD720.conf (~/.config when
// unset). Keys are written as the program spells them, "/" between the parts;
// on reading, names that differ only in case are the same key. The file holds
// the proxy password, so only its owner may read it.
//
// A file is rewritten in place only when Qt would write every line back.
// One that is not text or is too large is left untouched (nothing is saved); a
// text file that Qt reads loosely (a line without "=", a strange section header)
// is moved aside to a dated backup and a fresh file keeps what could be read.
// Either way the user is told once, with the place of the old file.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(QString file) : file_(std::move(file)) {}
    bool Read(const std::string& key, std::string& value) override;
    bool Write(const std::string& key, const std::string& value) override;
    const QString& File() const { return file_; }

    static QString DefaultFile();

    // Receives the one message of this store about a file it could not use.
    std::function<void(const std::string& message)> notice;

private:
    void Tell(const QString& message);
    bool MoveAside();
    QString file_;
    bool told_ = false;
};

}  // namespace qd::qt
