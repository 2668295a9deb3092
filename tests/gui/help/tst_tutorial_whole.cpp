// The whole guided tutorial, from "Iniciar Tutorial" on the home screen to
// "Concluir" on the export screen, followed as a user does: "Próximo" when it
// is offered, the control the step points at when it is not, real data typed
// where a step hands over to the user, and the waits let pass on the clock.
// The walk asks the tutorial's own rows which control a step names.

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
#include "tutorial_paths.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

class TestTutorialWhole : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { m_app = std::make_unique<AppFixture>(); }
  void cleanup() { m_app.reset(); }
  void fromTheHomeScreenToConcluir_data();
  void fromTheHomeScreenToConcluir();

 private:
  std::unique_ptr<AppFixture> m_app;
};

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
  const bool finished = walkFromSetup([&](Screen *screen, TutorialOverlay *o) {
    if (screensSeen.isEmpty() || screensSeen.last() != screen->objectName()) screensSeen << screen->objectName();
    visited << screen->objectName() + QLatin1Char(':') + o->step();
  });
  QVERIFY2(finished, qPrintable(QStringLiteral("stuck after ") + visited.join(QStringLiteral(", "))));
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
