// Drives the program through a field test offscreen and saves a picture of
// every screen and window, so screens can be compared before and after a
// change and the documentation shows the real program.
//
//   kov_screenshots [--language en|es] OUTPUT_DIR [WIDTHxHEIGHT ...]     (default 1000x600 900x560)
//       every picture at every size, named <screen>_<W>x<H>.png
//   kov_screenshots --figures FIGURES_DIR
//       the pictures of the help guides and the README, one size each,
//       named tela_<screen>.png and kept small
//   kov_screenshots --tutorial OUTPUT_DIR [WIDTHxHEIGHT ...]
//       every step of the guided tutorial, followed as a user does, named
//       tutorial_<NN>_<W>x<H>.png in the order shown; the steps are listed in
//       tutorial_<W>x<H>.txt; then the branch from the export screen's
//       "Conhecer" to the planner's panel, as tutorial_planner_<NN>_<W>x<H>.png
//
// The data folder is a temporary one; answers to the file dialogs come from
// files the tool writes there. Animations run instantly, so the pictures are
// the same on every run.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "app/animation.h"
#include "app/clock.h"
#include "core/app/data_folder.h"
#include "app/navigation.h"
#include "core/app/numbers.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/widgets.h"
#include "charts/form6.h"
#include "charts/comparison_bar.h"
#include "charts/form7.h"
#include "core/app/test_document.h"
#include "core/export/default_files.h"
#include "app/form_inc.h"
#include "app/test_files.h"
#include "export/form9.h"
#include "export/report_preview.h"
#include "setup/record_sheet_dialog.h"
#include "app/form_inc.h"
#include "help/tutorial_home.h"
#include "help/tutorial_overlay.h"
#include "help/tutorial_planner.h"
#include "help/tutorial_setup.h"
#include "planner/form4.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "simulation/form8.h"
#include "core/app/test_document.h"
#include "core/setup/test_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QQueue>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextStream>
#include <QTest>

#include <cmath>
#include <functional>
#include <cstdio>

using namespace kov;

namespace {

// Answers the file dialogs with prepared paths and keeps messages silent.
class PreparedAnswers : public GuiServices {
 public:
  void message(const QString &text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
  int ask(const QString &, const QStringList &, int, int escapeButton) override { return escapeButton; }
  QString openFile(const QString &, const QString &) override { return next(); }
  QString saveFile(const SaveDialogOptions &) override { return next(); }
  bool openDocument(const QString &) override { return true; }
  void quitApplication() override {}
  QQueue<QString> answers;

 private:
  QString next() { return answers.isEmpty() ? QString() : answers.dequeue(); }
};

// A spreader's bell-shaped pattern over 30 trays, three repetitions.
QString massText(int r, int c) {
  const double x = (c - 15.5) / 8.0;
  const double mass = 4 + 38 * std::exp(-x * x) + 0.6 * r + (c % 4) * 0.35;
  return formatGeneral(roundTo(mass, 2));
}

// A saved test of the same 30 trays of 50 cm: the bell moved by `shift` trays
// and narrowed or widened by `spread`; with a tray length on its record sheet
// when one is given.
void writeSavedTest(const QString &path, const QString &name, double shift, double spread,
                    const QString &trayLength = QString()) {
  TestFile file;
  file.test.setup = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("50")};
  file.test.name = name;
  file.sheet.trayLength = trayLength;
  file.test.masses = MassGrid(30, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 30; ++c) {
      const double x = (c - 15.5 - shift) / spread;
      file.test.masses.setText(r, c, formatGeneral(roundTo(3 + 36 * std::exp(-x * x) + 0.5 * r, 2)));
    }
  writeTestFile(path, file);
}

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs `act` on each window of type W once its event loop runs after it is
// shown (the modal windows the program opens).
template <class W>
class WhenShown : public QObject {
 public:
  explicit WhenShown(std::function<void(W *)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
  ~WhenShown() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show)
      if (auto *window = qobject_cast<W *>(watched)) {
        QPointer<W> guard(window);
        QTimer::singleShot(0, window, [this, guard] {
          if (guard) m_act(guard);
        });
      }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(W *)> m_act;
};

class Shooter {
 public:
  Shooter(const QString &dir, const QList<QSize> &sizes, bool figures)
      : m_dir(dir), m_sizes(sizes), m_figures(figures) {}

  // Every size, for the window's current screen.
  void screen(const QString &name) {
    ScreenWindow *window = screens().window;
    for (const QSize &size : m_sizes) {
      window->resize(size);
      settle();
      save(window->grab(), name, size);
    }
    window->resize(m_sizes.first());
    settle();
  }
  // A separate window at its own size.
  void window(QWidget *w, const QString &name) {
    settle();
    save(w->grab(), name, w->size());
  }

 private:
  void save(const QPixmap &picture, const QString &name, const QSize &size) {
    if (m_figures) {
      const QString path = QStringLiteral("%1/tela_%2.png").arg(m_dir, name);
      if (!smallPng(picture.toImage()).save(path, "PNG", 0))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      return;
    }
    const QString path = QStringLiteral("%1/%2_%3x%4.png").arg(m_dir, name).arg(size.width()).arg(size.height());
    if (!picture.save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  }
  // A palette of 256 colours keeps a screen's picture small in the repository
  // and in the guides; flat screens lose nothing visible.
  static QImage smallPng(const QImage &image) {
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor);
  }
  QString m_dir;
  QList<QSize> m_sizes;
  bool m_figures;
};

void clickOn(QWidget *widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  settle();
}

bool isOpen(const QWidget *button) { return button && button->isVisible() && button->width() > 0; }

TutorialOverlay *overlayOf(Screen *screen) {
  return screen ? screen->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The control the current step of `screen`'s tutorial asks the user to click,
// as its row names it; null when it names none.
QWidget *stepTarget(Screen *screen) {
  auto *t = screen ? screen->findChild<ScreenTutorial *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  const int index = t ? t->steps()->current() : -1;
  return index >= 0 ? t->steps()->row(index).target : nullptr;
}

// The whole tutorial at one window size, a picture at every step. With
// `planner`, the export screen's "Conhecer" is taken to the planner's panel
// instead of "Concluir", and only the pictures of that branch are kept.
void shootTutorial(const QString &dir, const QSize &size, bool planner) {
  createScreens(true);
  Screens &s = screens();
  s.window->resize(size);
  settle();
  const QString suffix = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  const QString name = planner ? QStringLiteral("tutorial_planner") : QStringLiteral("tutorial");
  QStringList steps;
  bool shooting = !planner;
  const auto shoot = [&](const QString &where, QWidget *window = nullptr) {
    settle();
    if (!shooting) return;
    const QString path =
        QStringLiteral("%1/%2_%3_%4.png").arg(dir, name).arg(steps.size(), 2, 10, QLatin1Char('0')).arg(suffix);
    (window ? window : s.window)->grab().save(path);
    steps << where;
  };
  HomeTutorial *home = s.Form_Inc->tutorial;
  clickOn(s.Form_Inc->Rectangle5);
  shoot(QStringLiteral("Form_Inc:welcome"));
  clickOn(home->Rectangle11);
  shoot(QStringLiteral("Form_Inc:") + home->Label14->text());
  clickOn(s.Form_Inc->menu()->Img_Abrir);
  shoot(QStringLiteral("Form_Inc:") + home->Label14->text());
  clickOn(s.Form_Inc->menu()->Img_Fechar);
  shoot(QStringLiteral("Form_Inc:") + home->Label14->text());
  while (isOpen(home->Rec_Next)) {
    clickOn(home->Rec_Next);
    shoot(QStringLiteral("Form_Inc:") + home->Label14->text());
  }
  clickOn(s.Form_Inc->menu()->entry(MenuEntry::ADD));
  auto *setup = s.Form1->findChild<SetupTutorial *>();
  const QStringList values = {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")};
  QString last;
  bool massesTyped = false;
  for (int action = 0; action < 400 && tutorial::running(); ++action) {
    Screen *screen = currentScreen();
    TutorialOverlay *o = overlayOf(screen);
    if (!o) break;
    if (planner && screen == s.Form1 && setup->plannerPointerOpen()) {
      // The hand-over: "Simular Agora" opens the planner with its panel.
      shoot(QStringLiteral("Form1:Simular Agora"));
      clickOn(s.Form1->Rectangle7);
      TForm4 *form4 = kov::planner();
      auto *panel = form4->findChild<PlannerTutorial *>();
      while (tutorial::running() && panel->Lay_Tutoria->isVisible() && steps.size() < 200) {
        shoot(QStringLiteral("Form4:") + panel->Lab_Titulo->text(), form4);
        clickOn(panel->Rectangle10);
      }
      break;
    }
    const QString where = screen->objectName() + QLatin1Char(':') + o->step() +
                          (o->isVisible() ? QString() : QStringLiteral(" (aside)"));
    if (where != last) shoot(where);
    last = where;
    if (planner && screen == s.Form9 &&
        o->step() == QCoreApplication::translate("kov::ExportTutorial", "Ferramenta adicional")) {
      shooting = true;
      shoot(where);
      clickOn(o->Rec_Back);  // "Conhecer"
    } else if (o->isVisible() && isOpen(o->Rec_Next)) {
      if (screen == s.Form1) {
        QLineEdit *edits[] = {setup->Edit1, setup->Edit2, setup->Edit3};
        for (int i = 0; i < 3; ++i)
          if (edits[i]->hasFocus() && edits[i]->text().isEmpty())
            edits[i]->setText(values[i]);
      }
      clickOn(o->Rec_Next);
    } else if (!o->isVisible() && o->Rec_Voltar_Tuto && isOpen(o->Rec_Voltar_Tuto)) {
      if (screen == s.Form2 && !massesTyped) {
        const QStringList masses = {"10", "", "30", "", "50", "12", "", "14", "", "11"};
        for (int r = 1; r <= 2; ++r)
          for (int c = 1; c <= 5; ++c) s.Form2->massField(r, c)->setText(masses[(r - 1) * 5 + c - 1]);
        massesTyped = true;
      }
      clickOn(o->Rec_Voltar_Tuto);
    } else if (QWidget *target = o->isVisible() ? stepTarget(screen) : nullptr) {
      clickOn(target);
    } else {
      programClock::advance(500);
      settle();
    }
  }
  QFile list(QStringLiteral("%1/%2_%3.txt").arg(dir, name, suffix));
  if (list.open(QIODevice::WriteOnly)) list.write(steps.join(QLatin1Char('\n')).toUtf8() + '\n');
  destroyScreens();
}

}  // namespace

namespace {

QString g_language;

QString typed(const char *pt, const char *en, const char *es) {
  return QString::fromUtf8(g_language == QLatin1String("en") ? en : g_language == QLatin1String("es") ? es : pt);
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments();
  // The pictures are Portuguese whatever the machine's language, unless
  // "--language en|es" asks for another.
  QString language = QStringLiteral("pt");
  if (const qsizetype at = args.indexOf(QStringLiteral("--language")); at > 0 && at + 1 < args.size()) {
    language = args.at(at + 1);
    args.remove(at, 2);
  }
  configureApplication(language);
  // Numbers as a user of the language writes them; what the user types on
  // the way (the test's name, the sheet) in the language too.
  QLocale::setDefault(QLocale(language == QLatin1String("en")   ? QStringLiteral("en_US")
                              : language == QLatin1String("es") ? QStringLiteral("es_AR")
                                                                : QStringLiteral("pt_BR")));
  g_language = language;
  const bool figures = args.size() > 1 && args.at(1) == QLatin1String("--figures");
  if (figures) args.removeAt(1);
  const bool tutorial = args.size() > 1 && args.at(1) == QLatin1String("--tutorial");
  if (tutorial) args.removeAt(1);
  if (args.size() < 2 || (figures && args.size() != 2)) {
    std::fprintf(stderr, "usage: kov_screenshots OUTPUT_DIR [WIDTHxHEIGHT ...]\n"
                         "       kov_screenshots --figures FIGURES_DIR\n"
                         "       kov_screenshots --tutorial OUTPUT_DIR [WIDTHxHEIGHT ...]\n");
    return 2;
  }
  const QString out = args.at(1);
  QDir().mkpath(out);
  QList<QSize> sizes;
  for (const QString &arg : args.mid(2)) {
    const QStringList wh = arg.split(QLatin1Char('x'));
    if (wh.size() == 2) sizes << QSize(wh[0].toInt(), wh[1].toInt());
  }
  if (figures) sizes = {QSize(1000, 600)};
  if (sizes.isEmpty()) sizes = {QSize(1000, 600), QSize(900, 560)};

  QTemporaryDir data;
  DataFolder::setRoot(data.path());
  DataFolder::ensureFolders();
  installDefaultFiles(nullptr, language);
  TDataModule11::prepareStore(DataFolder::databasePath());
  // Still time: looping animations stay at their first frame, so two runs
  // give the same pictures.
  FloatAnimation::setInstant(true);
  programClock::setStepped(true);
  PreparedAnswers answers;
  setServices(&answers);

  if (tutorial) {
    // The planner's branch last: text drawn after the planner's larger
    // fonts differs by a few pixels, which would hide real changes.
    for (const QSize &size : sizes) shootTutorial(out, size, false);
    for (const QSize &size : sizes) shootTutorial(out, size, true);
    setServices(nullptr);
    DataFolder::setRoot(QString());
    return 0;
  }

  createScreens(true);
  Screens &s = screens();
  Shooter shoot(out, sizes, figures);
  // The home and help screens are in no guide.
  if (!figures) shoot.screen(QStringLiteral("inicio"));

  showScreen(s.Form1);
  s.Form1->Edit_NColetor->setText(QStringLiteral("30"));
  s.Form1->Edit_NRepeti->setText(QStringLiteral("3"));
  s.Form1->Edit_NPassadas->setText(QStringLiteral("1"));
  s.Form1->Edit_LarguraCol->setText(QStringLiteral("50"));
  shoot.screen(QStringLiteral("cadastro"));

  s.Form1->Rectangle6Click();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 30; ++c)
      if (QLineEdit *field = s.Form2->massField(r, c)) field->setText(massText(r, c));
  shoot.screen(QStringLiteral("insercao"));

  s.Form2->Rec_ResultadosClick();
  shoot.screen(QStringLiteral("resultados"));

  navigateFromMenu(s.Form5, MenuEntry::Gr_Perfil);
  shoot.screen(QStringLiteral("grafico_perfil"));

  navigateFromMenu(s.Form6, MenuEntry::Gr_CV);
  s.Form7->Edit1->setText(QStringLiteral("15"));
  s.Form7->Switch_D->setChecked(true);
  shoot.screen(QStringLiteral("grafico_cv"));
  // Each repetition's curves, then the panel of the suggested widths; in the
  // smallest window with the menu open both at once, in no guide.
  s.Form7->Switch_Repeticoes->setChecked(true);
  shoot.screen(QStringLiteral("grafico_cv_repeticoes"));
  s.Form7->Switch_Repeticoes->setChecked(false);
  s.Form7->Rec_Larguras->setChecked(true);
  shoot.screen(QStringLiteral("grafico_larguras"));
  if (!figures) {
    s.Form7->Switch_Repeticoes->setChecked(true);
    s.Form7->menu()->Img_AbrirClick();
    shoot.screen(QStringLiteral("grafico_larguras_menu"));
    s.Form7->menu()->Img_FecharClick();
    s.Form7->Switch_Repeticoes->setChecked(false);
  }
  s.Form7->Rec_Larguras->setChecked(false);

  // Two saved tests compared with the current one.
  const QString before = data.filePath(QStringLiteral("Regulagem anterior.kovantel"));
  const QString other = data.filePath(QStringLiteral("Disco novo.kovantel"));
  writeSavedTest(before, QStringLiteral("Regulagem anterior"), 2.5, 7, QStringLiteral("50"));
  writeSavedTest(other, QStringLiteral("Disco novo"), 0, 10);
  answers.answers << before;
  s.Form7->comparisonBar->Rec_Comparar->click();
  answers.answers << other;
  s.Form7->comparisonBar->Rec_Comparar->click();
  shoot.screen(QStringLiteral("grafico_cv_comparacao"));
  navigateFromMenu(s.Form7, MenuEntry::Gr_Perfil);
  shoot.screen(QStringLiteral("grafico_perfil_comparacao"));

  // The record sheet gives the tray's length and the set rate: both charts
  // show rates, the compared test without a tray length left out. In no
  // guide; the sheet is emptied again for the screens after.
  if (!figures) {
    document().setText(TestField::TrayLength, QStringLiteral("50"));
    document().setText(TestField::Rate, QStringLiteral("1800"));
    s.Form6->Switch_Dose->setChecked(true);
    shoot.screen(QStringLiteral("grafico_perfil_dose_comparacao"));
    s.Form6->menu()->Img_AbrirClick();
    shoot.screen(QStringLiteral("grafico_perfil_dose_menu"));
    s.Form6->menu()->Img_FecharClick();
    navigateFromMenu(s.Form6, MenuEntry::Gr_CV);
    s.Form7->Rec_Dose->setChecked(true);
    shoot.screen(QStringLiteral("grafico_dose_comparacao"));
    s.Form7->menu()->Img_AbrirClick();
    shoot.screen(QStringLiteral("grafico_dose_menu"));
    s.Form7->menu()->Img_FecharClick();
    s.Form7->comparedTests->remove(1);
    s.Form7->comparedTests->remove(0);
    shoot.screen(QStringLiteral("grafico_dose"));
    s.Form7->Rec_Dose->setChecked(false);
    navigateFromMenu(s.Form7, MenuEntry::Gr_Perfil);
    shoot.screen(QStringLiteral("grafico_perfil_dose"));
    s.Form6->Switch_Dose->setChecked(false);
    document().setText(TestField::TrayLength, QString());
    document().setText(TestField::Rate, QString());
  }

  navigateFromMenu(s.Form6, MenuEntry::Simula);
  shoot.screen(QStringLiteral("simulacao"));
  s.Form8->Circle5Click();
  answers.answers << before;
  s.Form8->Circle1Click();
  shoot.screen(QStringLiteral("simulacao_camada"));

  navigateFromMenu(s.Form8, MenuEntry::EXP);
  s.Form9->Edit_Nome->setText(typed("Ensaio de distribuição transversal", "Transverse distribution test", "Ensayo de distribución transversal"));
  s.Form9->Edit_OBS->setText(typed("Ureia granulada, 30 coletores de 50 cm", "Granular urea, 30 trays of 50 cm", "Urea granulada, 30 bandejas de 50 cm"));
  shoot.screen(QStringLiteral("exportacao"));
  // The record sheet, which the report's last page shows.
  const struct {
    TestField field;
    QString text;
  } sheet[] = {{TestField::Spreader, QStringLiteral("Jan Lancer Inox 1500")},
               {TestField::Product, typed("Ureia granulada", "Granular urea", "Urea granulada")},
               {TestField::Rate, QStringLiteral("1900")},
               {TestField::IntendedWidth, QStringLiteral("8")},
               {TestField::Speed, formatGeneral(8.5)},
               {TestField::Settings, typed("Discos de 24 pás, comporta 12, TDP 540 rpm", "24-vane discs, gate 12, PTO 540 rpm", "Discos de 24 paletas, compuerta 12, TDF 540 rpm")},
               {TestField::Wind, typed("Fraco, de nordeste", "Light, from the north-east", "Leve, del noreste")},
               {TestField::Place, QStringLiteral("Fazenda Boa Vista, Passo Fundo")},
               {TestField::Operator, QStringLiteral("Ana Souza")},
               {TestField::TrayLength, QStringLiteral("50")}};
  for (const auto &entry : sheet) document().setText(entry.field, entry.text);
  document().setNitrogenBased(true);
  // The sheet's window as its button opens it, for the guide that explains it.
  {
    RecordSheetDialog *window = openRecordSheet();
    shoot.window(window, QStringLiteral("ficha"));
    window->close();
  }
  // The report's preview window, as "Gerar Relatório" opens it, closed once
  // its pictures are taken: its first page and, but for the figures, its
  // last, the record sheet.
  {
    WhenShown<ReportPreview> preview([&shoot, figures](ReportPreview *window) {
      window->resize(900, 640);
      shoot.window(window, QStringLiteral("relatorio"));
      // The window's own "Last page" button, so its page number follows.
      const QString lastPage = QCoreApplication::translate("QPrintPreviewDialog", "Last page");
      for (QAction *action : window->findChildren<QAction *>())
        if (!figures && action->text() == lastPage) {
          action->trigger();
          shoot.window(window, QStringLiteral("relatorio_ficha"));
          break;
        }
      window->reject();
    });
    s.Form9->Image2Click();
  }

  navigateFromMenu(s.Form9, MenuEntry::Ajuda);
  if (!figures) shoot.screen(QStringLiteral("ajuda"));

  // Two saved tests listed on the home screen.
  answers.answers << data.filePath(QStringLiteral("Fazenda Boa Vista.kovantel"));
  saveTestAs();
  s.Form9->Edit_Nome->setText(typed("Ensaio de distribuição transversal, 2ª passada", "Transverse distribution test, 2nd run", "Ensayo de distribución transversal, 2.ª pasada"));
  answers.answers << data.filePath(QStringLiteral("Sítio São José.kovantel"));
  saveTestAs();
  showScreen(s.Form_Inc);
  shoot.screen(QStringLiteral("inicio_recentes"));

  showScreen(s.Form1);
  s.Form1->Rectangle7Click();
  TForm4 *planner = kov::planner();
  const QStringList plan = {QStringLiteral("24"), QStringLiteral("0,5"), QStringLiteral("2"), QStringLiteral("2"),
                            QStringLiteral("1")};
  QLineEdit *fields[] = {planner->Edit1, planner->Edit2, planner->Edit3, planner->Edit4, planner->Edit5};
  for (int i = 0; i < 5; ++i) fields[i]->setText(plan[i]);
  planner->Rectangle2Click();
  shoot.window(planner, QStringLiteral("planejador"));

  destroyScreens();
  setServices(nullptr);
  DataFolder::setRoot(QString());
  return 0;
}
