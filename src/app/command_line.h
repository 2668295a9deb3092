#pragma once
// The program's few command-line options. Started without arguments the
// program opens as always; the options print a text and end, or point the
// data folder elsewhere (a USB stick in the field, a test).

#include "core/analysis/batch.h"

#include <QString>
#include <QStringList>

namespace kov {

struct CommandLine {
  enum class Action {
    Run,    // open the program
    Print,  // print `text` on standard output and end successfully
    Fail,   // print `text` on standard error and end with exit code 2
    Analyse,  // analyse `batch.files` without a window
    Report,   // write the report of `reportTest` to `reportPdf` without a window
  };
  Action action = Action::Run;
  QString text;
  QString dataDir;  // absolute; empty keeps the default data folder
  BatchRequest batch;
  QString reportTest;
  QString reportPdf;
  QString testFile;  // a test file to open once the program is up (the file manager's "Abrir com")
  QString language;  // "pt", "en" or "es" from --language; empty leaves the choice to the settings and the system
};

// The program's version, as --version and the application object tell it.
QString programVersion();

// Reads the arguments (the program's own name first), as GNU programs do:
// long options take their value after "=" or as the next word, "-h" and "-v"
// are the only short options, any other word beginning with "-" is an
// unknown option, and "--" ends the options. --help and --version win over
// anything else on the line; a mistake (an unknown option, a missing value,
// a setup value the setup screen refuses, a CV limit that is no number, a
// language the program does not speak, a second file to open) is told in one line with a pointer to --help, before
// any file is read.
CommandLine readCommandLine(const QStringList &arguments);

// Whether the arguments ask for work without a window (--analyse, --report
// before any "--").
bool asksForAnalysis(const QStringList &arguments);

}  // namespace kov
