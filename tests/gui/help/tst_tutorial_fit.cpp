// The guided tutorial in each language the program speaks, at the window's
// usual and smallest sizes: on every step each text the user reads (the
// card's title and explanation, the buttons, the pointer's caption, the
// example panels) is shown whole, inside its box and inside the window; the
// planner's own tutorial too, reached from the export screen's "Conhecer".

#include "app/translations.h"
#include "app_fixture.h"
#include "tutorial_paths.h"
#include "export/form9.h"
#include "help/tutorial_planner.h"
#include "planner/form4.h"

#include <QLabel>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// What is wrong with how `label` shows its text, or nothing.
QString cutText(const QLabel *label, const QWidget *window) {
  const QString name = label->objectName().isEmpty() ? label->text().left(30) : label->objectName();
  const QRect box = label->contentsRect();
  if (label->wordWrap()) {
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height() + 1)
      return QStringLiteral("%1 needs %2 px high, has %3 (%4 px: %5)").arg(name).arg(needed).arg(label->height()).arg(label->font().pixelSize()).arg(label->text());
  } else {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + label->margin() * 2;
    if (needed > box.width() + 1)
      return QStringLiteral("%1 needs %2 px wide, has %3").arg(name).arg(needed).arg(box.width());
  }
  // Inside every box that holds it, up to the window.
  for (const QWidget *w = label; w != window && w->parentWidget(); w = w->parentWidget()) {
    const QRect inParent = QRect(label->mapTo(w->parentWidget(), QPoint(0, 0)), label->size());
    if (!w->parentWidget()->rect().adjusted(-1, -1, 1, 1).contains(inParent))
      return QStringLiteral("%1 goes outside %2").arg(name, w->parentWidget()->objectName());
  }
  return QString();
}

// Every text label shown on `layer`, checked.
QStringList cutTexts(const QWidget *layer, const QWidget *window) {
  QStringList faults;
  for (const QLabel *label : layer->findChildren<QLabel *>()) {
    if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() || !label->pixmap().isNull())
      continue;
    // A box closed on its width or height (a button, the pointer, an example
    // panel) hides its text by design.
    bool closed = label->width() < 4;
    for (const QWidget *w = label->parentWidget(); w && w != layer && !closed; w = w->parentWidget())
      closed = w->width() < 4 || w->height() < 4;
    if (closed) continue;
    if (const QString fault = cutText(label, window); !fault.isEmpty()) faults << fault;
  }
  return faults;
}

// The step once it has settled, as a user reads it: what is cut on `layer`,
// each fault told with `where`.
void checkSettled(const QString &where, const QWidget *layer, const QWidget *window, QStringList &faults) {
  programClock::advance(3000);
  QCoreApplication::processEvents();
  for (const QString &fault : cutTexts(layer, window)) faults << where + QStringLiteral(": ") + fault;
}

}  // namespace

class TestTutorialFit : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cleanup() {
    m_app.reset();
    installTranslations(QStringLiteral("pt"));
  }
  void everyStepFits_data();
  void everyStepFits();
  void plannerStepsFit_data() { everyStepFits_data(); }
  void plannerStepsFit();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialFit::everyStepFits_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QSize>("size");
  for (const QString &language : programLanguages())
    for (const QSize size : {QSize(1000, 600), QSize(900, 560)})
      QTest::addRow("%s, %d x %d", qPrintable(language), size.width(), size.height()) << language << size;
}

void TestTutorialFit::everyStepFits() {
  QFETCH(QString, language);
  QFETCH(QSize, size);
  QVERIFY(installTranslations(language) || language == QLatin1String("pt"));
  m_app = std::make_unique<AppFixture>();
  const Screens &s = screens();
  s.window->resize(size);
  QCoreApplication::processEvents();

  QStringList faults;
  int steps = 0;
  const auto check = [&](const QString &where, const QWidget *layer) {
    ++steps;
    checkSettled(where, layer, s.window, faults);
  };
  HomeTutorial *home = s.Form_Inc->tutorial;
  const auto checkHome = [&] { check(QStringLiteral("Form_Inc:") + home->Label14->text(), home->Layout_Tutoria); };
  click(s.Form_Inc->Rectangle5);
  checkHome();
  click(home->Rectangle11);
  checkHome();
  click(s.Form_Inc->menu()->Img_Abrir);
  checkHome();
  click(s.Form_Inc->menu()->Img_Fechar);
  checkHome();
  while (isOpen(home->Rec_Next)) {
    click(home->Rec_Next);
    checkHome();
  }
  click(s.Form_Inc->menu()->entry(MenuEntry::ADD));
  const bool finished = walkFromSetup([&](Screen *screen, TutorialOverlay *o) {
    check(screen->objectName() + QLatin1Char(':') + o->step(), o);
  });
  QVERIFY(finished);
  QVERIFY(steps > 50);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTutorialFit::plannerStepsFit() {
  QFETCH(QString, language);
  QFETCH(QSize, size);
  QVERIFY(installTranslations(language) || language == QLatin1String("pt"));
  m_app = std::make_unique<AppFixture>();
  const Screens &s = screens();
  s.window->resize(size);
  QCoreApplication::processEvents();
  QStringList faults;

  toSetup();
  const QString handOver = QCoreApplication::translate("kov::ExportTutorial", "Ferramenta adicional");
  QVERIFY(walkFromSetup([](Screen *, TutorialOverlay *) {},
                        [&](Screen *screen, TutorialOverlay *o) { return screen == s.Form9 && o->step() == handOver; }));
  click(overlayOf(s.Form9)->Rec_Back);  // "Conhecer"
  click(s.Form9->menu()->entry(MenuEntry::ADD));
  QCOMPARE(currentScreen(), s.Form1);
  // The pointer at "Simular Agora" stands on the screen itself.
  checkSettled(QStringLiteral("Form1: Simular Agora"), tutorialOf<SetupTutorial>(s.Form1)->Rec_Click_Simu, s.window,
               faults);
  click(s.Form1->Rectangle7);

  TForm4 *planner = kov::planner();
  auto *panel = planner->findChild<PlannerTutorial *>();
  QVERIFY(panel && panel->Lay_Tutoria->isVisible());
  int steps = 0;
  while (panel->Lay_Tutoria->isVisible() && isOpen(panel->Rectangle10) && steps < 30) {
    checkSettled(QStringLiteral("Form4:") + panel->Lab_Titulo->text(), planner, planner, faults);
    click(panel->Rectangle10);
    ++steps;
  }
  QVERIFY(steps >= 10);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTutorialFit)
#include "tst_tutorial_fit.moc"
