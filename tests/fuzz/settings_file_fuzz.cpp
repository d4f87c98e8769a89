// A whole settings file through the desktop store: read every value the
// program reads, write one. Nothing is lost: a refused write leaves the file
// byte for byte, and a file that is rewritten either keeps every line but
// for the written value or survives whole in a backup.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "platform/qt/QtSettingsStore.h"

namespace {

const char* const kKeys[] = {"PRG\\L30",         "PRG\\L2",    "PRG\\T01",    "PRG\\VY2",
                             "PROGRAM\\VERSION", "PROXY\\USE", "PROXY\\ADDR", "PROXY\\PORT",
                             "PROXY\\UN",        "PROXY\\PW"};
const std::string kBase = "SOFTWARE\\Torvane\\QD720\\SETUP\\";

QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::map<std::string, std::string> ReadAll(qd::qt::QtSettingsStore& store) {
    std::map<std::string, std::string> values;
    for (const char* key : kKeys) {
        std::string v;
        if (store.Read(kBase + key, v)) values[key] = v;
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the value to write; the rest is the file.
    const char* written = kKeys[data[0] % std::size(kKeys)];
    const QByteArray original(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("QD720.conf"));
    {
        QFile f(file);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly) && f.write(original) == original.size());
    }

    int notices = 0;
    qd::qt::QtSettingsStore store(file);
    store.notice = [&notices](const std::string& m) {
        FUZZ_CHECK(!m.empty());
        ++notices;
    };
    const auto before = ReadAll(store);
    const std::string value = "fuzz \xc3\xa9 = \"1\", ;#[x]";
    const bool ok = store.Write(kBase + written, value);
    const auto after = ReadAll(store);
    FUZZ_CHECK(notices <= 1);

    QStringList others = QDir(dir.path()).entryList(QDir::Files);
    others.removeAll(QStringLiteral("QD720.conf"));
    if (!ok) {
        FUZZ_CHECK(Contents(file) == original);
        FUZZ_CHECK(others.isEmpty());
        return 0;
    }
    FUZZ_CHECK(after.count(written) && after.at(written) == value);
    // Every value that could be read before still reads the same.
    for (const auto& [key, v] : before)
        if (key != written) FUZZ_CHECK(after.count(key) && after.at(key) == v);
    // The old file is either kept whole in one backup, with the user told, or
    // was one Qt writes back exactly.
    if (!others.isEmpty()) {
        FUZZ_CHECK(others.size() == 1 && notices == 1);
        FUZZ_CHECK(Contents(dir.filePath(others[0])) == original);
    } else {
        FUZZ_CHECK(notices == 0);
        // Rewritten in place: every line is still there but the written one.
        const std::string name = std::string(written).substr(std::string(written).rfind('\\'));
        const QByteArray now = Contents(file).toLower();
        for (QByteArray line : original.split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            if (line.trimmed().isEmpty() || line.toLower().contains((name + "=").c_str())) continue;
            FUZZ_CHECK(now.contains(line.toLower()));
        }
    }
    // A second write changes nothing else and says nothing more.
    FUZZ_CHECK(store.Write(kBase + written, "2"));
    FUZZ_CHECK(notices <= 1);
    FUZZ_CHECK(QDir(dir.path()).entryList(QDir::Files).size() == others.size() + 1);
    return 0;
}
