// The compiled help for tests: the one the build made, or one built from the
// project's help pages into a temporary folder.
#pragma once

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qd::testing {

// The collection file, or empty when there is none and no generator to make one.
inline QString CompiledHelp(const QTemporaryDir& dir) {
    const QString built = QStringLiteral(QD720_TEST_BUILD_DIR "/QD720SIM.qhc");
    if (QFile::exists(built) && QFile::exists(QStringLiteral(QD720_TEST_BUILD_DIR "/QD720SIM.qch")))
        return built;
    const QString generator = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                              QStringLiteral("/qhelpgenerator");
    if (!QFile::exists(generator)) return {};
    const QDir source(QStringLiteral(QD720_TEST_SOURCE_DIR "/docs/help"));
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), QDir(dir.path()).filePath(name));
    QProcess gen;
    gen.setWorkingDirectory(dir.path());
    gen.start(generator, {QStringLiteral("QD720SIM.qhcp"), QStringLiteral("-o"),
                          QStringLiteral("QD720SIM.qhc")});
    if (!gen.waitForFinished(60000) || gen.exitCode() != 0) {
        qWarning() << gen.readAllStandardError();
        return {};
    }
    return QDir(dir.path()).filePath(QStringLiteral("QD720SIM.qhc"));
}

}  // namespace qd::testing
