#include "platform/qt/QtSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>

namespace qd::qt {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString SettingsKey(const std::string& key) {
    QString k = QString::fromStdString(key);
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return k;
}

// The stored spelling of a key, matched without regard to case; empty when the
// file has no such key.
QString StoredKey(const QSettings& s, const QString& key) {
    if (s.contains(key)) return key;
    const QStringList keys = s.allKeys();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
    return {};
}

constexpr qint64 kMaxBytes = 1024 * 1024;

// Whether the file can be a settings file at all: small UTF-8 text. Qt keeps
// parsed files in a cache, so its own parse status is not seen by every
// instance and cannot be relied on to keep a damaged file from being replaced.
bool LooksLikeSettings(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxBytes) return false;
    const QByteArray bytes = f.readAll();
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a settings file that carry something, in order, so that two
// files holding the same lines in another order compare equal.
QList<QByteArray> MeaningfulLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (!line.trimmed().isEmpty()) lines.append(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Whether Qt writes every line of the file back as it is (it may sort them).
// Qt reads a line without "=" or a broken section header without an error and
// drops it, or a comment, on its next write; so only a file whose lines all
// survive a rewrite may be rewritten in place. The trial runs on a copy.
bool RewritesEveryLine(const QString& file) {
    const QByteArray bytes = Contents(file);
    QTemporaryDir dir;
    if (!dir.isValid()) return false;
    const QString copy = dir.filePath(QStringLiteral("trial.conf"));
    {
        QFile f(copy);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    }
    {
        QSettings s(copy, QSettings::IniFormat);
        const QStringList keys = s.allKeys();
        if (s.status() != QSettings::NoError) return false;
        if (keys.isEmpty()) return MeaningfulLines(bytes).isEmpty();
        s.setValue(keys.first(), s.value(keys.first()));
        s.sync();
        if (s.status() != QSettings::NoError) return false;
    }
    return MeaningfulLines(Contents(copy)) == MeaningfulLines(bytes);
}

// Creates the folder and an empty file readable by the owner only, before
// anything is written into it.
bool PrepareFile(const QString& file) {
    const QFileInfo info(file);
    const QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        if (!QDir().mkpath(dir.absolutePath())) return false;
        QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
    }
    if (info.exists()) return info.isFile();
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly);
}

QString KeptMessage(const QString& file) {
    return QStringLiteral(
               "The settings file %1 cannot be read: it is not a text settings file "
               "or is larger than 1 MiB. It was left as it is; every setting has its "
               "default, and settings changed in this run are not saved. Move the "
               "file away to start with a new one.")
        .arg(QDir::toNativeSeparators(file));
}

}  // namespace

QString QtSettingsStore::DefaultFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Torvane/QD720.conf");
}

QtSettingsStore::QtSettingsStore() : file_(DefaultFile()) {}

void QtSettingsStore::Tell(const QString& message) {
    if (told_) return;
    told_ = true;
    if (notice) notice(message.toStdString());
}

// A file that cannot be read back exactly goes to a dated backup beside it; the
// fresh file starts with every value Qt could read from it.
bool QtSettingsStore::MoveAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = file_ + QStringLiteral(".") + stamp + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = file_ + QStringLiteral(".%1-%2.bak").arg(stamp).arg(n);
    if (!QFile::rename(file_, backup)) {
        Tell(QStringLiteral("The settings file %1 holds lines the simulator cannot read back "
                            "exactly, and it could not be moved aside. It was left as it is; "
                            "settings changed in this run are not saved.")
                 .arg(QDir::toNativeSeparators(file_)));
        return false;
    }
    // The backup holds the proxy password as well.
    QFile::setPermissions(backup, kOwnerOnly);
    const bool fresh = PrepareFile(file_);
    if (fresh) {
        const QSettings old(backup, QSettings::IniFormat);
        QSettings s(file_, QSettings::IniFormat);
        const QStringList keys = old.allKeys();
        for (const QString& k : keys) s.setValue(k, old.value(k));
    }
    QFile::setPermissions(file_, kOwnerOnly);
    Tell(QStringLiteral("The settings file %1 held lines the simulator cannot read back exactly. "
                        "It was moved to %2, and a new settings file was started with the "
                        "settings that could be read.")
             .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(backup)));
    return fresh;
}

bool QtSettingsStore::Read(const std::string& key, std::string& value) {
    const QFileInfo info(file_);
    if (!info.exists()) return false;
    if (!info.isFile() || !LooksLikeSettings(file_)) {
        Tell(KeptMessage(file_));
        return false;
    }
    QSettings s(file_, QSettings::IniFormat);
    // The file is parsed on first access; only then does the status tell.
    const QString stored = StoredKey(s, SettingsKey(key));
    if (s.status() != QSettings::NoError) return false;
    if (stored.isEmpty()) return false;
    // Only text values count; a list or a typed value reads as absent.
    const QVariant v = s.value(stored);
    if (v.typeId() != QMetaType::QString) return false;
    value = v.toString().toStdString();
    return true;
}

bool QtSettingsStore::Write(const std::string& key, const std::string& value) {
    const QFileInfo info(file_);
    if (info.exists() && (!info.isFile() || !LooksLikeSettings(file_))) {
        Tell(KeptMessage(file_));
        return false;
    }
    if (info.exists() && !RewritesEveryLine(file_) && !MoveAside()) return false;
    if (!PrepareFile(file_)) return false;
    QSettings s(file_, QSettings::IniFormat);
    const QString spelled = SettingsKey(key);
    QString stored = StoredKey(s, spelled);
    // A file that could not be read is left as it is rather than overwritten
    // with only this one value.
    if (s.status() != QSettings::NoError) return false;
    if (stored.isEmpty()) stored = spelled;
    s.setValue(stored, QString::fromStdString(value));
    s.sync();
    // The file is replaced on every write; keep it private.
    QFile::setPermissions(file_, kOwnerOnly);
    return s.status() == QSettings::NoError;
}

}  // namespace qd::qt
