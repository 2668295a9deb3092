// The Debian package: built from this build folder with cpack, unpacked into
// a scratch root with dpkg -x; its files, its dependencies, and the installed
// program answering its command line and starting with a data folder of its
// own, filled from the installed application data.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Base name of the desktop entry, the icons, the metainfo and the MIME package; each expected path
// for them is built from it.
const QString kId = QStringLiteral("br.com.kovantel.Kovantel4Desktop");
// Without a leading slash, because filesUnder gives paths relative to the root. To reach the file
// on disk, put m_root + "/" in front.
const QString kShare = QStringLiteral("usr/share/kovantel4-desktop/");

// The defaults describe a run that did not finish: -1 and CrashExit match no result the tests
// accept.
struct Run {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString out;
  QString err;
};

Run run(const QString &program, const QStringList &args, const QString &dir = QString()) {
  QProcess p;
  if (!dir.isEmpty()) p.setWorkingDirectory(dir);
  p.start(program, args);
  Run result;
  // False both when the program could not be started and when four minutes pass. The caller then
  // sees exit code -1 with empty texts, and the destructor of p kills a program still running.
  if (!p.waitForFinished(240000)) return result;
  result = {p.exitCode(), p.exitStatus(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  return result;
}

// QDirIterator promises no order, so the list is sorted to be comparable with another sorted list.
QStringList filesUnder(const QString &root) {
  QStringList files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  files.sort();
  return files;
}

// The guides in Portuguese, then in English and Spanish in their folders.
QStringList guideNames() {
  // The order matters: installedProgramFillsItsDataFolderAndQuits takes the first six names as the
  // Portuguese guides.
  return {"Aspectos teóricos.pdf", "Cadastro do Teste de Campo.pdf", "Inserção de dados.pdf",
          "Relatório de Exportação.pdf", "Resultado e Gráficos.pdf", "Simulação.pdf",
          "en/Theoretical background.pdf", "en/Setting up the field test.pdf", "en/Entering data.pdf",
          "en/Report and export.pdf", "en/Results and charts.pdf", "en/Simulation.pdf",
          "es/Aspectos teóricos.pdf", "es/Carga del ensayo de campo.pdf", "es/Ingreso de datos.pdf",
          "es/Informe y exportación.pdf", "es/Resultados y gráficos.pdf", "es/Simulación.pdf"};
}

}  // namespace

// The slots run in the order declared, after initTestCase, and share the one package it built and
// unpacked. The last slot changes an unpacked guide, so a check of the guides' contents would have
// to run before it.
class TestInstall : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void packageHoldsTheInstalledFiles();
  void packageDependsOnWhatQtLoads();
  void installedProgramAnswersItsCommandLine();
  void installedProgramFillsItsDataFolderAndQuits();

 private:
  // Holds the package, the unpacked root and the program's data folder, and is deleted with the
  // test object.
  QTemporaryDir m_work;
  QString m_deb;
  QString m_root;
  QString program() const { return m_root + "/usr/bin/kovantel4-desktop"; }
};

// A skip or a failure here keeps the other slots from running, so they can rely on m_deb and
// m_root being set.
void TestInstall::initTestCase() {
#ifdef KOV_SANITIZED
  QSKIP("the package is built and checked from the plain build");
#endif
  for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP(qPrintable(QStringLiteral("%1 not installed").arg(tool)));
  QVERIFY(m_work.isValid());
  // The -B folder keeps the package out of the build folder, so the listing below finds only what
  // this run made.
  const Run cpack = run(KOV_CPACK, {"-G", "DEB", "--config", KOV_BINARY_DIR "/CPackConfig.cmake", "-B", m_work.path()},
                        KOV_BINARY_DIR);
  QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
  const QStringList debs = QDir(m_work.path()).entryList({"*.deb"});
  // Comparing the whole list also demands that there is exactly one package. The version 4.0
  // appears again in the checks of the control fields and of --version, and the three must change
  // together.
  QCOMPARE(debs, QStringList{"kovantel4-desktop_4.0_amd64.deb"});
  m_deb = m_work.filePath(debs.constFirst());
  m_root = m_work.filePath("root");
  // dpkg -x only extracts the files: it runs no package scripts, registers nothing and needs no
  // root rights.
  const Run unpack = run("dpkg", {"-x", m_deb, m_root});
  QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
}

// The full list is compared, so an unexpected file fails as surely as a missing one. A newly
// installed file has to be added here.
void TestInstall::packageHoldsTheInstalledFiles() {
  QStringList expected = {"usr/bin/kovantel4-desktop",
                          "usr/share/applications/" + kId + ".desktop",
                          "usr/share/doc/kovantel4-desktop/copyright",
                          "usr/share/icons/hicolor/scalable/apps/" + kId + ".svg",
                          "usr/share/man/man1/kovantel4-desktop.1",
                          "usr/share/man/en/man1/kovantel4-desktop.1",
                          "usr/share/man/es/man1/kovantel4-desktop.1",
                          "usr/share/metainfo/" + kId + ".metainfo.xml",
                          "usr/share/mime/packages/" + kId + ".xml",
                          "usr/share/icons/hicolor/scalable/mimetypes/application-x-kovantel-test.svg",
                          kShare + "Dados/Teste_Relatório.kvr"};
  // The sizes come as one text separated by spaces; "48" gives icons/hicolor/48x48/apps. That size
  // must be among them, since its image is opened below.
  for (const QString &size : QStringLiteral(KOV_ICON_SIZES).split(' '))
    expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kId);
  for (const QString &guide : guideNames()) expected << kShare + "Arquivo/Guias/" + guide;
  expected.sort();
  QCOMPARE(filesUnder(m_root), expected);

  QImage icon(m_root + "/usr/share/icons/hicolor/48x48/apps/" + kId + ".png");
  // An image that failed to load has size 0 x 0, so this stops the test before any pixel is read.
  QCOMPARE(icon.size(), QSize(48, 48));
  QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);      // the corners stay transparent
  QVERIFY(icon.pixelColor(24, 24).alpha() == 255);  // the emblem fills the middle
  QVERIFY(QFileInfo(program()).isExecutable());

  // The desktop opens test files with the program.
  QFile entry(m_root + "/usr/share/applications/" + kId + ".desktop");
  QVERIFY(entry.open(QIODevice::ReadOnly));
  const QString desktop = QString::fromUtf8(entry.readAll());
  // The line breaks on both sides pin the whole line, so a key that merely ends in "Exec" or an
  // extra argument does not match.
  QVERIFY(desktop.contains("\nExec=kovantel4-desktop %f\n"));
  QVERIFY(desktop.contains("\nMimeType=application/x-kovantel-test;\n"));
  QFile mime(m_root + "/usr/share/mime/packages/" + kId + ".xml");
  QVERIFY(mime.open(QIODevice::ReadOnly));
  const QString types = QString::fromUtf8(mime.readAll());
  // The same type name as in the desktop entry; if the two differed, a *.kovantel file would not
  // lead to the program.
  QVERIFY(types.contains("<mime-type type=\"application/x-kovantel-test\">"));
  QVERIFY(types.contains("<glob pattern=\"*.kovantel\"/>"));
}

// The package names are looked for as substrings, so version limits after them do not matter.
// "libqt6sql6 " keeps its trailing space because "libqt6sql6-sqlite" would otherwise satisfy it
// too.
void TestInstall::packageDependsOnWhatQtLoads() {
  const Run fields = run("dpkg-deb", {"-f", m_deb, "Package", "Version", "Depends"});
  QVERIFY2(fields.exitCode == 0, qPrintable(fields.err));
  QVERIFY(fields.out.startsWith("Package: kovantel4-desktop\nVersion: 4.0\n"));
  // Loaded at run time, so only named by hand; the rest found by dpkg-shlibdeps.
  for (const char *package : {"libqt6sql6-sqlite", "libqt6gui6", "libqt6widgets6", "libqt6sql6 ", "libqcustomplot",
                              "libc6"})
    QVERIFY2(fields.out.contains(package), qPrintable(fields.out));
}

void TestInstall::installedProgramAnswersItsCommandLine() {
  const Run version = run(program(), {"--version"});
  QCOMPARE(version.exitCode, 0);
  QCOMPARE(version.out, QStringLiteral("Kovantel4_Desktop 4.0\n"));
  const Run help = run(program(), {"--help"});
  QCOMPARE(help.exitCode, 0);
  QVERIFY2(help.out.startsWith("Uso: kovantel4-desktop [opções] [ENSAIO]\n") && help.out.contains("--data-dir <pasta>"),
           qPrintable(help.out));
  // An unknown option must give exit code 2 and leave standard output empty, with the message on
  // standard error alone.
  const Run wrong = run(program(), {"--bogus"});
  QCOMPARE(wrong.exitCode, 2);
  QCOMPARE(wrong.out, QString());
  // Qt may warn about the environment before the program speaks.
  QVERIFY2(wrong.err.endsWith(QStringLiteral("kovantel4-desktop: opção desconhecida \"--bogus\"\n"
                                             "Use \"kovantel4-desktop --help\" para ver as opções.\n")),
           qPrintable(wrong.err));
}

void TestInstall::installedProgramFillsItsDataFolderAndQuits() {
  // A mark on the installed guide shows that the data folder is filled from
  // the installed application data rather than from the program's own copies.
  QFile installedGuide(m_root + "/" + kShare + "Arquivo/Guias/Simulação.pdf");
  QVERIFY(installedGuide.open(QIODevice::Append));
  installedGuide.write("\n%installed copy\n");
  installedGuide.close();

  // Neither folder exists yet, so the program has to create both levels, and the space in the name
  // has to survive.
  const QString data = m_work.filePath("pen drive/Kovantel");
  QProcess p;
  p.start(program(), {"--data-dir", data});
  QVERIFY(p.waitForStarted());
  const QString database = data + "/Dados/Base_Dados/Banco_Dados_Desk.db";
  // The condition is evaluated again on each try with a new QFileInfo, so no remembered size is
  // used. A database with content is the sign that the start has got far enough to ask for the
  // end.
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(database).size() > 0, 30000);
  // Sends SIGTERM, whose default action would end the process as a crash. NormalExit with code 0
  // therefore shows that the program handles the signal and leaves in order.
  p.terminate();
  QVERIFY(p.waitForFinished(30000));
  QCOMPARE(p.exitStatus(), QProcess::NormalExit);
  QCOMPARE(p.exitCode(), 0);

  QFile copy(data + "/Arquivo/Guias/Simulação.pdf");
  QVERIFY(copy.open(QIODevice::ReadOnly));
  QVERIFY(copy.readAll().endsWith("%installed copy\n"));
  // The user's copy must be writable by its owner, whatever the installed file allows.
  QVERIFY(copy.permissions() & QFileDevice::WriteOwner);
  // The program speaks Portuguese here (a C locale): its guides are copied.
  for (const QString &guide : guideNames().mid(0, 6))
    QVERIFY2(QFile::exists(data + "/Arquivo/Guias/" + guide), qPrintable(guide));
  QFile installedTemplate(m_root + "/" + kShare + "Dados/Teste_Relatório.kvr");
  QFile userTemplate(data + "/Dados/Teste_Relatório.kvr");
  // Both opens are checked first, because two files that failed to open would both read as empty
  // and compare equal.
  QVERIFY(installedTemplate.open(QIODevice::ReadOnly) && userTemplate.open(QIODevice::ReadOnly));
  QCOMPARE(userTemplate.readAll(), installedTemplate.readAll());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
