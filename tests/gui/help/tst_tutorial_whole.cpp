// The whole guided tutorial, from "Iniciar Tutorial" on the home screen to
// "Concluir" on the export screen, followed as a user does: "Próximo" when it
// is offered, the control the step points at when it is not, real data typed
// where a step hands over to the user, and the waits let pass on the clock.

#include "core/analysis/data_module.h"
#include "app/clock.h"
#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "user_actions.h"
#include "help/tutorial_home.h"
#include "help/tutorial_overlay.h"
#include "help/tutorial_setup.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

TutorialOverlay *overlayOf(Screen *screen) {
  return screen ? screen->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool isOpen(const QWidget *button) { return button && button->isVisible() && button->width() > 0; }

}  // namespace

class TestTutorialWhole : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_app = std::make_unique<AppFixture>();
    m_massesTyped = false;
  }
  void cleanup() { m_app.reset(); }
  void fromTheHomeScreenToConcluir_data();
  void fromTheHomeScreenToConcluir();

 private:
  // What a step that closes "Próximo" asks for; false when the step is unknown.
  bool doWhatTheStepAsks(Screen *screen, const QString &title);
  void fillExampleField(const QString &title);
  std::unique_ptr<AppFixture> m_app;
  bool m_massesTyped = false;
};

void TestTutorialWhole::fillExampleField(const QString &title) {
  auto *setup = screens().Form1->findChild<SetupTutorial *>();
  const QList<std::pair<QString, QLineEdit *>> fields = {
      {QStringLiteral("Número de coletores"), setup->Edit1},
      {QStringLiteral("Número de repetições"), setup->Edit2},
      {QStringLiteral("Número de passadas"), setup->Edit3}};
  const QStringList values = {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")};
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].first == title && fields[i].second->text().isEmpty()) type(fields[i].second, values[i]);
}

bool TestTutorialWhole::doWhatTheStepAsks(Screen *screen, const QString &title) {
  const Screens &s = screens();
  if (screen == s.Form1 && title == QLatin1String("Manipule os dados")) {
    click(s.Form1->findChild<SetupTutorial *>()->Rectangle11);  // the example "Cadastrar Dados"
    return true;
  }
  const QHash<QString, MenuEntry> menuSteps = {
      {QStringLiteral("Interpolar"), MenuEntry::Interpola},  {QStringLiteral("Continue"), MenuEntry::Resultados},
      {QStringLiteral("Próxima página"), MenuEntry::Gr_Perfil}, {QStringLiteral("Gráfico de CV"), MenuEntry::Gr_CV},
      {QStringLiteral("Simulação"), MenuEntry::Simula},       {QStringLiteral("Exportar"), MenuEntry::EXP}};
  const auto it = menuSteps.constFind(title);
  if (it == menuSteps.constEnd()) return false;
  click(screen->menu()->entry(*it));
  return true;
}

void TestTutorialWhole::fromTheHomeScreenToConcluir_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialWhole::fromTheHomeScreenToConcluir() {
  QFETCH(QSize, size);
  const Screens &s = screens();
  s.window->resize(size);
  QCoreApplication::processEvents();
  HomeTutorial *home = s.Form_Inc->tutorial;
  click(s.Form_Inc->Rectangle5);
  click(home->Rectangle11);
  click(s.Form_Inc->menu()->Img_Abrir);
  click(s.Form_Inc->menu()->Img_Fechar);
  while (isOpen(home->Rec_Next)) click(home->Rec_Next);
  QCOMPARE(home->Label14->text(), QStringLiteral("Próxima página"));
  click(s.Form_Inc->menu()->entry(MenuEntry::ADD));

  // Every screen's steps in the order the tutorial shows them.
  QStringList visited;
  QStringList screensSeen;
  int stalled = 0;
  for (int action = 0; action < 400 && tutorial::running(); ++action) {
    Screen *screen = currentScreen();
    TutorialOverlay *o = overlayOf(screen);
    QVERIFY2(o, qPrintable(screen->objectName()));
    const QString where = screen->objectName() + QLatin1Char(':') + o->step();
    if (screensSeen.isEmpty() || screensSeen.last() != screen->objectName()) screensSeen << screen->objectName();
    if (visited.isEmpty() || visited.last() != where) {
      visited << where;
      stalled = 0;
    }
    if (o->isVisible() && isOpen(o->Rec_Next)) {
      // The setup screen's field steps want their example field filled first.
      if (screen == s.Form1) fillExampleField(o->step());
      click(o->Rec_Next);
    } else if (!o->isVisible() && o->Rec_Voltar_Tuto && isOpen(o->Rec_Voltar_Tuto)) {
      // The user's turn: on the grid, the masses of the test are typed in.
      if (screen == s.Form2 && !m_massesTyped) {
        const QStringList masses = {"10", "", "30", "", "50", "12", "", "14", "", "11"};
        for (int r = 1; r <= 2; ++r)
          for (int c = 1; c <= 5; ++c) type(s.Form2->massField(r, c), masses[(r - 1) * 5 + c - 1]);
        m_massesTyped = true;
      }
      click(o->Rec_Voltar_Tuto);
    } else if (!o->isVisible() || !doWhatTheStepAsks(screen, o->step())) {
      programClock::advance(500);  // a wait of the step runs out
      QCoreApplication::processEvents();
      QVERIFY2(++stalled < 40, qPrintable(QStringLiteral("stuck at ") + where + QStringLiteral("\nsteps: ") +
                                          visited.join(QStringLiteral(", "))));
    }
  }
  QVERIFY2(!tutorial::running(), qPrintable(visited.join(QStringLiteral(", "))));
  QCOMPARE(screensSeen, QStringList({"Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9"}));
  const QStringList expected = {
      "Form1:Página de cadastro de dados",
      "Form1:Número de coletores",
      "Form1:Número de repetições",
      "Form1:Número de passadas",
      "Form1:Largura do coletor",
      "Form1:Botão cadastrar dados",
      "Form1:Botão importar",
      "Form1:Botão editar",
      "Form1:Manipule os dados",
      "Form2:Página de inserção de dados",
      "Form2:Exemplo",
      "Form2:Sua vez",
      "Form2:Interpolar",
      "Form2:Continue",
      "Form5:Página de resultados",
      "Form5:Próxima página",
      "Form6:Perfil",
      "Form6:Salvar e alterar cor",
      "Form6:Gráfico de CV",
      "Form7:Coeficiente de Variação",
      "Form7:Limitador de CV",
      "Form7:Configure",
      "Form7:Salvar e alterar cor",
      "Form7:Atenção",
      "Form7:Simulação",
      "Form8:Janela de Simulação",
      "Form8:Larguras do teste",
      "Form8:Simular",
      "Form8:Explorar",
      "Form8:Salvar",
      "Form8:Linha média",
      "Form8:Ativar camadas",
      "Form8:Acione o botão",
      "Form8:Esconder",
      "Form8:Atualizar cor",
      "Form8:Exportar",
      "Form9:Página de exportação",
      "Form9:Exportar PDF",
      "Form9:Exportar dados",
      "Form9:Exportar resultados",
      "Form9:Ferramenta adicional",
      "Form9:Conclusão"};
  QCOMPARE(visited, expected);

  // The data typed on the way are the test's: interpolated and computed.
  QVERIFY(m_massesTyped);
  QCOMPARE(s.Form2->massField(1, 2)->text(), QStringLiteral("20"));  // interpolated between 10 and 30
  QVERIFY(!s.DataModule11->selectAll().isEmpty());  // the results stored
  QVERIFY(m_app->dialogs.messages.isEmpty());
  // Nothing of the tutorial is left on any screen.
  for (Screen *screen : fullWindowScreens())
    if (TutorialOverlay *o = overlayOf(screen)) QVERIFY2(!o->isVisible(), qPrintable(screen->objectName()));
  QVERIFY(!currentScreen()->menu()->Rec_Sombra->isVisible());
}

QTEST_MAIN(TestTutorialWhole)
#include "tst_tutorial_whole.moc"
