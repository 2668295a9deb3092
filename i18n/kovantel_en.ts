<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>kov::CvTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="+263"/>
        <source>Coeficiente de Variação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No gráfico de CV é possível identificar as maiores larguras de aplicação com menor variação na distribuição.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location line="+162"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Limitador de CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software permite que você defina o CV desejado para a aplicação, apresentando sugestões de largura para esse CV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será realizado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar e alterar cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras mostradas serão sugeridas na simulação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra o menu lateral e ative a janela de simulação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::ExportTutorial</name>
    <message>
        <location filename="../src/help/tutorial_export.cpp" line="+59"/>
        <source>Página de exportação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+130"/>
        <source>Voltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Exportar PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações do seu projeto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Exportar dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa importá-los posteriormente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exportar resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio material de análise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ferramenta adicional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de cadastro de dados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concluir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Conhecer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Simular teste de campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto superior direito, clique no botão &quot;simular agora&quot; para conhecer a ferramenta de simulação do teste de campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::GridTutorial</name>
    <message>
        <location filename="../src/help/tutorial_grid.cpp" line="+34"/>
        <source>Página de inserção de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os campos em que existiam coletores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exemplo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observe como a inserção é feita respeitando o dimensionamento feito em campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sua vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adicione os valores ou confira os valores importados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, gráficos e simulações.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <source>Click aqui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra a página resultados para prosseguir com a tutoria.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::HomeTutorial</name>
    <message>
        <location filename="../src/help/tutorial_home.cpp" line="+83"/>
        <source>Bem-vindo à tutoria do software Kovantel 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Para iniciar, siga as instruções e complete as atividades sugeridas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>É possivel finalizar o treinamento a qualquer momento, basta clicar no botão de &quot;sair&quot; localizado no canto inferior direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Abertura do menu lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você pode ter acesso às funcionalidades do sistema, seguindo uma sequência de processos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+59"/>
        <location line="+126"/>
        <source>Click aqui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-192"/>
        <source>Fechamento do menu lateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a abertura do menu é possível fechá-lo ao clicar no mesmo botão. Tente para continuar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Janela inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar no botão você será direcionado para a janela de abertura do aplicativo, com informações dos desenvolvedores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+252"/>
        <source>Observar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-250"/>
        <source>Janela de cadastro de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela é realizado o cadastro do teste de campo e a inserção dos dados coletados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de resultados calculados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá visualizar os resultados em uma tabela, mas estará disponível após a interpolação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela com o gráfico de perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com os dados interpolados, através de um gráfico de perfil, você poderá visualizar o comportamento do perfil de distribuição.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela do gráfico de CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela, você poderá visualizar, de forma gráfica, o coeficiente de variação e definir as melhores larguras de trabalho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela de simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a visualização gráfica, aqui é possível testar diferentes larguras de trabalho e visualizar suas respectivas sobreposições.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de exportação de projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá exportar os dados e o projeto em formato CSV ou PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página com guias de ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para mais informações, você poderá encontrar 6 guias de ajuda, segmentados por temas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Próxima página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, click em “sair”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::PlannerTutorial</name>
    <message>
        <location filename="../src/help/tutorial_planner.cpp" line="+82"/>
        <source>Voltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+128"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Teste de campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aqui, você pode encontrar uma sugestão para a disposição dos coletores em campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura de trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, é necessário adicionar a largura total de trabalho em que você deseja avaliar a distribuição.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir a largura do recipiente responsável pela coleta do material em campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixa dos rodados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao tamanho do rodado, onde o pneu irá passar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores inexistentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes à distância pretendida entre os coletores reais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sob a máquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao espaço sob a máquina, ou seja, o espaço entre os rodados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Montar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, é possível gerar a disposição dos coletores em campo, lembrando que sempre haverá um coletor no início e outro no fim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neste botão, é possível limpar uma simulação já feita para realizar outra simulação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Análise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto direito, há algumas informações que podem ser úteis na programação do teste que será realizado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parabéns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você completou todo o treinamento do software Kovantel 4.0. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Concluir e Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::ProfileTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-245"/>
        <source>Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O gráfico de perfil permite que você identifique as tendências de distribuição do seu equipamento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Observar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Salvar e alterar cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Gráfico de CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vá para a janela do gráfico de coeficiente de variação (CV).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Teste aqui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::RecentTestsPanel</name>
    <message>
        <location filename="../src/app/recent_tests_panel.cpp" line="+33"/>
        <source>Ensaios recentes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::RecordSheetDialog</name>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="+82"/>
        <source>Ficha do ensaio — Kovantel 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ficha do Ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+2"/>
        <source>Produto nitrogenado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar a ficha do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::ReportPreview</name>
    <message>
        <location filename="../src/export/report_preview.cpp" line="+30"/>
        <location line="+28"/>
        <source>Relatório Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Salvar PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar o relatório como arquivo PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório Geral.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi possível salvar o arquivo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relatório salvo com sucesso em: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::ResultsTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-145"/>
        <source>Página de resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos sistemas de aplicação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>Observar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Próxima página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click no botão dedicado à abertura da página do gráfico de perfil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::ScreenTutorial</name>
    <message>
        <location filename="../src/help/tutorial_engine.cpp" line="+430"/>
        <location line="+17"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::SetupTutorial</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="+123"/>
        <source>Página de cadastro de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, os dados coletados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir o número total de coletores utilizados no teste, os quais representam a largura de trabalho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi efetuado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as passadas representam a quantidade de vezes que o implemento passou sobre um mesmo teste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largura do coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, você deve inserir a largura do recipiente utilizado para coleta do material em campo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão cadastrar dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos individuais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo anteriormente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados clicando aqui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipule os dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tente importar um arquivo ou cadastrar dados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Montar Teste de Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Número de Coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cadastrar Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Atenção!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::SideMenu</name>
    <message>
        <location filename="../src/app/side_menu.cpp" line="+83"/>
        <source>Recolher menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interpolar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gerar Relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::SimulationCanvas</name>
    <message>
        <location filename="../src/simulation/simulation_canvas.cpp" line="+115"/>
        <source>Simulação para o Sistema Alternado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Perfil de Distribuição no Solo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Simulação para o Sistema Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::SimulationTutorial</name>
    <message>
        <location filename="../src/help/tutorial_simulation.cpp" line="+62"/>
        <source>Janela de Simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das aplicações.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+287"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Larguras do teste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as três melhores larguras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <location line="+58"/>
        <source>Teste aqui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Simular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos campos preenchidos ou no menu lateral.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Explorar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta passar o mouse sobre a simulação. Experimente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No canto superior direito, há a possibilidade de salvar a simulação como uma imagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha média</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma distribuição totalmente homogênea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ativar camadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas individualmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Acione o botão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para continuar click no botão informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionar camada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para adicionar uma camada, importe um arquivo CSV e informe o número de passagem do arquivo importado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esconder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta clicar na bandeira no canto superior esquerdo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Atualizar cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência e atualize no botão.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para ir à próxima página, no menu lateral, selecione a função exportação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TDataModule11</name>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="+131"/>
        <source>Os resultados não foram gravados no banco de dados: %1. A análise, os gráficos, a simulação e o relatório continuam funcionando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Erro: Conexão com o banco de dados não está ativa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Erro: Um ou mais valores são NULL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm1</name>
    <message>
        <location filename="../src/setup/form1.cpp" line="+82"/>
        <source>Montar Teste de Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Número de Coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cadastrar Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Editar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Orientações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simular Agora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Coletores embaixo do rodado: 3 = Ímpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores embaixo do rodado: 2 = Par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 7 (esquerda) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+141"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importação cancelada pelo usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm10</name>
    <message>
        <location filename="../src/help/form10.cpp" line="+71"/>
        <source>Documentação de Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+4"/>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O programa abre neste idioma da próxima vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Escolhido: o programa abre neste idioma da próxima vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arquivo PDF não encontrado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não há um programa para abrir PDF neste computador. Instale um leitor de PDF ou abra o guia pelo gerenciador de arquivos: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm2</name>
    <message>
        <location filename="../src/setup/form2.cpp" line="+67"/>
        <source>Entrada de Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+510"/>
        <source>Interpolar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-508"/>
        <source>Voltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Recipiente %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Repetição %1, recipiente %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A entrada de dados continua normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+266"/>
        <source>Valor interpolado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm3</name>
    <message>
        <location filename="../src/app/notice.cpp" line="+41"/>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm4</name>
    <message>
        <location filename="../src/planner/form4.cpp" line="+64"/>
        <location line="+8"/>
        <source>Simulação da Disposição do Teste de Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Largura Total da Deposição (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura do Coletor (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores na Faixa do Rodado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Sob a Máquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Inexistentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Montar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limpar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Coletor efetivamente utilizado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletor a ser interpolado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espaço de rodagem dos pneus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Média de Coletores Por Metro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores Usados: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm5</name>
    <message>
        <location filename="../src/analysis/form5.cpp" line="+79"/>
        <source>Coeficiente de Variação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura de Aplicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm8</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="+131"/>
        <source>Mostrar ou ocultar o ajuste de simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuste de Simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linha média</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Importar 1° sobreposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Importar 2° sobreposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloand da simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Largura A. Direito: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura A. Esquerdo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura Contínuo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A. Direito (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A. Esquerdo (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Simular Projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sobreposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1° N° de Passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2° N° de Passadas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Projeto Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+337"/>
        <source>Nome 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+338"/>
        <source>Nome 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-336"/>
        <source>Cor do projeto atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cor da primeira sobreposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cor da segunda sobreposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CV na largura simulada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CV e massa média sobreposta por coletor de cada sistema, na largura digitada no painel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Atualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Alternado Direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: CV %2
média sobreposta %3 por coletor%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV simulado, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 na largura de %2 m: CV de %3 e massa média sobreposta de %4 por coletor%5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: sem valor para a largura digitada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+196"/>
        <source>PNG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar Imagem Combinada</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm9</name>
    <message>
        <location filename="../src/export/form9.cpp" line="+51"/>
        <source>Exportação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exportar planilha (.xlsx) com todo o ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+130"/>
        <source>Exportar planilha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Dados do relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observação</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Este campo aceita até %Ln caracteres; o texto além disso não foi incluído.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+37"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Dados Coletados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>Salvamento cancelado pelo usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Dados salvos com sucesso em: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Planilhas do Excel (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Planilha salva com sucesso em: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Salvar Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valores salvos com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TForm_Inc</name>
    <message>
        <location filename="../src/app/form_inc.cpp" line="+47"/>
        <source>Elaborador por:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equipe de desenvolvimento Kovantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordenado por: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laboratório de Mecanização e Aplicação de Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base no trabalho de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ensaios de distribuição transversal com bandejas coletoras e avaliação do coeficiente de variação em percursos alternado e contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Iniciar Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TestDocument</name>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="+253"/>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ficha do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Entrada de Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Recuperar o ensaio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TutorialCard</name>
    <message>
        <location filename="../src/help/tutorial_overlay.cpp" line="+329"/>
        <source>Próximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::TutorialOverlay</name>
    <message>
        <location line="+113"/>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click aqui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltar à tutoria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::app</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+37"/>
        <source>Mostra esta ajuda e termina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a versão do programa e termina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os da importação) sem abrir a janela: grava &lt;nome&gt;-Resultados.csv de cada um assim que ele é analisado e mostra uma tabela resumo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores dos arquivos de massas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de repetições dos arquivos de massas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de passadas dos arquivos de massas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor dos arquivos de massas, em cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limite de CV para as melhores larguras de todos os arquivos (sem esta opção: o limite salvo em cada ensaio; nenhum para os arquivos de massas).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preenche os coletores vazios como &quot;Interpolar&quot; na janela antes de analisar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Com --analyse, grava também &lt;nome&gt;-Planilha.xlsx de cada arquivo, ao lado do seu arquivo de resultados (ensaio, massas, resultados, melhores larguras, perfil e doses), e Resumo.xlsx com a tabela resumo na pasta de resultados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output &lt;pasta&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasta dos arquivos de resultados (sem esta opção: a pasta atual). Arquivos de pastas diferentes têm os resultados em subpastas com os nomes das suas pastas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report &lt;ensaio&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, sem abrir a janela.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--data-dir &lt;pasta&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usa &lt;pasta&gt; como pasta de dados (banco de dados, modelo do relatório, gráficos e guias). Sem esta opção: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--language &lt;idioma&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma da janela, de --report e de --analyse: pt (Português), en (English) ou es (Español). Sem esta opção: o escolhido na tela Ajuda ou, sem escolha, o do sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); português quando o programa não tem esse idioma. Números e datas seguem sempre o formato do sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Termina as opções: o que vem depois são nomes de arquivos, mesmo que comecem com &quot;-&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uso: %1 [opções] [ENSAIO]
     %1 --analyse [opções] [--] ARQUIVO...
     %1 --report ENSAIO --output PDF

Kovantel 4.0: testes de distribuição transversal de distribuidores de fertilizantes. Dado um ENSAIO (.kovantel), o programa abre com ele.

Opções:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Saída de --analyse: 0 quando todos os arquivos foram analisados e gravados; 1 quando algum falhou; 2 quando nada foi analisado, por um erro nas opções ou porque dois arquivos teriam o mesmo arquivo de resultados.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
Exemplos:
  %1 --report ensaio.kovantel --output relatorio.pdf
  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 --cv-limit 15 --output resultados ensaio1.csv ensaio2.csv &gt; resumo.csv
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2
Use &quot;%1 --help&quot; para ver as opções.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>opção desconhecida %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (para dar um arquivo cujo nome começa com &quot;-&quot;, ponha -- antes dos nomes dos arquivos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a opção --%1 não leva valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>falta o nome da pasta depois de --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>falta o valor depois de --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>falta o nome da pasta depois de --data-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--language %1: o idioma é pt (Português), en (English) ou es (Español)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>use --analyse ou --report, não os dois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>argumento inesperado %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report precisa de --output com o nome do PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--analyse precisa de ao menos um arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dê as quatro opções --trays, --repetitions, --passes e --tray-width, ou nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>o limite de CV %1 não é um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>falta o nome da pasta depois de --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a opção --%1 só vale com --analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>argumento inesperado %1; o programa abre um ensaio por vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+83"/>
        <source>%1: aviso: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/navigation.cpp" line="+20"/>
        <source>Por favor, adicione valores primeiro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere a simulação primeiro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor adicione valores primeiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultado primeiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, realize a simulação primeiro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/services.cpp" line="+90"/>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/app/test_files.cpp" line="+225"/>
        <location line="+222"/>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="+351"/>
        <source>computador %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>processo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/startup.cpp" line="+89"/>
        <source>erro desconhecido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A pasta de dados do Kovantel está num disco somente para leitura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Você não tem permissão de gravação na pasta de dados do Kovantel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O disco da pasta de dados do Kovantel está cheio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pasta de dados do Kovantel não existe e não pôde ser criada:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O sistema não permite gravar na pasta de dados do Kovantel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Por isso os resultados não serão gravados no banco de dados, a lista de ensaios recentes não muda e o ensaio não terá cópia de recuperação: salve-o com Ctrl+S em outro disco ou pasta para não perder o trabalho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Os guias de ajuda não poderão ser abertos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> O relatório não poderá ser gerado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Assim que houver espaço livre, o programa volta a gravar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A análise, os gráficos, a simulação e as exportações funcionam normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outra cópia do Kovantel%1 está aberta com esta pasta de dados e não respondeu:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por isso os resultados desta janela não serão gravados no banco de dados. O ensaio tem a sua própria cópia de recuperação, e a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O banco de dados de resultados não pôde ser preparado: %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Os resultados não serão gravados nele, mas a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pasta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arquivo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível criar estes arquivos de dados do Kovantel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar. Há uma pasta ou um arquivo com o mesmo nome no lugar de cada um: renomeie-o ou tire-o de lá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/test_files.cpp" line="-320"/>
        <location line="+377"/>
        <source>Salvar as alterações do ensaio antes de abrir outro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-367"/>
        <source>disco somente para leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disco cheio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem permissão de gravação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a pasta de dados não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro de gravação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cópia de recuperação não pôde ser gravada (%1). Salve o ensaio com Ctrl+S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A cópia de recuperação do ensaio voltou a ser gravada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Não salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-222"/>
        <location line="+222"/>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+118"/>
        <source>Salvar ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+106"/>
        <source>Abrir ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-94"/>
        <source>O arquivo &quot;%1&quot; não existe mais e foi retirado da lista de ensaios recentes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O arquivo &quot;%1&quot; não existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Ensaio recuperado*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sem cópia de recuperação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — sem cópia de recuperação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Salvar as alterações do ensaio antes de sair?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>O ensaio não salvo não pode ser recuperado. O arquivo foi guardado em &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recuperar o ensaio não salvo de %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recuperar o ensaio não salvo de %1 (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descartar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/workflow.cpp" line="+69"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A importação continua normalmente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Salvar as alterações do ensaio antes de começar outro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Cadastrar Dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas; o relatório precisa dos resultados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível criar uma pasta temporária para as imagens do relatório (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Não foi possível ler o modelo do relatório.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível gravar o relatório em &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::analysis</name>
    <message>
        <location filename="../src/core/analysis/batch.cpp" line="+89"/>
        <source>a pasta %1 não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>%1 na pasta %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 não é uma pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>o arquivo tem %1 e %2, mas --trays diz %3 e --repetitions diz %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo tem %1, mas --trays diz %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo tem %1, mas --repetitions diz %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nenhuma linha do arquivo nomeia um recipiente de 1 a %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>um arquivo de massas precisa de --trays, --repetitions, --passes e --tray-width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+220"/>
        <source>%1 e %2 são o mesmo arquivo; dê cada arquivo uma vez só. Nada foi analisado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 e %2 teriam o mesmo arquivo de resultados, %3; renomeie um deles ou analise-os em chamadas separadas. Nada foi analisado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o arquivo de resultados de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a planilha de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a planilha resumo seria %1, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível criar a pasta de resultados %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não é possível gravar na pasta de resultados %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+148"/>
        <source>não foi possível criar a pasta %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar o arquivo de resultados %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível montar a planilha %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar a planilha %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>erro inesperado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro inesperado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Resumo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: não foi possível escrever a tabela resumo: %2.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>não foi possível gravar a planilha resumo %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não foi possível montar a planilha resumo %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/analysis/best_widths.cpp" line="+28"/>
        <source>Largura A. Direito: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura A. Esquerdo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura Contínuo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="-283"/>
        <source>erro desconhecido do banco de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo está em uso por outro programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo ou a sua pasta está somente para leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o disco está cheio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo não pôde ser aberto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo está danificado ou não é um banco de dados do Kovantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>houve um erro de leitura ou gravação no disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não há permissão para usar o arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo não tem a tabela de resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>o banco de dados recusou a operação (código %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/analysis/profile_balance.cpp" line="+47"/>
        <source>Esquerda %1 % · Direita %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Centro de massa: no centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa: %1 m %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>à direita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>à esquerda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/analysis/width_figures.cpp" line="+67"/>
        <source>%1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>de %1 a %2 m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::app</name>
    <message>
        <location filename="../src/core/app/file_access.cpp" line="+25"/>
        <source>o arquivo ou a pasta não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>permissão negada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>não há espaço livre no disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a cota de disco do usuário acabou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o sistema de arquivos é somente para leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uma parte do caminho não é uma pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>é uma pasta, não um arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>já existe um arquivo com esse nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o nome é longo demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o caminho tem ligações simbólicas demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>há arquivos abertos demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o arquivo ficaria grande demais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/app/image_file.cpp" line="+32"/>
        <source>A imagem de %1 × %2 pixels é grande demais para ser gravada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A imagem está vazia ou não coube na memória e não foi gravada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/app/numbers.cpp" line="+289"/>
        <source>é grande demais: o programa aceita valores de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>não é um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="-388"/>
        <source>Montar Teste de Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados do relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Limitar Coeficiente de Variação (CV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Ficha do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Entrada de Dados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::charts</name>
    <message>
        <location filename="../src/core/charts/chart_description.cpp" line="+22"/>
        <source>Alternado Direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source> e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>em %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de %1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/core/charts/comparison.cpp" line="+87"/>
        <location line="+1"/>
        <source>nenhuma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melhores larguras: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>, sem dados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>1 barra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 barras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Maior massa: %1 a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menor massa: %1 a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugestões de largura marcadas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma sugestão de largura marcada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/charts/comparison.cpp" line="-48"/>
        <source>%1 a %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas e não pode ser comparado. Abra-o, complete as massas e salve-o antes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Já há %1 ensaios na comparação. Remova um deles para comparar outro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O ensaio &quot;%1&quot; já está na comparação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O ensaio &quot;%1&quot; não pode ser comparado: suas larguras (%2) não se sobrepõem às do ensaio atual (%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::export</name>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+22"/>
        <source>DadosColetados.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resultados.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;. Verifique se a pasta existe e permite gravação e se o arquivo não está aberto em outro programa.
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+39"/>
        <source>Ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Massas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larguras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distribuidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto nitrogenado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura pretendida (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprimento do coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posição (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura de Aplicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percurso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1ª largura (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV na %1ª (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite de CV (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem limite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Massa média (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1 (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Aplicação (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio da dose regulada (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entre 90 e 110 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: a planilha não pôde ser montada na pasta temporária &quot;%2&quot;. Verifique se há espaço livre no disco.
(%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::planner</name>
    <message>
        <location filename="../src/core/planner/layout_plan.cpp" line="+78"/>
        <source>Por favor, adicione a largura total da deposição esperada (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na largura total da deposição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione o valor da largura do Coletor (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione a quantidade de coletores na faixa do rodado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores na faixa do rodado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores sob a máquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores sob a máquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores inexistentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores inexistentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Por favor, adicione uma largura total da deposição maior que zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor maior que zero (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Por favor, adicione uma quantidade de coletores inexistentes igual ou maior que zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A disposição teria %1 coletores, acima do limite de %2. Aumente a largura do coletor ou diminua a largura total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma quantidade de coletores sob a máquina igual ou maior que zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione no máximo %1 coletores sob a máquina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, adicione no máximo %1 coletores na faixa do rodado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Média de Coletores Por Metro: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores Usados: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::setup</name>
    <message>
        <location filename="../src/core/setup/interpolation.cpp" line="+77"/>
        <source>O campo da repetição %1 no recipiente %2 não está preenchido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O campo da repetição %1 no recipiente %2 não contém um número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/setup/mass_file.cpp" line="+25"/>
        <source>o arquivo %1 tem mais de 50 MB e não é um arquivo de massas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>não foi possível abrir o arquivo %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>a linha %1 do arquivo contém o caractere nulo, que não ocorre em texto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a linha %1 do arquivo contém bytes nulos, que não ocorrem em texto %2; se o arquivo está em UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a linha %1 do arquivo contém bytes que não formam texto %2 válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a linha %1 está em branco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; não é um número de recipiente válido (linha %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/setup/recent_tests.cpp" line="+80"/>
        <source>%n coletores × %1 %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/core/setup/test_file.cpp" line="+79"/>
        <source>repetição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/setup/test_file.cpp" line="+0"/>
        <source>repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/setup/record_sheet.cpp" line="+19"/>
        <source>a dose regulada em kg/ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a largura pretendida em metros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade em km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o comprimento do coletor em cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Por favor, coloque %1 como um número maior que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Por favor, coloque a data do ensaio como %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a dose regulada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a largura pretendida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o comprimento do coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; da ficha do ensaio não é um número maior que 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a data do ensaio &quot;%1&quot; da ficha do ensaio não é uma data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/setup/setup_validation.cpp" line="+34"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número inteiro válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Por favor, coloque um número de coletores entre 1 e 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Projeto otimazado para 200 recipientes, mas pode continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, coloque um número de repetições entre 1 e 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de repetições</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Por favor, coloque um número de passadas maior do que 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de passadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, coloque a largura do coletor maior do que 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, coloque a largura do coletor maior que 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de largura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/setup/test_file.cpp" line="-15"/>
        <source>o número de coletores &quot;%1&quot; não é um número inteiro de 1 a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o número de repetições &quot;%1&quot; não é um número inteiro de 1 a 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o número de passadas &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a largura de coletor &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a grade de massas tem %1, mas o número de repetições é %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a repetição %1 da grade de massas tem %2, mas o número de coletores é %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coletor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coletores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o limite de CV &quot;%1&quot; não é um número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternado Direito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a largura simulada &quot;%1&quot; do padrão %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>O arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O arquivo &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> não é um ensaio do Kovantel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> está danificado: o campo &quot;%1&quot; falta ou não é do tipo esperado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source> está incompleto ou danificado e não pode ser aberto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source> foi criado por uma versão mais nova do programa e não pode ser aberto por esta versão. Atualize o Kovantel para abri-lo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source> não pode ser aberto: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source> tem mais de 50 MB e não é um ensaio do Kovantel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>O ensaio não pode ser gravado: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Não foi possível ler o arquivo &quot;%1&quot;.
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/setup/tray_summary.cpp" line="+18"/>
        <source>O valor digitado não é um número válido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::core::simulation</name>
    <message>
        <location filename="../src/core/simulation/engine.cpp" line="+198"/>
        <source>Média do perfil no solo, bordas incluídas: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/simulation/layer_file.cpp" line="+42"/>
        <source>&apos;%1&apos; %2 (linha %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; não é um número válido (linha %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O número de passadas da sobreposição deve ser um número maior que zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O número de passadas da sobreposição deve ser um número inteiro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O ensaio &quot;%1&quot; tem coletores de %2 cm e o ensaio atual de %3 cm: a sobreposição é desenhada coletor a coletor e precisa de coletores da mesma largura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/simulation/simulation_inputs.cpp" line="+24"/>
        <source>As larguras de simulação devem ser números em metros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As larguras de simulação não podem ser negativas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Para simular, a largura de coletor na tela de cadastro deve ser um número inteiro de 1 cm ou mais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As larguras de simulação devem ser de no máximo %1 m, dez vezes a largura coberta pelos coletores do teste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::help</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="-313"/>
        <source>Adicione um valor no campo número de coletores para prosseguir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de repetições para prosseguir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de passadas para prosseguir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo largura do coletor para prosseguir.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::setup</name>
    <message>
        <location filename="../src/setup/grid_widgets.cpp" line="+102"/>
        <source>Recipiente %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="-101"/>
        <source>Distribuidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dose regulada (kg/ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura pretendida (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comprimento do coletor (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Responsável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+140"/>
        <location line="+1"/>
        <source>Ficha do ensaio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kov::simulation</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="-30"/>
        <source>Não foi possível salvar a imagem da simulação em &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
