// Every explanation the guided tutorial shows, word for word, screen by
// screen: the tutorial is followed once as a user does and each step's text
// is read off its card.

#include "app_fixture.h"
#include "tutorial_paths.h"

#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

// Plays the guided tutorial through once before the first check and records what each card says,
// then compares that record with the expected texts, one table row per step. The walk fills a map
// keyed by screen and step title, and the checks for the home page, setup, grid, charts,
// simulation and export look their rows up in it without touching the application again. The field
// warnings are the exception: they release the shared application and start a new one for each
// row. Qt Test runs the slots in declaration order after initTestCase, so the record is complete
// before it is read.
class TestTutorialTexts : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  // The pointer is already null here once setupWarnings has run, and resetting it again does
  // nothing.
  void cleanupTestCase() { m_app.reset(); }
  // Qt Test pairs a slot with its table by name: home_data fills the rows, then home runs once per
  // row. Renaming one without the other breaks the pair.
  void home_data();
  void home() { verifyShown(); }
  void setup_data();
  void setup() { verifyShown(); }
  void setupWarnings_data();
  void setupWarnings();
  void grid_data();
  void grid() { verifyShown(); }
  void resultsAndCharts_data();
  void resultsAndCharts() { verifyShown(); }
  void simulation_data();
  void simulation() { verifyShown(); }
  void exportScreen_data();
  void exportScreen() { verifyShown(); }

 private:
  void addColumns();
  // QFETCH reads from the row being run, so the slots can share this one body. A failed check
  // returns only from this helper, which is enough because the callers do nothing after it.
  void verifyShown();
  // Holds the application during the walk. The lookups need only m_shown, so they still work after
  // setupWarnings has emptied this pointer.
  std::unique_ptr<AppFixture> m_app;
  // Inserting a key twice keeps the later text, so a title that returned on the same screen with
  // other words would hide the first one. The screen prefix separates equal titles on different
  // screens, such as "Próxima página" on Form_Inc and Form5.
  QHash<QString, QString> m_shown;  // "Form1:title" -> the text under it
  // Stays false unless walkFromSetup reports success.
  bool m_walked = false;
};

// Plays the home page by hand, because its title and text sit in the tutorial's own labels, then
// leaves the remaining screens to walkFromSetup, which hands over each screen with its overlay.
void TestTutorialTexts::initTestCase() {
  m_app = std::make_unique<AppFixture>();
  screens().window->resize(1000, 600);
  QCoreApplication::processEvents();
  TForm_Inc *home = screens().Form_Inc;
  HomeTutorial *t = home->tutorial;
  // Reads the labels at the moment of the call, so it must run after the click that brings a step
  // up and before the click that leaves it. The literal prefix has to match the screen name used
  // in home_data.
  const auto recordHome = [&] { m_shown.insert(QStringLiteral("Form_Inc:") + t->Label14->text(), t->Label15->text()); };
  click(home->Rectangle5);
  click(t->Rectangle11);
  recordHome();
  // The first two steps move on by using the menu itself: opening it brings up "Fechamento do menu
  // lateral", and closing it brings up "Janela inicial".
  click(home->menu()->Img_Abrir);
  recordHome();
  click(home->menu()->Img_Fechar);
  recordHome();
  // Recording follows each click, so the step that no longer offers the button is still stored
  // before the loop ends. With the texts in home_data, that is "Próxima página", reached from
  // "Janela inicial" after eight clicks.
  while (isOpen(t->Rec_Next)) {
    click(t->Rec_Next);
    recordHome();
  }
  // The last home step asks the user to open the data entry page, and the walk from setup begins
  // there.
  click(home->menu()->entry(MenuEntry::ADD));
  // The key is built from the screen's object name and the overlay's current step, for example
  // "Form1:Botão editar", so the tables must use the object names exactly.
  m_walked = walkFromSetup([this](Screen *screen, TutorialOverlay *o) {
    m_shown.insert(screen->objectName() + QLatin1Char(':') + o->step(), o->Lab_Informs->text());
  });
}

// Columns must exist before the first row is added, and each row has to stream its values in this
// order: screen, title, text.
void TestTutorialTexts::addColumns() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
}

void TestTutorialTexts::verifyShown() {
  QFETCH(QString, screen);
  QFETCH(QString, title);
  QFETCH(QString, text);
  // An incomplete walk fails every row that uses this helper, even those whose text was recorded
  // before it stopped.
  QVERIFY(m_walked);
  const QString key = screen + QLatin1Char(':') + title;
  // Checked before the comparison because value() returns an empty string for an unknown key. The
  // failure then names the missing step instead of showing a puzzling text difference.
  QVERIFY2(m_shown.contains(key), qPrintable(key));
  QCOMPARE(m_shown.value(key), text);
}

// The rows follow the order of the steps, but the lookup goes by title, so a changed order of
// steps would not fail here.
void TestTutorialTexts::home_data() {
  addColumns();
  const QString f = QStringLiteral("Form_Inc");
  QTest::newRow("1") << f << "Abertura do menu lateral"
                     << "Aqui você pode ter acesso às funcionalidades do sistema, seguindo uma sequência de processos.";
  QTest::newRow("2") << f << "Fechamento do menu lateral"
                     << "Após a abertura do menu é possível fechá-lo ao clicar no mesmo botão. Tente para continuar.";
  QTest::newRow("3") << f << "Janela inicial"
                     << "Ao clicar no botão você será direcionado para a janela de abertura do aplicativo, com "
                        "informações dos desenvolvedores.";
  QTest::newRow("4") << f << "Janela de cadastro de dados"
                     << "Nesta janela é realizado o cadastro do teste de campo e a inserção dos dados coletados.";
  QTest::newRow("5") << f << "Aba de resultados calculados"
                     << "Aqui você poderá visualizar os resultados em uma tabela, mas estará disponível após a "
                        "interpolação.";
  QTest::newRow("6") << f << "Janela com o gráfico de perfil"
                     << "Com os dados interpolados, através de um gráfico de perfil, você poderá visualizar o "
                        "comportamento do perfil de distribuição.";
  QTest::newRow("7") << f << "Janela do gráfico de CV"
                     << "Nesta janela, você poderá visualizar, de forma gráfica, o coeficiente de variação e definir "
                        "as melhores larguras de trabalho.";
  QTest::newRow("8") << f << "Janela de simulação"
                     << "Após a visualização gráfica, aqui é possível testar diferentes larguras de trabalho e "
                        "visualizar suas respectivas sobreposições.";
  QTest::newRow("9") << f << "Aba de exportação de projeto"
                     << "Aqui você poderá exportar os dados e o projeto em formato CSV ou PDF.";
  QTest::newRow("10") << f << "Página com guias de ajuda"
                      << "Para mais informações, você poderá encontrar 6 guias de ajuda, segmentados por temas.";
  // Adjacent literals join with nothing between them, so the space at the end of a piece is part
  // of the expected text. The curly quotes are compared too.
  QTest::newRow("11") << f << "Próxima página"
                      << "Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, click em "
                         "“sair”.";
}

// Titles here must equal what the overlay's step() returns, since they form half of the key.
void TestTutorialTexts::setup_data() {
  addColumns();
  const QString f = QStringLiteral("Form1");
  QTest::newRow("1") << f << "Página de cadastro de dados"
                     << "Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, "
                        "os dados coletados.";
  QTest::newRow("2") << f << "Número de coletores"
                     << "Aqui você deve inserir o número total de coletores utilizados no teste, os quais "
                        "representam a largura de trabalho.";
  QTest::newRow("3") << f << "Número de repetições"
                     << "Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi "
                        "efetuado.";
  QTest::newRow("4") << f << "Número de passadas"
                     << "Neste campo, as passadas representam a quantidade de vezes que o implemento passou sobre um "
                        "mesmo teste.";
  QTest::newRow("5") << f << "Largura do coletor"
                     << "Neste campo, você deve inserir a largura do recipiente utilizado para coleta do material em "
                        "campo.";
  QTest::newRow("6") << f << "Botão cadastrar dados"
                     << "Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos individuais.";
  QTest::newRow("7") << f << "Botão importar"
                     << "Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo anteriormente.";
  QTest::newRow("8") << f << "Botão editar"
                     << "Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados "
                        "clicando aqui.";
  QTest::newRow("9") << f << "Manipule os dados" << "Tente importar um arquivo ou cadastrar dados.";
}

// Declares its own columns instead of calling addColumns, because these rows pick an input field
// by number and do not use the recorded map.
void TestTutorialTexts::setupWarnings_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  // Fields count from 1, so this row empties edits[0], the collector count.
  QTest::newRow("coletores") << 1 << "Adicione um valor no campo número de coletores para prosseguir.";
  QTest::newRow("repetições") << 2 << "Adicione um valor no campo número de repetições para prosseguir.";
  QTest::newRow("passadas") << 3 << "Adicione um valor no campo número de passadas para prosseguir.";
  QTest::newRow("largura") << 4 << "Adicione um valor no campo largura do coletor para prosseguir.";
}

// A field step with its example field empty: "Próximo" shows the warning.
void TestTutorialTexts::setupWarnings() {
  QFETCH(int, field);
  QFETCH(QString, text);
  // The texts of the walk are recorded; each warning starts a tutorial of its own.
  m_app.reset();
  // A local fixture is destroyed at the end of each row, also when a failed check returns early,
  // so the next row starts from a new tutorial.
  AppFixture app;
  screens().window->resize(1000, 600);
  QCoreApplication::processEvents();
  toSetup();
  auto *setup = tutorialOf<SetupTutorial>(screens().Form1);
  TutorialOverlay *o = setup->overlay();
  // The order matches the field numbers in the table and the order in which the steps ask for the
  // values.
  QLineEdit *edits[] = {setup->Edit1, setup->Edit2, setup->Edit3, setup->Edit4};
  // Leaves the introductory step for the first field step, "Número de coletores".
  click(o->Rec_Next);
  // Passes the fields before the one under test, each of which needs a value to let "Próximo"
  // through. For field 3, the loop handles Edit1 and Edit2 and stops on the step of Edit3; for
  // field 1 it does not run.
  for (int i = 0; i < field - 1; ++i) {
    if (edits[i]->text().isEmpty()) type(edits[i], QStringLiteral("3"));
    click(o->Rec_Next);
  }
  // The example field may already hold text, and the warning appears only when it is empty.
  edits[field - 1]->clear();
  click(o->Rec_Next);
  // The warning takes over the card's title as well as its text, so checking the title first shows
  // that the click did not simply move on to the next step.
  QCOMPARE(o->step(), QStringLiteral("Atenção!"));
  QCOMPARE(o->Lab_Informs->text(), text);
}

void TestTutorialTexts::grid_data() {
  addColumns();
  const QString f = QStringLiteral("Form2");
  QTest::newRow("1") << f << "Página de inserção de dados"
                     << "Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os "
                        "campos em que existiam coletores.";
  QTest::newRow("2") << f << "Exemplo"
                     << "Observe como a inserção é feita respeitando o dimensionamento feito em campo.";
  QTest::newRow("3") << f << "Sua vez" << "Adicione os valores ou confira os valores importados.";
  QTest::newRow("4") << f << "Interpolar"
                     << "Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, "
                        "gráficos e simulações.";
  QTest::newRow("5") << f << "Continue" << "Abra a página resultados para prosseguir com a tutoria.";
}

// Covers three screens in one table, so each row names its own screen, and the row names carry a
// prefix to stay distinct.
void TestTutorialTexts::resultsAndCharts_data() {
  addColumns();
  // Form6 and Form7 show the same title with the same text. Their keys differ by screen, so both
  // cards are still checked separately.
  const QString salvar = QStringLiteral(
      "Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o "
      "gráfico como uma imagem.");
  QTest::newRow("results 1") << "Form5" << "Página de resultados"
                             << "Nesta página, você pode visualizar os coeficientes de variação obtidos nos "
                                "respectivos sistemas de aplicação.";
  QTest::newRow("results 2") << "Form5" << "Próxima página"
                             << "Click no botão dedicado à abertura da página do gráfico de perfil.";
  QTest::newRow("profile 1") << "Form6" << "Perfil"
                             << "O gráfico de perfil permite que você identifique as tendências de distribuição do "
                                "seu equipamento.";
  QTest::newRow("profile 2") << "Form6" << "Salvar e alterar cor" << salvar;
  QTest::newRow("profile 3") << "Form6" << "Gráfico de CV"
                             << "Vá para a janela do gráfico de coeficiente de variação (CV).";
  QTest::newRow("cv 1") << "Form7" << "Coeficiente de Variação"
                        << "No gráfico de CV é possível identificar as maiores larguras de aplicação com menor "
                           "variação na distribuição.";
  QTest::newRow("cv 2") << "Form7" << "Limitador de CV"
                        << "O software permite que você defina o CV desejado para a aplicação, apresentando "
                           "sugestões de largura para esse CV.";
  QTest::newRow("cv 3") << "Form7" << "Configure"
                        << "Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será "
                           "realizado.";
  QTest::newRow("cv 4") << "Form7" << "Salvar e alterar cor" << salvar;
  // This ordinary step has no exclamation mark in its title, unlike the "Atenção!" of the field
  // warnings.
  QTest::newRow("cv 5") << "Form7" << "Atenção"
                        << "Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras "
                           "mostradas serão sugeridas na simulação.";
  QTest::newRow("cv 6") << "Form7" << "Simulação" << "Abra o menu lateral e ative a janela de simulação.";
}

void TestTutorialTexts::simulation_data() {
  addColumns();
  const QString f = QStringLiteral("Form8");
  QTest::newRow("1") << f << "Janela de Simulação"
                     << "Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das "
                        "aplicações.";
  QTest::newRow("2") << f << "Larguras do teste"
                     << "Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as "
                        "três melhores larguras.";
  QTest::newRow("3") << f << "Simular"
                     << "Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos "
                        "campos preenchidos ou no menu lateral.";
  QTest::newRow("4") << f << "Explorar"
                     << "O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta "
                        "passar o mouse sobre a simulação. Experimente!";
  QTest::newRow("5") << f << "Salvar"
                     << "No canto superior direito, há a possibilidade de salvar a simulação como uma imagem.";
  QTest::newRow("6") << f << "Linha média"
                     << "Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma "
                        "distribuição totalmente homogênea.";
  QTest::newRow("7") << f << "Ativar camadas"
                     << "Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas "
                        "individualmente.";
  // The text ends without a full stop, and the comparison is exact, so adding one here would fail
  // the row.
  QTest::newRow("8") << f << "Acione o botão" << "Para continuar click no botão informado";
  QTest::newRow("9") << f << "Esconder"
                     << "Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta "
                        "clicar na bandeira no canto superior esquerdo.";
  QTest::newRow("10") << f << "Atualizar cor"
                      << "Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência "
                         "e atualize no botão.";
  QTest::newRow("11") << f << "Exportar"
                      << "Para ir à próxima página, no menu lateral, selecione a função exportação.";
}

void TestTutorialTexts::exportScreen_data() {
  addColumns();
  const QString f = QStringLiteral("Form9");
  QTest::newRow("1") << f << "Página de exportação"
                     << "Aqui, você pode guardar os seus dados processados para compartilhar e analisar "
                        "posteriormente.";
  QTest::newRow("2") << f << "Exportar PDF"
                     << "Você pode salvar seu arquivo em um relatório PDF, para registrar as características e "
                        "observações do seu projeto.";
  QTest::newRow("3") << f << "Exportar dados"
                     << "Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa "
                        "importá-los posteriormente.";
  QTest::newRow("4") << f << "Exportar resultados"
                     << "Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu "
                        "próprio material de análise.";
  QTest::newRow("5") << f << "Ferramenta adicional"
                     << "O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de "
                        "cadastro de dados.";
  QTest::newRow("6") << f << "Conclusão"
                     << "Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso "
                        "tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para "
                        "suporte@kovantel.com.br.";
}

// Supplies main() with the application object that widgets need. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTutorialTexts)
#include "tst_tutorial_texts.moc"
