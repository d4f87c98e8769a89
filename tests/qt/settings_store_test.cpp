// The desktop settings store under the settings component: text values in an
// INI file, defaults for anything absent or damaged, a private file.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

#include "app/Registry.h"
#include "app/SimForm.h"
#include "platform/qt/QtSettingsStore.h"

using qd::TReg;
using qd::qt::QtSettingsStore;

namespace {

// A store in a fresh folder, with the component the program uses on it.
struct Store {
    // Member order matters: file is built from dir, the store from file, and reg from the store,
    // so each must be declared after what it uses.
    QTemporaryDir dir;
    // The Torvane folder does not exist at first, so the store has to create it on its first
    // write.
    QString file = dir.filePath(QStringLiteral("Torvane/QD720.conf"));
    QtSettingsStore store{file};
    TReg reg{store};
    QStringList notices;

    Store() {
        // Seed writes under SOFTWARE/Torvane/QD720/SETUP/, which must match this path for reg to
        // find what was seeded.
        reg.Path = qd::kSettingsPath;
        // Collects every notice the store gives, so tests can count them and check that each is
        // said only once.
        store.notice = [this](const std::string& m) { notices << QString::fromStdString(m); };
    }
    // The files beside the settings file other than itself: backups.
    QStringList Backups() const {
        // Lists the files beside the settings file and removes the settings file itself, leaving
        // only the backups.
        QStringList names = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
        names.removeAll(QFileInfo(file).fileName());
        return names;
    }
    // Writes the bytes unchanged, without going through QSettings, so tests can lay down text that
    // QSettings itself would never write.
    void WriteRaw(const QByteArray& text) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray Raw() const {
        QFile f(file);
        // A missing file reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // One stored value, as the store keeps it.
    void Seed(const char* section, const char* name, const char* value) {
        // Writes through QSettings with a slash-separated key and a QString value. This is the
        // same form valuesAreWrittenAsText finds the store using.
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("SOFTWARE/Torvane/QD720/SETUP/%1/%2")
                       .arg(QLatin1String(section), QLatin1String(name)),
                   QString::fromLatin1(value));
    }
};

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void theFileLiesInTheConfigFolder() {
        // The test runs with XDG_CONFIG_HOME pointed into the build tree.
        const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(!base.isEmpty(), "XDG_CONFIG_HOME must be set for the tests");
        // The default file is Torvane/QD720.conf under XDG_CONFIG_HOME, and a store built with no
        // argument uses it.
        QCOMPARE(QtSettingsStore::DefaultFile(), base + QStringLiteral("/Torvane/QD720.conf"));
        QCOMPARE(QtSettingsStore().File(), QtSettingsStore::DefaultFile());
    }

    void firstRunReadsDefaultsAndTheFirstWriteCreatesTheKey() {
        Store s;
        QVERIFY(!QFile::exists(s.file));
        // With no file, every read returns the default it was given.
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), true);
        QCOMPARE(s.reg.ReadBool("PRG", "T01", false), false);
        QCOMPARE(s.reg.ReadInteger("PROXY", "PORT", 8080), 8080);
        std::string version;
        s.reg.ReadString("PROGRAM", "VERSION", version, "-1");
        QCOMPARE(version, std::string("-1"));
        // Reading creates nothing.
        QVERIFY(!QFile::exists(s.file));

        // The first write creates the folder and the file and stores the value under the full key.
        s.reg.WriteString("PROGRAM", "VERSION", "1.00.600");
        QVERIFY(QFile::exists(s.file));
        QSettings raw(s.file, QSettings::IniFormat);
        QCOMPARE(
            raw.value(QStringLiteral("SOFTWARE/Torvane/QD720/SETUP/PROGRAM/VERSION")).toString(),
            QStringLiteral("1.00.600"));
    }

    void storedTextsDecode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("asInteger");
        QTest::addColumn<bool>("asBoolWithDefaultTrue");
        QTest::addColumn<bool>("asBoolWithDefaultFalse");
        // In these rows, text that is a whole decimal number reads as that number, and anything
        // else reads as the default. For ReadBool, "1" and "2" read true, "0" and "-1" read false,
        // and text that is not a number gives the default. ReadString returns the stored text
        // unchanged, even when it is empty.
        QTest::newRow("2 is true") << "L30"
                                   << "2" << 0 << 2 << true << true;
        QTest::newRow("1 is true") << "L30"
                                   << "1" << 0 << 1 << true << true;
        QTest::newRow("0 is false") << "L30"
                                    << "0" << 7 << 0 << false << false;
        QTest::newRow("-1 is false") << "L30"
                                     << "-1" << 7 << -1 << false << false;
        QTest::newRow("not a number") << "L30"
                                      << "yes" << 7 << 7 << true << false;
        QTest::newRow("empty") << "L30"
                               << "" << 7 << 7 << true << false;
        QTest::newRow("port with a letter") << "PORT"
                                            << "80a" << 8080 << 8080 << true << false;
        QTest::newRow("port") << "PORT"
                              << "3128" << 8080 << 3128 << true << true;
        // 99999999999 is larger than INT_MAX (2147483647), so the integer read falls back to 8080.
        QTest::newRow("too large") << "PORT"
                                   << "99999999999" << 8080 << 8080 << true << false;
        // A leading blank is not accepted as part of a number.
        QTest::newRow("leading blank") << "PORT"
                                       << " 80" << 8080 << 8080 << true << false;
    }
    void storedTextsDecode() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(int, defaultValue);
        QFETCH(int, asInteger);
        QFETCH(bool, asBoolWithDefaultTrue);
        QFETCH(bool, asBoolWithDefaultFalse);
        Store s;
        const std::string n = name.toStdString();
        // toLatin1 is enough here because every stored text in the table is ASCII.
        s.Seed("PRG", n.c_str(), stored.toLatin1().constData());
        QCOMPARE(s.reg.ReadInteger("PRG", n, defaultValue), asInteger);
        QCOMPARE(s.reg.ReadBool("PRG", n, true), asBoolWithDefaultTrue);
        QCOMPARE(s.reg.ReadBool("PRG", n, false), asBoolWithDefaultFalse);
        std::string text;
        s.reg.ReadString("PRG", n, text, "default");
        QCOMPARE(QString::fromStdString(text), stored);
    }

    void valuesAreWrittenAsText() {
        Store s;
        s.reg.WriteBool("PRG", "L30", true);
        s.reg.WriteBool("PRG", "T01", false);
        s.reg.WriteInteger("PROXY", "PORT", 3128);
        s.reg.WriteString("PROXY", "PW", "p, w=\"x\"");
        QSettings raw(s.file, QSettings::IniFormat);
        const QString base = QStringLiteral("SOFTWARE/Torvane/QD720/SETUP/");
        const QVariant l30 = raw.value(base + QStringLiteral("PRG/L30"));
        // Booleans and integers are stored as strings, "1" and "0" for booleans, not as typed
        // values.
        QCOMPARE(l30.typeId(), int(QMetaType::QString));
        QCOMPARE(l30.toString(), QStringLiteral("1"));
        QCOMPARE(raw.value(base + QStringLiteral("PRG/T01")).toString(), QStringLiteral("0"));
        QCOMPARE(raw.value(base + QStringLiteral("PROXY/PORT")).toString(), QStringLiteral("3128"));
        std::string pw;
        // A password containing a comma, an equals sign and quotes reads back exactly as written.
        s.reg.ReadString("PROXY", "PW", pw, "");
        QCOMPARE(pw, std::string("p, w=\"x\""));
    }

    void keyNamesDifferingInCaseAreOneKey() {
        Store s;
        // The file holds the key in lower case. Reading with upper-case names still finds it and
        // returns 0, not the default true.
        s.WriteRaw("[software]\ntorvane\\qd720\\setup\\prg\\l30=0\n");
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), false);
        // Rewriting keeps the one key; a new key is written as spelled.
        s.reg.WriteBool("PRG", "L30", true);
        s.reg.WriteBool("PRG", "T01", true);
        QCOMPARE(s.reg.ReadBool("PRG", "L30", false), true);
        QSettings raw(s.file, QSettings::IniFormat);
        QStringList keys = raw.allKeys();
        keys.sort();
        // After both writes there are still only two keys. L30 keeps the lower-case spelling it
        // already had, and the new T01 is written as spelled.
        QCOMPARE(keys, QStringList({QStringLiteral("SOFTWARE/Torvane/QD720/SETUP/PRG/T01"),
                                    QStringLiteral("software/torvane/qd720/setup/prg/l30")}));
    }

    void aValueOfAnotherTypeReadsAsTheDefault() {
        Store s;
        // QSettings reads the unquoted "0, 0" as a string list, and the @Variant value as a typed
        // value rather than text. Neither is text, so both reads fall back to their defaults.
        s.WriteRaw(
            "[SOFTWARE]\nTorvane\\QD720\\SETUP\\PRG\\L30=0, 0\n"
            "Torvane\\QD720\\SETUP\\PROXY\\PORT=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x50)\n");
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), true);
        QCOMPARE(s.reg.ReadInteger("PROXY", "PORT", 8080), 8080);
    }

    void aDamagedFileGivesDefaultsAndIsKept() {
        Store s;
        QByteArray garbage;
        // A fixed byte pattern, so the file can be compared byte for byte after the write.
        for (int i = 0; i < 4096; ++i) garbage.append(char((i * 7919) % 256));
        s.WriteRaw(garbage);
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), true);
        QCOMPARE(s.reg.ReadInteger("PROXY", "PORT", 8080), 8080);
        s.reg.WriteBool("PRG", "L30", false);
        // The write is skipped, and the damaged file is left exactly as it was.
        QCOMPARE(s.Raw(), garbage);
        // Said once, with where the file is; before, both first-run questions
        // came back at every start with no word why.
        QCOMPARE(s.notices.size(), 1);
        QVERIFY(s.notices[0].contains(s.file));
        QVERIFY(s.Backups().isEmpty());

        // An oversized file is handled the same way: the write leaves it unchanged and one notice
        // is given.
        Store big;
        big.WriteRaw("[PRG]\n" + QByteArray(2 * 1024 * 1024, ';'));
        big.reg.WriteBool("PRG", "L30", false);
        // The 6 extra bytes are the "[PRG]\n" header.
        QCOMPARE(big.Raw().size(), 2 * 1024 * 1024 + 6);
        QCOMPARE(big.notices.size(), 1);
    }

    // Qt reads such a file without an error, and its next write dropped the
    // lines it did not understand.
    void aFileQtCannotWriteBackIsMovedAsideFirst_data() {
        // Each row is a file that QSettings reads but would lose lines from on its next write: a
        // line with no "=", a strange section header, and a comment.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("line without =")
            << QByteArray("[SOFTWARE]\nTorvane\\QD720\\SETUP\\PRG\\L30=0\nmy proxy notes\n");
        QTest::newRow("odd header")
            << QByteArray("[[[]]]\n[SOFTWARE]\nTorvane\\QD720\\SETUP\\PRG\\L30=0\n");
        QTest::newRow("comment") << QByteArray(
            "; kept by hand\n[SOFTWARE]\nTorvane\\QD720\\SETUP\\PRG\\L30=0\n");
    }
    void aFileQtCannotWriteBackIsMovedAsideFirst() {
        QFETCH(QByteArray, text);
        Store s;
        s.WriteRaw(text);
        // Two writes still give only one backup and one notice. The move aside happens once, after
        // which the file is one the store wrote itself.
        s.reg.WriteBool("PRG", "T01", true);
        s.reg.WriteString("PROGRAM", "VERSION", "1.00.600");
        // The old file whole in a dated backup, named in the one message.
        const QStringList backups = s.Backups();
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups[0].startsWith(QStringLiteral("QD720.conf.")));
        QVERIFY(backups[0].endsWith(QStringLiteral(".bak")));
        QFile backup(QFileInfo(s.file).absolutePath() + QLatin1Char('/') + backups[0]);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup holds the old file byte for byte.
        QCOMPARE(backup.readAll(), text);
        QCOMPARE(s.notices.size(), 1);
        QVERIFY(s.notices[0].contains(backups[0]));
        // The fresh file keeps what could be read, and the new values.
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), false);
        QCOMPARE(s.reg.ReadBool("PRG", "T01", false), true);
    }

    void aFileTheProgramWroteIsRewrittenInPlace() {
        Store s;
        s.reg.WriteBool("PRG", "L30", false);
        s.reg.WriteString("PROXY", "PW", "p, w=\"x\" \xc3\xa9");
        s.reg.WriteInteger("PROXY", "PORT", 3128);
        s.reg.WriteBool("PRG", "VY2", false);
        s.reg.WriteString("PROGRAM", "VERSION", "1.00.600");
        // A second store on the same file finds a file the store wrote itself and rewrites it with
        // no notice and no backup.
        QtSettingsStore again(s.file);
        again.notice = s.store.notice;
        // Write takes the full backslash key directly and returns whether the value was stored.
        QVERIFY(again.Write("SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L2", "1"));
        QVERIFY(s.notices.isEmpty());
        QVERIFY(s.Backups().isEmpty());

        // Written by hand, in another order, with CR LF: Qt keeps every line.
        Store t;
        // Lower case, CR LF line ends and a blank line are all kept by QSettings, so no backup is
        // needed.
        t.WriteRaw(
            "[software]\r\ntorvane\\qd720\\setup\\prg\\l30=0\r\n\r\n"
            "torvane\\qd720\\setup\\prg\\l2=0\r\n");
        t.reg.WriteBool("PRG", "T01", true);
        QVERIFY(t.notices.isEmpty());
        QVERIFY(t.Backups().isEmpty());
        QCOMPARE(t.reg.ReadBool("PRG", "L30", true), false);
    }

    void anUnusableFolderOrFileSkipsWrites() {
        // A file where the folder should be (permissions would not stop root).
        Store s;
        // A plain file named Torvane sits where the settings folder must be created, so the folder
        // cannot be made.
        QFile blocker(s.dir.filePath(QStringLiteral("Torvane")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The raw Write reports failure. Through reg the failed write is silent, and the read
        // returns the default.
        QVERIFY(!s.store.Write("SOFTWARE\\Torvane\\QD720\\SETUP\\PRG\\L30", "0"));
        s.reg.WriteBool("PRG", "L30", false);
        QCOMPARE(s.reg.ReadBool("PRG", "L30", true), true);

        // A folder where the file should be.
        Store t;
        // mkpath on the file's own path leaves a folder there.
        QVERIFY(QDir().mkpath(t.file));
        t.reg.WriteBool("PRG", "L30", false);
        QCOMPARE(t.reg.ReadBool("PRG", "L30", true), true);
        // The folder is left in place, not replaced by a file.
        QVERIFY(QFileInfo(t.file).isDir());
    }

    void theFileIsReadableByItsOwnerOnly() {
        Store s;
        s.reg.WriteString("PROXY", "PW", "secret");
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // ReadUser/WriteUser mirror the owner bits for the owner.
        const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // After the first write, only the owner may read and write the file.
        QCOMPARE(QFile::permissions(s.file) & mask, ownerOnly);
        // Still so after the file was replaced by a later write.
        s.reg.WriteString("PROXY", "UN", "someone");
        QCOMPARE(QFile::permissions(s.file) & mask, ownerOnly);
        // Also when the file was there before with wider rights.
        QFile::setPermissions(s.file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        s.reg.WriteString("PROXY", "ADDR", "proxy.local");
        QCOMPARE(QFile::permissions(s.file) & mask, ownerOnly);
        const auto dirMask = QFile::permissions(QFileInfo(s.file).absolutePath()) & mask;
        // The folder must not be readable by group or others either.
        QCOMPARE(dirMask & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
