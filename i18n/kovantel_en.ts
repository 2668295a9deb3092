<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>kov::ComparedTests</name>
    <message>
        <location filename="../src/charts/comparison_bar.cpp" line="+54"/>
        <source>Comparar ensaios</source>
        <translation>Compare tests</translation>
    </message>
</context>
<context>
    <name>kov::ComparisonBar</name>
    <message>
        <location line="+39"/>
        <source>Comparar ensaios</source>
        <translation>Compare tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar até três ensaios salvos ao gráfico</source>
        <translation>Add up to three saved tests to the chart</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Ensaio comparado %1: %2</source>
        <translation>Compared test %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensaio comparado %1: %2. %3</source>
        <translation>Compared test %1: %2. %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remover da comparação</source>
        <translation>Remove from the comparison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remover %1 da comparação</source>
        <translation>Remove %1 from the comparison</translation>
    </message>
</context>
<context>
    <name>kov::CvTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="+263"/>
        <source>Coeficiente de Variação</source>
        <translation>Coefficient of variation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No gráfico de CV é possível identificar as maiores larguras de aplicação com menor variação na distribuição.</source>
        <translation>The CV chart shows the widest swath widths with the least variation in the distribution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location line="+162"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Limitador de CV</source>
        <translation>CV limiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software permite que você defina o CV desejado para a aplicação, apresentando sugestões de largura para esse CV.</source>
        <translation>The software lets you set the CV you want for the application and suggests swath widths for that CV.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será realizado.</source>
        <translation>Now it&apos;s your turn: choose a CV limit and turn on the driving pattern you will use.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observe</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar e alterar cor</source>
        <translation>Save and change colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation>With these buttons you can choose a black or white chart and save the chart as an image.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras mostradas serão sugeridas na simulação.</source>
        <translation>Remember to turn off the CV limit settings; otherwise the widths shown will be the ones suggested in the simulation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simulação</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra o menu lateral e ative a janela de simulação.</source>
        <translation>Open the side menu and go to the simulation window.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
</context>
<context>
    <name>kov::ExportTutorial</name>
    <message>
        <location filename="../src/help/tutorial_export.cpp" line="+59"/>
        <source>Página de exportação</source>
        <translation>Export page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente.</source>
        <translation>Here you can keep your processed data to share and analyse later.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+130"/>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações do seu projeto.</source>
        <translation>You can save your work as a PDF report to record the features and remarks of your project.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Exportar dados</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa importá-los posteriormente.</source>
        <translation>This creates a CSV file with the entered and interpolated data, so that you can import it later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exportar resultados</source>
        <translation>Export results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio material de análise.</source>
        <translation>This button gives you a CSV file with the result values, in case you want to build your own analysis material.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ferramenta adicional</source>
        <translation>Additional tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de cadastro de dados.</source>
        <translation>The software has an additional tool. To get to know it, just go to the Add data page.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Conhecer</source>
        <translation>Explore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusão</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation>Congratulations, you have completed the software tutorial and learnt its main functions. If you have any more questions, use the guides on the help page or send an e-mail to</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Simular teste de campo</source>
        <translation>Simulate a field test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto superior direito, clique no botão &quot;simular agora&quot; para conhecer a ferramenta de simulação do teste de campo.</source>
        <translation>In the top right corner, click the &quot;Simulate now&quot; button to get to know the field test simulation tool.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
</context>
<context>
    <name>kov::GridTutorial</name>
    <message>
        <location filename="../src/help/tutorial_grid.cpp" line="+34"/>
        <source>Página de inserção de dados</source>
        <translation>Data entry page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os campos em que existiam coletores.</source>
        <translation>Enter the tray masses collected here. Take care to fill in only the fields where there were collector trays.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exemplo</source>
        <translation>Example</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observe como a inserção é feita respeitando o dimensionamento feito em campo.</source>
        <translation>See how the entry follows the layout used in the field.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sua vez</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adicione os valores ou confira os valores importados.</source>
        <translation>Add the values or check the imported values.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, gráficos e simulações.</source>
        <translation>This function works out the values of the fields left empty and unlocks the results, charts and simulations.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <source>Click aqui</source>
        <translation>Click here</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra a página resultados para prosseguir com a tutoria.</source>
        <translation>Open the Results page to carry on with the tutorial.</translation>
    </message>
</context>
<context>
    <name>kov::HomeTutorial</name>
    <message>
        <location filename="../src/help/tutorial_home.cpp" line="+83"/>
        <source>Bem-vindo à tutoria do software Kovantel 4.0</source>
        <translation>Welcome to the Kovantel 4.0 software tutorial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Para iniciar, siga as instruções e complete as atividades sugeridas</source>
        <translation>To begin, follow the instructions and do the suggested tasks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>É possivel finalizar o treinamento a qualquer momento, basta clicar no botão de &quot;sair&quot; localizado no canto inferior direito</source>
        <translation>You can end the training at any time: just click the &quot;Exit&quot; button in the bottom right corner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Abertura do menu lateral</source>
        <translation>Opening the side menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você pode ter acesso às funcionalidades do sistema, seguindo uma sequência de processos.</source>
        <translation>Here you can reach the system&apos;s functions, following a sequence of steps.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+59"/>
        <location line="+127"/>
        <source>Click aqui</source>
        <translation>Click here</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Fechamento do menu lateral</source>
        <translation>Closing the side menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a abertura do menu é possível fechá-lo ao clicar no mesmo botão. Tente para continuar.</source>
        <translation>Once the menu is open, you can close it by clicking the same button. Try it to continue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Janela inicial</source>
        <translation>Start window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar no botão você será direcionado para a janela de abertura do aplicativo, com informações dos desenvolvedores.</source>
        <translation>This button takes you to the application&apos;s opening window, with information about the developers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+253"/>
        <source>Observar</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Janela de cadastro de dados</source>
        <translation>Add data window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela é realizado o cadastro do teste de campo e a inserção dos dados coletados.</source>
        <translation>In this window you set up the field test and enter the collected data.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de resultados calculados</source>
        <translation>Calculated results tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá visualizar os resultados em uma tabela, mas estará disponível após a interpolação.</source>
        <translation>Here you can view the results in a table; it becomes available after interpolation.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela com o gráfico de perfil</source>
        <translation>Profile chart window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com os dados interpolados, através de um gráfico de perfil, você poderá visualizar o comportamento do perfil de distribuição.</source>
        <translation>With the data interpolated, a profile chart lets you see how the distribution profile behaves.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela do gráfico de CV</source>
        <translation>CV chart window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela, você poderá visualizar, de forma gráfica, o coeficiente de variação e definir as melhores larguras de trabalho.</source>
        <translation>In this window you can view the coefficient of variation as a chart and find the best swath widths.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela de simulação</source>
        <translation>Simulation window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a visualização gráfica, aqui é possível testar diferentes larguras de trabalho e visualizar suas respectivas sobreposições.</source>
        <translation>After the charts, here you can try different swath widths and view their overlaps.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de exportação de projeto</source>
        <translation>Project export tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá exportar os dados e o projeto em formato CSV ou PDF.</source>
        <translation>Here you can export the data and the project as CSV or PDF.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página com guias de ajuda</source>
        <translation>Help guides page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para mais informações, você poderá encontrar 6 guias de ajuda, segmentados por temas.</source>
        <translation>For more information, you will find 6 help guides, organised by topic.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, click em “sair”.</source>
        <translation>To continue the tutorial, open the “Add data” page; otherwise, click “Exit”.</translation>
    </message>
</context>
<context>
    <name>kov::PlannerTutorial</name>
    <message>
        <location filename="../src/help/tutorial_planner.cpp" line="+82"/>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+128"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Teste de campo</source>
        <translation>Field test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aqui, você pode encontrar uma sugestão para a disposição dos coletores em campo.</source>
        <translation>Here you can find a suggested layout for the collector trays in the field.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura de trabalho</source>
        <translation>Total spread width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, é necessário adicionar a largura total de trabalho em que você deseja avaliar a distribuição.</source>
        <translation>In this field, enter the total width over which you want to assess the distribution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de coletor</source>
        <translation>Tray width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir a largura do recipiente responsável pela coleta do material em campo.</source>
        <translation>Here, enter the width of the collector tray that catches the material in the field.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixa dos rodados</source>
        <translation>Wheel track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao tamanho do rodado, onde o pneu irá passar.</source>
        <translation>Enter the number of trays that fit in the width of the wheel track, where the tyre will pass.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores inexistentes</source>
        <translation>Virtual trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes à distância pretendida entre os coletores reais.</source>
        <translation>Enter the number of trays that fit in the intended spacing between the real trays.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sob a máquina</source>
        <translation>Under the machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao espaço sob a máquina, ou seja, o espaço entre os rodados.</source>
        <translation>Enter the number of trays that fit in the space under the machine, that is, the space between the wheels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Montar</source>
        <translation>Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, é possível gerar a disposição dos coletores em campo, lembrando que sempre haverá um coletor no início e outro no fim.</source>
        <translation>Here you can generate the layout of the trays in the field; remember that there is always a tray at the start and another at the end.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neste botão, é possível limpar uma simulação já feita para realizar outra simulação.</source>
        <translation>This button clears a simulation already made so that you can make another one.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Análise</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto direito, há algumas informações que podem ser úteis na programação do teste que será realizado.</source>
        <translation>On the right there is some information that can be useful when planning the test.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parabéns</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você completou todo o treinamento do software Kovantel 4.0. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation>You have completed the whole Kovantel 4.0 software training. If you have any more questions, use the guides on the help page or send an e-mail to</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Concluir e Fechar</source>
        <translation>Finish and close</translation>
    </message>
</context>
<context>
    <name>kov::ProfileTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-245"/>
        <source>Perfil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O gráfico de perfil permite que você identifique as tendências de distribuição do seu equipamento.</source>
        <translation>The profile chart lets you identify the distribution trends of your machine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Observar</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Salvar e alterar cor</source>
        <translation>Save and change colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation>With these buttons you can choose a black or white chart and save the chart as an image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Gráfico de CV</source>
        <translation>CV chart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vá para a janela do gráfico de coeficiente de variação (CV).</source>
        <translation>Go to the coefficient of variation (CV) chart window.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Teste aqui!</source>
        <translation>Try it here!</translation>
    </message>
</context>
<context>
    <name>kov::RateView</name>
    <message>
        <location filename="../src/charts/rate_chart.cpp" line="+99"/>
        <source>Distância (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Applied rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Doses nas larguras sugeridas</source>
        <translation>Rates at the suggested widths</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a %1 m no %2</source>
        <translation>at %1 m in %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gráfico de linhas da dose aplicada (kg/ha) por largura de aplicação (m)</source>
        <translation>Line chart of the applied rate (kg/ha) by swath width (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, de %1 m a %2 m: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.</source>
        <translation>, from %1 m to %2 m: one line for each driving pattern: Back-and-forth, right; Back-and-forth, left; and Round-and-round.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, sem dados.</source>
        <translation>, no data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Dose regulada: %1 kg/ha, que nenhum percurso aplica nessas larguras.</source>
        <translation> Set rate: %1 kg/ha, which no driving pattern applies at these widths.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Dose regulada: %1 kg/ha, aplicada %2.</source>
        <translation> Set rate: %1 kg/ha, applied %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sem dose regulada na ficha do ensaio.</source>
        <translation> No set rate on the test record sheet.</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+52"/>
        <source>Dose regulada: %1 kg/ha</source>
        <translation>Set rate: %1 kg/ha</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Dose regulada</source>
        <translation>Set rate</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Área do coletor: %1 m²</source>
        <translation>Tray area: %1 m²</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sem dose regulada na ficha do ensaio</source>
        <translation>No set rate on the test record sheet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura
(m)</source>
        <translation>Width
(m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CV
(%)</source>
        <translation>CV
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dose
(kg/ha)</source>
        <translation>Rate
(kg/ha)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desvio
(%)</source>
        <translation>Deviation
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90–110 %
da dose</source>
        <translation>90–110 %
of rate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>kov::RecentTestsPanel</name>
    <message>
        <location filename="../src/app/recent_tests_panel.cpp" line="+33"/>
        <source>Ensaios recentes</source>
        <translation>Recent tests</translation>
    </message>
</context>
<context>
    <name>kov::RecordSheetDialog</name>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="+82"/>
        <source>Ficha do ensaio — Kovantel 4.0</source>
        <translation>Test record sheet — Kovantel 4.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ficha do Ensaio</source>
        <translation>Test record sheet</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+2"/>
        <source>Produto nitrogenado</source>
        <translation>Nitrogen-based product</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar a ficha do ensaio</source>
        <translation>Close the test record sheet</translation>
    </message>
</context>
<context>
    <name>kov::ReportPreview</name>
    <message>
        <location filename="../src/export/report_preview.cpp" line="+30"/>
        <location line="+28"/>
        <source>Relatório Geral</source>
        <translation>General report</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar o relatório como arquivo PDF</source>
        <translation>Save the report as a PDF file</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório Geral.pdf</source>
        <translation>General report.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi possível salvar o arquivo: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relatório salvo com sucesso em: %1</source>
        <translation>Report saved successfully to: %1</translation>
    </message>
</context>
<context>
    <name>kov::ResultsTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-145"/>
        <source>Página de resultados</source>
        <translation>Results page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos sistemas de aplicação.</source>
        <translation>On this page you can view the coefficients of variation obtained in each driving pattern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>Observar</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click no botão dedicado à abertura da página do gráfico de perfil.</source>
        <translation>Click the button that opens the profile chart page.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
</context>
<context>
    <name>kov::ScreenTutorial</name>
    <message>
        <location filename="../src/help/tutorial_engine.cpp" line="+430"/>
        <location line="+17"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>kov::SetupTutorial</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="+123"/>
        <source>Página de cadastro de dados</source>
        <translation>Add data page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, os dados coletados.</source>
        <translation>First enter the characteristics of the field test, then the collected data.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores</source>
        <translation>Number of trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir o número total de coletores utilizados no teste, os quais representam a largura de trabalho.</source>
        <translation>Here, enter the total number of collector trays used in the test; together they span the total spread width.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de repetições</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi efetuado.</source>
        <translation>In this field, the repetitions are the number of tray rows, or times the test was carried out.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de passadas</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as passadas representam a quantidade de vezes que o implemento passou sobre um mesmo teste.</source>
        <translation>In this field, the passes are the number of times the machine passed over the same test.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largura do coletor</source>
        <translation>Tray width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, você deve inserir a largura do recipiente utilizado para coleta do material em campo.</source>
        <translation>In this field, enter the width of the collector tray used to catch the material in the field.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão cadastrar dados</source>
        <translation>Enter data button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos individuais.</source>
        <translation>Click here to add the collected masses in individual fields.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão importar</source>
        <translation>Import button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo anteriormente.</source>
        <translation>Click here to add data from a previously saved CSV or TXT file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão editar</source>
        <translation>Edit button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados clicando aqui.</source>
        <translation>Once the data have been entered, click here to go back to the data entry window.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipule os dados</source>
        <translation>Work with the data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tente importar um arquivo ou cadastrar dados.</source>
        <translation>Try importing a file or entering data.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Montar Teste de Campo</source>
        <translation>Set up field test</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Número de Coletores</source>
        <translation>Number of trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Repetições</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cadastrar Dados</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>kov::SideMenu</name>
    <message>
        <location filename="../src/app/side_menu.cpp" line="+83"/>
        <source>Recolher menu</source>
        <translation>Collapse menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir menu</source>
        <translation>Open menu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar Dados</source>
        <translation>Add data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interpolar</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico Perfil</source>
        <translation>Profile chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico CV</source>
        <translation>CV chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simular</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gerar Relatório</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kov::SimulationCanvas</name>
    <message>
        <location filename="../src/simulation/simulation_canvas.cpp" line="+115"/>
        <source>Simulação para o Sistema Alternado</source>
        <translation>Simulation for the back-and-forth pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Perfil de Distribuição no Solo</source>
        <translation>Distribution profile on the ground</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Simulação para o Sistema Contínuo</source>
        <translation>Simulation for the round-and-round pattern</translation>
    </message>
</context>
<context>
    <name>kov::SimulationTutorial</name>
    <message>
        <location filename="../src/help/tutorial_simulation.cpp" line="+62"/>
        <source>Janela de Simulação</source>
        <translation>Simulation window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das aplicações.</source>
        <translation>Here you can try different swath widths and view how the applications overlap.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+287"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Larguras do teste</source>
        <translation>Test widths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as três melhores larguras.</source>
        <translation>First, type the widths you want to test. Note that the software shows the three best widths.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <location line="+58"/>
        <source>Teste aqui!</source>
        <translation>Try it here!</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Simular</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos campos preenchidos ou no menu lateral.</source>
        <translation>To update the simulation with the chosen widths, use the blue button above the filled-in fields or the one in the side menu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Explorar</source>
        <translation>Explore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta passar o mouse sobre a simulação. Experimente!</source>
        <translation>The software can show the simulated values at each position. Just move the mouse over the simulation. Try it!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No canto superior direito, há a possibilidade de salvar a simulação como uma imagem.</source>
        <translation>In the top right corner you can save the simulation as an image.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha média</source>
        <translation>Mean line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma distribuição totalmente homogênea.</source>
        <translation>This button turns on a line that shows, from the mean, where a perfectly even distribution would lie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ativar camadas</source>
        <translation>Enable layers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas individualmente.</source>
        <translation>Here you can enable the layer tools, which let you import up to two layers individually.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Acione o botão</source>
        <translation>Press the button</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para continuar click no botão informado</source>
        <translation>To continue, click the button shown</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionar camada</source>
        <translation>Add a layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para adicionar uma camada, importe um arquivo CSV e informe o número de passagem do arquivo importado.</source>
        <translation>To add a layer, import a CSV file and enter the number of passes of the imported file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esconder</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta clicar na bandeira no canto superior esquerdo.</source>
        <translation>To see the simulation better, you can hide the top menu. Just click the flag in the top left corner.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Atualizar cor</source>
        <translation>Update colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência e atualize no botão.</source>
        <translation>To customise the simulation, click the layer&apos;s colour, choose a new colour/transparency and apply it with the button.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para ir à próxima página, no menu lateral, selecione a função exportação.</source>
        <translation>To go to the next page, choose the export function in the side menu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
</context>
<context>
    <name>kov::TDataModule11</name>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="+131"/>
        <source>Os resultados não foram gravados no banco de dados: %1. A análise, os gráficos, a simulação e o relatório continuam funcionando.</source>
        <translation>The results were not written to the database: %1. The analysis, charts, simulation and report keep working.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Erro: Conexão com o banco de dados não está ativa.</source>
        <translation>Error: the database connection is not active.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Erro: Um ou mais valores são NULL</source>
        <translation>Error: one or more values are NULL</translation>
    </message>
</context>
<context>
    <name>kov::TForm1</name>
    <message>
        <location filename="../src/setup/form1.cpp" line="+82"/>
        <source>Montar Teste de Campo</source>
        <translation>Set up field test</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Número de Coletores</source>
        <translation>Number of trays</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Passadas</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cadastrar Dados</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Orientações</source>
        <translation>Guidance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simular Agora</source>
        <translation>Simulate now</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Coletores embaixo do rodado: 3 = Ímpar</source>
        <translation>Trays under the tractor: 3 = Odd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 8 </source>
        <translation>Centre tray: 8 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores embaixo do rodado: 2 = Par</source>
        <translation>Trays under the tractor: 2 = Even</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 7 (esquerda) </source>
        <translation>Centre tray: 7 (left) </translation>
    </message>
    <message>
        <location line="+141"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importação cancelada pelo usuário.</source>
        <translation>Import cancelled by the user.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Character encoding error: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error importing file: %1</translation>
    </message>
</context>
<context>
    <name>kov::TForm10</name>
    <message>
        <location filename="../src/help/form10.cpp" line="+72"/>
        <source>Documentação de Ajuda</source>
        <translation>Help documentation</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+4"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O programa abre neste idioma da próxima vez</source>
        <translation>The program opens in this language next time</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Escolhido: o programa abre neste idioma da próxima vez</source>
        <translation>Chosen: the program opens in this language next time</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arquivo PDF não encontrado!</source>
        <translation>PDF file not found!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não há um programa para abrir PDF neste computador. Instale um leitor de PDF ou abra o guia pelo gerenciador de arquivos: %1</source>
        <translation>There is no program to open PDF files on this computer. Install a PDF reader or open the guide from the file manager: %1</translation>
    </message>
</context>
<context>
    <name>kov::TForm2</name>
    <message>
        <location filename="../src/setup/form2.cpp" line="+67"/>
        <source>Entrada de Dados</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+510"/>
        <source>Interpolar</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <location line="-508"/>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation>Repetition %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Recipiente %1</source>
        <translation>Tray %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Repetição %1, recipiente %2</source>
        <translation>Repetition %1, tray %2</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A entrada de dados continua normalmente.</source>
        <translation>The previous results could not be deleted from the database (%1). Data entry carries on as normal.</translation>
    </message>
    <message>
        <location line="+266"/>
        <source>Valor interpolado</source>
        <translation>Interpolated value</translation>
    </message>
</context>
<context>
    <name>kov::TForm3</name>
    <message>
        <location filename="../src/app/notice.cpp" line="+41"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>kov::TForm4</name>
    <message>
        <location filename="../src/planner/form4.cpp" line="+64"/>
        <location line="+8"/>
        <source>Simulação da Disposição do Teste de Campo</source>
        <translation>Field test layout simulation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Largura Total da Deposição (m)</source>
        <translation>Total spread width (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura do Coletor (m)</source>
        <translation>Tray width (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores na Faixa do Rodado</source>
        <translation>Trays in the wheel track</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Sob a Máquina</source>
        <translation>Trays under the machine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Inexistentes</source>
        <translation>Virtual trays</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Montar</source>
        <translation>Build</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Coletor efetivamente utilizado</source>
        <translation>Tray actually used</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletor a ser interpolado</source>
        <translation>Tray to be interpolated</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espaço de rodagem dos pneus</source>
        <translation>Tyre track</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Média de Coletores Por Metro: </source>
        <translation>Mean trays per metre: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores: </source>
        <translation>Total trays: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores Usados: </source>
        <translation>Total trays used: </translation>
    </message>
</context>
<context>
    <name>kov::TForm5</name>
    <message>
        <location filename="../src/analysis/form5.cpp" line="+79"/>
        <source>Coeficiente de Variação</source>
        <translation>Coefficient of variation</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Coletor</source>
        <translation>Tray</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura de Aplicação</source>
        <translation>Swath width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito </source>
        <translation>Alt. right </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo</source>
        <translation>Alt. left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>kov::TForm6</name>
    <message>
        <location filename="../src/charts/form6.cpp" line="+47"/>
        <location line="+2"/>
        <source>Dose (kg/ha)</source>
        <translation>Rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+171"/>
        <source>Equilíbrio do perfil</source>
        <translation>Profile balance</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Como a massa do perfil médio do ensaio atual se divide entre a esquerda e a direita do centro da faixa, e onde fica o seu centro de massa. Um perfil desequilibrado pede o percurso contínuo.</source>
        <translation>How the mass of the current test&apos;s mean profile splits between the left and the right of the swath centre, and where its centre of mass lies. An unbalanced profile calls for the round-and-round pattern.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Mostrar o perfil em dose (kg/ha), pela área de cada coletor (%1 m²)</source>
        <translation>Show the profile as a rate (kg/ha), from the area of each tray (%1 m²)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sem comprimento do coletor na ficha deste ensaio: fora do gráfico em kg/ha.</source>
        <translation>No tray length on this test&apos;s record sheet: left out of the kg/ha chart.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Esquerda — · Direita —</source>
        <translation>Left — · Right —</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa: —</source>
        <translation>Centre of mass: —</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equilíbrio do perfil (ensaio atual)</source>
        <translation>Profile balance (current test)</translation>
    </message>
</context>
<context>
    <name>kov::TForm7</name>
    <message>
        <location filename="../src/charts/form7.cpp" line="+53"/>
        <source>Limitar Coeficiente de Variação (CV)</source>
        <translation>Limit coefficient of variation (CV)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+241"/>
        <source>CV Desejado (%)</source>
        <translation>Target CV (%)</translation>
    </message>
    <message>
        <location line="-231"/>
        <source>Alternado Direiro</source>
        <translation>Alt. right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Alt. left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dose por largura</source>
        <translation>Rate by width</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+28"/>
        <location line="+321"/>
        <source>Larguras sugeridas</source>
        <translation>Suggested widths</translation>
    </message>
    <message>
        <location line="-298"/>
        <location line="+2"/>
        <source>Repetições</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Coeficiente de Variação (%)</source>
        <translation>Coefficient of variation (%)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>CV sugerido: %1 %</source>
        <translation>Suggested CV: %1 %</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A ficha do ensaio sugere %1 %: %2 (esquema de avaliação da Nova Zelândia). Pressione Enter no campo vazio para usar esse limite.</source>
        <translation>The test record sheet suggests %1 %: %2 (New Zealand assessment scheme). Press Enter in the empty field to use that limit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>15 % para um produto nitrogenado</source>
        <translation>15 % for a nitrogen-based product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>25 % para um produto não nitrogenado</source>
        <translation>25 % for a non-nitrogen product</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Mostrar a dose aplicada (kg/ha) em cada largura e a dose regulada</source>
        <translation>Show the applied rate (kg/ha) at each width and the set rate</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sem comprimento do coletor na ficha deste ensaio: fora do gráfico de dose.</source>
        <translation>No tray length on this test&apos;s record sheet: left out of the rate chart.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mostrar, tracejada atrás das curvas médias, a curva de CV de cada uma das %1 repetições analisada sozinha</source>
        <translation>Show, dashed behind the mean curves, the CV curve of each of the %1 repetitions analysed on its own</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>As curvas das repetições aparecem com os resultados do ensaio.</source>
        <translation>The repetitions&apos; curves appear with the test results.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O ensaio tem uma só repetição: não há curvas de repetições a mostrar.</source>
        <translation>The test has only one repetition: there are no repetition curves to show.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mostrar as larguras sugeridas de cada percurso, com a robustez do CV em torno delas e o CV das repetições</source>
        <translation>Show the suggested widths of each driving pattern, with the robustness of the CV around them and the CV of the repetitions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As larguras sugeridas aparecem com os resultados do ensaio.</source>
        <translation>The suggested widths appear with the test results.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Larguras</source>
        <translation>Widths</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Limite de CV: %1 %</source>
        <translation>CV limit: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem limite de CV</source>
        <translation>No CV limit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura
(m)</source>
        <translation>Width
(m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV
(%)</source>
        <translation>CV
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>O CV da tabela nessa largura</source>
        <translation>The table&apos;s CV at this width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez
(%)</source>
        <translation>Robustness
(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A média dos CVs da tabela nas larguras a até 10 % dessa largura: bem acima do CV da largura, o CV muda muito em torno dela</source>
        <translation>The mean of the table&apos;s CVs at the widths within 10 % of this width: well above the width&apos;s CV, the CV changes a lot around it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repetições
(%)</source>
        <translation>Repetitions
(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O menor e o maior CV das repetições analisadas uma a uma nessa largura</source>
        <translation>The lowest and highest CV of the repetitions analysed one by one at this width</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CV até %1 %: %2</source>
        <translation>CV up to %1 %: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Robustez acima do limite, embora o CV da largura esteja dentro dele.</source>
        <translation> Robustness above the limit, although the width&apos;s CV is within it.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Repetição %1 – %2</source>
        <translation>Repetition %1 – %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repetições (tracejadas)</source>
        <translation>Repetitions (dashed)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Tracejadas, atrás das curvas médias: as curvas de cada uma das %1 repetições analisada sozinha.</source>
        <translation> Dashed, behind the mean curves: the curves of each of the %1 repetitions analysed on its own.</translation>
    </message>
</context>
<context>
    <name>kov::TForm8</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="+131"/>
        <source>Mostrar ou ocultar o ajuste de simulação</source>
        <translation>Show or hide the simulation setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuste de Simulação</source>
        <translation>Simulation setup</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linha média</source>
        <translation>Mean line</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Importar 1° sobreposição</source>
        <translation>Import 1st overlay</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Importar 2° sobreposição</source>
        <translation>Import 2nd overlay</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloand da simulação</source>
        <translation>Download the simulation</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Largura A. Direito: </source>
        <translation>Alt. right width: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura A. Esquerdo: </source>
        <translation>Alt. left width: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura Contínuo: </source>
        <translation>Round-and-round width: </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A. Direito (m)</source>
        <translation>Alt. right (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A. Esquerdo (m)</source>
        <translation>Alt. left (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (m)</source>
        <translation>Round-and-round (m)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Simular Projeto</source>
        <translation>Simulate project</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sobreposição</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1° N° de Passadas</source>
        <translation>1st overlay passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2° N° de Passadas </source>
        <translation>2nd overlay passes </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Projeto Atual</source>
        <translation>Current project</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+337"/>
        <source>Nome 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+338"/>
        <source>Nome 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <location line="-336"/>
        <source>Cor do projeto atual</source>
        <translation>Colour of the current project</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cor da primeira sobreposição</source>
        <translation>Colour of the first overlay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cor da segunda sobreposição</source>
        <translation>Colour of the second overlay</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CV na largura simulada</source>
        <translation>CV at the simulated width</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CV e massa média sobreposta por coletor de cada sistema, na largura digitada no painel</source>
        <translation>CV and mean overlapped mass per tray for each pattern, at the width typed in the panel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation>Back-and-forth, left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: CV %2
média sobreposta %3 por coletor%4</source>
        <translation>%1: CV %2
mean overlapped %3 per tray%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV simulado, %1</source>
        <translation>Simulated CV, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 na largura de %2 m: CV de %3 e massa média sobreposta de %4 por coletor%5.</source>
        <translation>%1 at a width of %2 m: CV of %3 and mean overlapped mass of %4 per tray%5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: sem valor para a largura digitada.</source>
        <translation>%1: no value for the width typed.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation>Kovantel test (*.kovantel)</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>PNG Image</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imagem</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar Imagem Combinada</source>
        <translation>Save combined image</translation>
    </message>
</context>
<context>
    <name>kov::TForm9</name>
    <message>
        <location filename="../src/export/form9.cpp" line="+51"/>
        <source>Exportação</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exportar planilha (.xlsx) com todo o ensaio</source>
        <translation>Export a workbook (.xlsx) with the whole test</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+130"/>
        <source>Exportar planilha</source>
        <translation>Export workbook</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Dados do relatório</source>
        <translation>Report details</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Este campo aceita até %Ln caracteres; o texto além disso não foi incluído.</source>
        <translation>
            <numerusform>This field accepts up to %Ln character; the text beyond that was not included.</numerusform>
            <numerusform>This field accepts up to %Ln characters; the text beyond that was not included.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+37"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Dados Coletados</source>
        <translation>Save collected data</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>Salvamento cancelado pelo usuário.</source>
        <translation>Saving cancelled by the user.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Dados salvos com sucesso em: %1</source>
        <translation>Data saved successfully to: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ensaio</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Planilhas do Excel (*.xlsx)</source>
        <translation>Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Planilha salva com sucesso em: %1</source>
        <translation>Workbook saved successfully to: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Salvar Resultados</source>
        <translation>Save results</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valores salvos com sucesso!</source>
        <translation>Values saved successfully!</translation>
    </message>
</context>
<context>
    <name>kov::TForm_Inc</name>
    <message>
        <location filename="../src/app/form_inc.cpp" line="+47"/>
        <source>Elaborador por:</source>
        <translation>Developed by:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equipe de desenvolvimento Kovantel</source>
        <translation>Kovantel development team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordenado por: </source>
        <translation>Coordinated by: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laboratório de Mecanização e Aplicação de Insumos</source>
        <translation>Laboratory of Mechanisation and Input Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base no trabalho de:</source>
        <translation>Based on the work of:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ensaios de distribuição transversal com bandejas coletoras e avaliação do coeficiente de variação em percursos alternado e contínuo</source>
        <translation>Transverse distribution tests with collector trays and evaluation of the coefficient of variation in back-and-forth and round-and-round driving patterns</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Iniciar Tutorial</source>
        <translation>Start tutorial</translation>
    </message>
</context>
<context>
    <name>kov::TestDocument</name>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="+253"/>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ficha do ensaio</source>
        <translation>Test record sheet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Entrada de Dados</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Recuperar o ensaio</source>
        <translation>Recover the test</translation>
    </message>
</context>
<context>
    <name>kov::TutorialCard</name>
    <message>
        <location filename="../src/help/tutorial_overlay.cpp" line="+335"/>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>kov::TutorialOverlay</name>
    <message>
        <location line="+113"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click aqui!</source>
        <translation>Click here!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltar à tutoria</source>
        <translation>Back to the tutorial</translation>
    </message>
</context>
<context>
    <name>kov::app</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+37"/>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a versão do programa e termina.</source>
        <translation>Shows the program version and exits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os da importação) sem abrir a janela: grava &lt;nome&gt;-Resultados.csv de cada um assim que ele é analisado e mostra uma tabela resumo.</source>
        <translation>Analyses the given FILES (.kovantel tests or mass files like those for importing) without opening the window: writes &lt;name&gt;-Resultados.csv for each one as soon as it is analysed and shows a summary table.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores dos arquivos de massas.</source>
        <translation>Number of trays in the mass files.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de repetições dos arquivos de massas.</source>
        <translation>Number of repetitions in the mass files.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de passadas dos arquivos de massas.</source>
        <translation>Number of passes in the mass files.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor dos arquivos de massas, em cm.</source>
        <translation>Tray width of the mass files, in cm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limite de CV para as melhores larguras de todos os arquivos (sem esta opção: o limite salvo em cada ensaio; nenhum para os arquivos de massas).</source>
        <translation>CV limit for the best widths of all files (without this option: the limit saved in each test; none for the mass files).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preenche os coletores vazios como &quot;Interpolar&quot; na janela antes de analisar.</source>
        <translation>Fills in the empty trays as &quot;Interpolate&quot; does in the window before analysing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Com --analyse, grava também &lt;nome&gt;-Planilha.xlsx de cada arquivo, ao lado do seu arquivo de resultados (ensaio, massas, resultados, melhores larguras, perfil e doses), e Resumo.xlsx com a tabela resumo na pasta de resultados.</source>
        <translation>With --analyse, also writes &lt;name&gt;-Planilha.xlsx for each file, beside its results file (test, masses, results, best widths, profile and rates), and Resumo.xlsx with the summary table in the results folder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output &lt;pasta&gt;</source>
        <translation>--output &lt;folder&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasta dos arquivos de resultados (sem esta opção: a pasta atual). Arquivos de pastas diferentes têm os resultados em subpastas com os nomes das suas pastas.</source>
        <translation>Folder for the results files (without this option: the current folder). Files from different folders get their results in subfolders named after their folders.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report &lt;ensaio&gt;</source>
        <translation>--report &lt;test&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, sem abrir a janela.</source>
        <translation>Writes the report of a saved test (.kovantel) to the PDF given by --output, without opening the window.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--data-dir &lt;pasta&gt;</source>
        <translation>--data-dir &lt;folder&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usa &lt;pasta&gt; como pasta de dados (banco de dados, modelo do relatório, gráficos e guias). Sem esta opção: %1</source>
        <translation>Uses &lt;folder&gt; as the data folder (database, report template, charts and guides). Without this option: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--language &lt;idioma&gt;</source>
        <translation>--language &lt;language&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma da janela, de --report e de --analyse: pt (Português), en (English) ou es (Español). Sem esta opção: o escolhido na tela Ajuda ou, sem escolha, o do sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); português quando o programa não tem esse idioma. Números e datas seguem sempre o formato do sistema.</source>
        <translation>Language of the window, of --report and of --analyse: pt (Português), en (English) or es (Español). Without this option: the one chosen on the Help screen or, with no choice, the system&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Portuguese when the program does not have that language. Numbers and dates always follow the system&apos;s format.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Termina as opções: o que vem depois são nomes de arquivos, mesmo que comecem com &quot;-&quot;.</source>
        <translation>Ends the options: what follows are file names, even if they start with &quot;-&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uso: %1 [opções] [ENSAIO]
     %1 --analyse [opções] [--] ARQUIVO...
     %1 --report ENSAIO --output PDF

Kovantel 4.0: testes de distribuição transversal de distribuidores de fertilizantes. Dado um ENSAIO (.kovantel), o programa abre com ele.

Opções:
</source>
        <translation>Usage: %1 [options] [TEST]
     %1 --analyse [options] [--] FILE...
     %1 --report TEST --output PDF

Kovantel 4.0: transverse distribution tests of fertiliser spreaders. Given a TEST (.kovantel), the program opens with it.

Options:
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Saída de --analyse: 0 quando todos os arquivos foram analisados e gravados; 1 quando algum falhou; 2 quando nada foi analisado, por um erro nas opções ou porque dois arquivos teriam o mesmo arquivo de resultados.
</source>
        <translation>
Exit status of --analyse: 0 when all files were analysed and written; 1 when any failed; 2 when nothing was analysed, because of an error in the options or because two files would have the same results file.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
Exemplos:
  %1 --report ensaio.kovantel --output relatorio.pdf
  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 --cv-limit 15 --output resultados ensaio1.csv ensaio2.csv &gt; resumo.csv
</source>
        <translation>
Examples:
  %1 --report test.kovantel --output report.pdf
  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 --cv-limit 15 --output results test1.csv test2.csv &gt; summary.csv
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2
Use &quot;%1 --help&quot; para ver as opções.
</source>
        <translation>%1: %2
Use &quot;%1 --help&quot; to see the options.
</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>opção desconhecida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (para dar um arquivo cujo nome começa com &quot;-&quot;, ponha -- antes dos nomes dos arquivos)</source>
        <translation> (to give a file whose name starts with &quot;-&quot;, put -- before the file names)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a opção --%1 não leva valor</source>
        <translation>the option --%1 takes no value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>falta o nome da pasta depois de --%1</source>
        <translation>missing folder name after --%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>falta o valor depois de --%1</source>
        <translation>missing value after --%1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>falta o nome da pasta depois de --data-dir</source>
        <translation>missing folder name after --data-dir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--language %1: o idioma é pt (Português), en (English) ou es (Español)</source>
        <translation>--language %1: the language is pt (Português), en (English) or es (Español)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>use --analyse ou --report, não os dois</source>
        <translation>use --analyse or --report, not both</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>argumento inesperado %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report precisa de --output com o nome do PDF</source>
        <translation>--report needs --output with the name of the PDF</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--analyse precisa de ao menos um arquivo</source>
        <translation>--analyse needs at least one file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dê as quatro opções --trays, --repetitions, --passes e --tray-width, ou nenhuma</source>
        <translation>give all four options --trays, --repetitions, --passes and --tray-width, or none</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>o limite de CV %1 não é um número</source>
        <translation>the CV limit %1 is not a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>falta o nome da pasta depois de --output</source>
        <translation>missing folder name after --output</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a opção --%1 só vale com --analyse</source>
        <translation>the option --%1 only works with --analyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>argumento inesperado %1; o programa abre um ensaio por vez</source>
        <translation>unexpected argument %1; the program opens one test at a time</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+84"/>
        <source>%1: aviso: %2</source>
        <translation>%1: warning: %2</translation>
    </message>
    <message>
        <location filename="../src/app/navigation.cpp" line="+20"/>
        <source>Por favor, adicione valores primeiro!</source>
        <translation>Please add values first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro!</source>
        <translation>Please generate the results first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere a simulação primeiro!</source>
        <translation>Please generate the simulation first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor adicione valores primeiro</source>
        <translation>Please add values first</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultado primeiro</source>
        <translation>Please generate the results first</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro</source>
        <translation>Please generate the results first</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, realize a simulação primeiro!</source>
        <translation>Please run the simulation first!</translation>
    </message>
    <message>
        <location filename="../src/app/services.cpp" line="+90"/>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/app/test_files.cpp" line="+225"/>
        <location line="+222"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="+351"/>
        <source>computador %1</source>
        <translation>computer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>processo %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <location filename="../src/app/startup.cpp" line="+89"/>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A pasta de dados do Kovantel está num disco somente para leitura:</source>
        <translation>The Kovantel data folder is on a read-only disk:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Você não tem permissão de gravação na pasta de dados do Kovantel:</source>
        <translation>You do not have write permission for the Kovantel data folder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O disco da pasta de dados do Kovantel está cheio:</source>
        <translation>The disk of the Kovantel data folder is full:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pasta de dados do Kovantel não existe e não pôde ser criada:</source>
        <translation>The Kovantel data folder does not exist and could not be created:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O sistema não permite gravar na pasta de dados do Kovantel:</source>
        <translation>The system does not allow writing to the Kovantel data folder:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Por isso os resultados não serão gravados no banco de dados, a lista de ensaios recentes não muda e o ensaio não terá cópia de recuperação: salve-o com Ctrl+S em outro disco ou pasta para não perder o trabalho.</source>
        <translation>So the results will not be written to the database, the list of recent tests will not change and the test will have no recovery copy: save it with Ctrl+S on another disk or folder so as not to lose your work.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Os guias de ajuda não poderão ser abertos.</source>
        <translation> The help guides cannot be opened.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> O relatório não poderá ser gerado.</source>
        <translation> The report cannot be generated.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Assim que houver espaço livre, o programa volta a gravar.</source>
        <translation> As soon as there is free space, the program will write again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A análise, os gráficos, a simulação e as exportações funcionam normalmente.</source>
        <translation>The analysis, charts, simulation and exports work as normal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>The analysis, charts, simulation, report and exports work as normal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outra cópia do Kovantel%1 está aberta com esta pasta de dados e não respondeu:
</source>
        <translation>Another copy of Kovantel%1 is open with this data folder and did not respond:
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por isso os resultados desta janela não serão gravados no banco de dados. O ensaio tem a sua própria cópia de recuperação, e a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>So the results of this window will not be written to the database. The test has its own recovery copy, and the analysis, charts, simulation, report and exports work as normal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O banco de dados de resultados não pôde ser preparado: %1.
%2</source>
        <translation>The results database could not be prepared: %1.
%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Os resultados não serão gravados nele, mas a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>The results will not be written to it, but the analysis, charts, simulation, report and exports work as normal.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pasta: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arquivo: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível criar estes arquivos de dados do Kovantel:</source>
        <translation>These Kovantel data files could not be created:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar. Há uma pasta ou um arquivo com o mesmo nome no lugar de cada um: renomeie-o ou tire-o de lá.</source>
        <translation>What depends on them will not work. There is a folder or file with the same name in the place of each one: rename it or move it away.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar.</source>
        <translation>What depends on them will not work.</translation>
    </message>
    <message>
        <location filename="../src/app/test_files.cpp" line="-320"/>
        <location line="+377"/>
        <source>Salvar as alterações do ensaio antes de abrir outro?</source>
        <translation>Save the changes to the test before opening another?</translation>
    </message>
    <message>
        <location line="-367"/>
        <source>disco somente para leitura</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disco cheio</source>
        <translation>disk full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem permissão de gravação</source>
        <translation>no write permission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a pasta de dados não existe</source>
        <translation>the data folder does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro de gravação</source>
        <translation>write error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cópia de recuperação não pôde ser gravada (%1). Salve o ensaio com Ctrl+S.</source>
        <translation>The recovery copy could not be written (%1). Save the test with Ctrl+S.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A cópia de recuperação do ensaio voltou a ser gravada.</source>
        <translation>The test&apos;s recovery copy is being written again.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation>Kovantel test (*.kovantel)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Não salvar</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <location line="-222"/>
        <location line="+222"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+118"/>
        <source>Salvar ensaio</source>
        <translation>Save test</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+106"/>
        <source>Abrir ensaio</source>
        <translation>Open test</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>O arquivo &quot;%1&quot; não existe mais e foi retirado da lista de ensaios recentes.</source>
        <translation>The file &quot;%1&quot; no longer exists and was removed from the list of recent tests.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O arquivo &quot;%1&quot; não existe.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Ensaio recuperado*</source>
        <translation>Recovered test*</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sem cópia de recuperação</source>
        <translation>No recovery copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — sem cópia de recuperação</source>
        <translation>%1 — no recovery copy</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Salvar as alterações do ensaio antes de sair?</source>
        <translation>Save the changes to the test before quitting?</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>O ensaio não salvo não pode ser recuperado. O arquivo foi guardado em &quot;%1&quot;.

%2</source>
        <translation>The unsaved test cannot be recovered. The file was kept at &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recuperar o ensaio não salvo de %1?</source>
        <translation>Recover the unsaved test from %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recuperar o ensaio não salvo de %1 (%2)?</source>
        <translation>Recover the unsaved test from %1 (%2)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../src/app/workflow.cpp" line="+69"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A importação continua normalmente.</source>
        <translation>The previous results could not be deleted from the database (%1). The import carries on as normal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Salvar as alterações do ensaio antes de começar outro?</source>
        <translation>Save the changes to the test before starting another?</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Cadastrar Dados</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas; o relatório precisa dos resultados.</source>
        <translation>The test &quot;%1&quot; does not have all its masses filled in; the report needs the results.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível criar uma pasta temporária para as imagens do relatório (%1).</source>
        <translation>A temporary folder for the report images could not be created (%1).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Não foi possível ler o modelo do relatório.</source>
        <translation>The report template could not be read.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível gravar o relatório em &quot;%1&quot;.</source>
        <translation>The report could not be written to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kov::artwork</name>
    <message>
        <location filename="../src/core/app/artwork_texts.cpp" line="+14"/>
        <source>versão 4.0</source>
        <translation>version 4.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados Coletados</source>
        <translation>Collected data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planilha DadosColetados.csv</source>
        <translation>Spreadsheet CollectedData.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>com as massas de cada coletor</source>
        <translation>with the mass of every tray</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório Geral</source>
        <translation>General report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cinco páginas com gráficos,</source>
        <translation>Five pages of charts,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larguras, interpretação e ficha</source>
        <translation>widths, interpretation, sheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planilha Resultados.csv</source>
        <translation>Spreadsheet Results.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>com a tabela de CV</source>
        <translation>with the CV table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teste de Campo</source>
        <translation>Field test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cadastro do ensaio e</source>
        <translation>Test registration and</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disposição dos coletores</source>
        <translation>tray layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório de Exportação</source>
        <translation>Report and export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório em PDF e</source>
        <translation>PDF report and</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planilhas CSV</source>
        <translation>CSV spreadsheets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserção de dados</source>
        <translation>Entering data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digitação, importação de</source>
        <translation>Typing, importing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arquivos e interpolação</source>
        <translation>files and interpolation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultado e Gráficos</source>
        <translation>Results and charts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabela de CV, larguras</source>
        <translation>CV table, suggested</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sugeridas e gráficos</source>
        <translation>widths and charts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sobreposição das passadas</source>
        <translation>Overlap of the passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e comparação de testes</source>
        <translation>and comparison of tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspectos teóricos</source>
        <translation>Theoretical background</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuição transversal,</source>
        <translation>Transverse distribution,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sobreposição e CV</source>
        <translation>overlap and CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No campo</source>
        <translation>In the field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 1</source>
        <translation>Repetition 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 2</source>
        <translation>Repetition 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem coletor (rodado)</source>
        <translation>no tray (wheel track)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deslocamento</source>
        <translation>travel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na tela</source>
        <translation>On screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 1</source>
        <translation>Tray 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 2</source>
        <translation>Tray 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 3</source>
        <translation>Tray 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 4</source>
        <translation>Tray 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 5</source>
        <translation>Tray 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 6</source>
        <translation>Tray 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 7</source>
        <translation>Tray 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 8</source>
        <translation>Tray 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 9</source>
        <translation>Tray 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>campo vazio =</source>
        <translation>empty cell =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem coletor</source>
        <translation>no tray</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exemplo: 25 cm</source>
        <translation>example: 25 cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sentido de</source>
        <translation>Direction of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N coletores</source>
        <translation>N trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>= largura de trabalho</source>
        <translation>= total spread width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 1</source>
        <translation>Pass 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 2</source>
        <translation>Pass 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 3</source>
        <translation>Pass 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mesmo alinhamento,</source>
        <translation>Same alignment,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mesmos coletores</source>
        <translation>same trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Massa de cada coletor = soma das passadas</source>
        <translation>Mass of each tray = sum of the passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 3</source>
        <translation>Repetition 3</translation>
    </message>
</context>
<context>
    <name>kov::charts</name>
    <message>
        <location filename="../src/charts/chart_support.cpp" line="+93"/>
        <source>Cor do gráfico</source>
        <translation>Chart colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>A imagem do gráfico para o relatório não pôde ser gravada em &quot;%1&quot; (%2). O gráfico na tela não muda.</source>
        <translation>The chart image for the report could not be written to &quot;%1&quot; (%2). The chart on the screen does not change.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>PNG Files (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erro ao salvar o arquivo: %1</source>
        <translation>Error saving the file: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gráfico salvo em: %1</source>
        <translation>Chart saved to: %1</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Nenhuma largura sugerida.</source>
        <translation>No suggested width.</translation>
    </message>
    <message>
        <location filename="../src/charts/rate_chart.cpp" line="-298"/>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Para ver a dose em kg/ha, informe o &quot;Comprimento do coletor&quot; na &quot;Ficha do ensaio&quot;: com a largura do coletor, ele dá a área de cada coletor.</source>
        <translation>To see the rate in kg/ha, enter the &quot;Tray length&quot; on the &quot;Test record sheet&quot;: with the tray width, it gives the area of each tray.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A dose em kg/ha aparece com os resultados do ensaio e o &quot;Comprimento do coletor&quot; da &quot;Ficha do ensaio&quot;.</source>
        <translation>The rate in kg/ha appears with the test results and the &quot;Tray length&quot; on the &quot;Test record sheet&quot;.</translation>
    </message>
    <message>
        <location filename="../src/charts/test_charts.cpp" line="+116"/>
        <location line="+63"/>
        <source>Distância (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+47"/>
        <source>Massa (g)</source>
        <translation>Mass (g)</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Gráfico de barras do perfil médio de distribuição: dose (kg/ha) por distância (m)</source>
        <translation>Bar chart of the mean distribution profile: rate (kg/ha) by distance (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, sem dados.</source>
        <translation>, no data.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 barra</source>
        <translation>1 bar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 barras</source>
        <translation>%1 bars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 de %3 m a %4 m. Maior dose: %5 kg/ha a %6 m. Menor dose: %7 kg/ha a %8 m.</source>
        <translation>%1, %2 from %3 m to %4 m. Highest rate: %5 kg/ha at %6 m. Lowest rate: %7 kg/ha at %8 m.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dose (kg/ha)</source>
        <translation>Rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Coeficiente de Variação (%)</source>
        <translation>Coefficient of variation (%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sugestões de Largura</source>
        <translation>Width suggestions</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Back-and-forth, left</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Comparados – %1</source>
        <translation>Compared – %1</translation>
    </message>
</context>
<context>
    <name>kov::core::analysis</name>
    <message>
        <location filename="../src/core/analysis/batch.cpp" line="+89"/>
        <source>a pasta %1 não existe</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>%1 na pasta %2</source>
        <translation>%1 in the folder %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 não é uma pasta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error importing file: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 coletores</source>
        <translation>%1 trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 repetições</source>
        <translation>%1 repetitions</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Character encoding error: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>o arquivo tem %1 e %2, mas --trays diz %3 e --repetitions diz %4.</source>
        <translation>the file has %1 and %2, but --trays says %3 and --repetitions says %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo tem %1, mas --trays diz %2.</source>
        <translation>the file has %1, but --trays says %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo tem %1, mas --repetitions diz %2.</source>
        <translation>the file has %1, but --repetitions says %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nenhuma linha do arquivo nomeia um recipiente de 1 a %1.</source>
        <translation>no line of the file names a tray from 1 to %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4.</source>
        <translation>the mass &quot;%1&quot; of repetition %2, tray %3, %4.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>um arquivo de massas precisa de --trays, --repetitions, --passes e --tray-width.</source>
        <translation>a mass file needs --trays, --repetitions, --passes and --tray-width.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores</source>
        <translation>Trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetições</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passadas</source>
        <translation>Passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite de CV (%)</source>
        <translation>CV limit (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito (m)</source>
        <translation>Back-and-forth, right (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo (m)</source>
        <translation>Back-and-forth, left (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo (m)</source>
        <translation>Round-and-round (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior CV (%)</source>
        <translation>Highest CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuidor</source>
        <translation>Spreader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Set rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada A. Direito (kg/ha)</source>
        <translation>Applied rate, back-and-forth right (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada A. Esquerdo (kg/ha)</source>
        <translation>Applied rate, back-and-forth left (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada Contínuo (kg/ha)</source>
        <translation>Applied rate, round-and-round (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esquerda (%)</source>
        <translation>Left (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direita (%)</source>
        <translation>Right (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa (m)</source>
        <translation>Centre of mass (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez A. Direito (%)</source>
        <translation>Robustness, back-and-forth right (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez A. Esquerdo (%)</source>
        <translation>Robustness, back-and-forth left (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez Contínuo (%)</source>
        <translation>Robustness, round-and-round (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições A. Direito (%)</source>
        <translation>Repetition CV, back-and-forth right (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições A. Esquerdo (%)</source>
        <translation>Repetition CV, back-and-forth left (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições Contínuo (%)</source>
        <translation>Repetition CV, round-and-round (%)</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>%1 e %2 são o mesmo arquivo; dê cada arquivo uma vez só. Nada foi analisado.</source>
        <translation>%1 and %2 are the same file; give each file only once. Nothing was analysed.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 e %2 teriam o mesmo arquivo de resultados, %3; renomeie um deles ou analise-os em chamadas separadas. Nada foi analisado.</source>
        <translation>%1 and %2 would have the same results file, %3; rename one of them or analyse them in separate runs. Nothing was analysed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o arquivo de resultados de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>the results file of %1 would be %2, which is one of the files to analyse; use --output with another folder. Nothing was analysed.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a planilha de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>the workbook of %1 would be %2, which is one of the files to analyse; use --output with another folder. Nothing was analysed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a planilha resumo seria %1, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>the summary workbook would be %1, which is one of the files to analyse; use --output with another folder. Nothing was analysed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível criar a pasta de resultados %1: %2.</source>
        <translation>the results folder %1 could not be created: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não é possível gravar na pasta de resultados %1: %2.</source>
        <translation>cannot write to the results folder %1: %2.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>não foi possível criar a pasta %1: %2.</source>
        <translation>the folder %1 could not be created: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar o arquivo de resultados %1: %2.</source>
        <translation>the results file %1 could not be written: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível montar a planilha %1: %2.</source>
        <translation>the workbook %1 could not be built: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar a planilha %1: %2.</source>
        <translation>the workbook %1 could not be written: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>erro inesperado: %1</source>
        <translation>unexpected error: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro inesperado.</source>
        <translation>unexpected error.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: não foi possível escrever a tabela resumo: %2.
</source>
        <translation>%1: the summary table could not be written: %2.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>não foi possível gravar a planilha resumo %1: %2.</source>
        <translation>the summary workbook %1 could not be written: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não foi possível montar a planilha resumo %1: %2.</source>
        <translation>the summary workbook %1 could not be built: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/best_widths.cpp" line="+28"/>
        <source>Largura A. Direito: </source>
        <translation>Alt. right width: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura A. Esquerdo: </source>
        <translation>Alt. left width: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura Contínuo: </source>
        <translation>Round-and-round width: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="-283"/>
        <source>erro desconhecido do banco de dados</source>
        <translation>unknown database error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo está em uso por outro programa</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo ou a sua pasta está somente para leitura</source>
        <translation>the file or its folder is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo não pôde ser aberto</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo está danificado ou não é um banco de dados do Kovantel</source>
        <translation>the file is damaged or is not a Kovantel database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>houve um erro de leitura ou gravação no disco</source>
        <translation>there was a read or write error on the disk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não há permissão para usar o arquivo</source>
        <translation>there is no permission to use the file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo não tem a tabela de resultados</source>
        <translation>the file does not have the results table</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>o banco de dados recusou a operação (código %1)</source>
        <translation>the database refused the operation (code %1)</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/profile_balance.cpp" line="+47"/>
        <source>Esquerda %1 % · Direita %2 %</source>
        <translation>Left %1 % · Right %2 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Centro de massa: no centro</source>
        <translation>Centre of mass: at the centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa: %1 m %2</source>
        <translation>Centre of mass: %1 m %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>à direita</source>
        <translation>to the right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>à esquerda</source>
        <translation>to the left</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/width_figures.cpp" line="+67"/>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>de %1 a %2 m</source>
        <translation>from %1 to %2 m</translation>
    </message>
</context>
<context>
    <name>kov::core::app</name>
    <message>
        <location filename="../src/core/app/file_access.cpp" line="+25"/>
        <source>o arquivo ou a pasta não existe</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a cota de disco do usuário acabou</source>
        <translation>the user&apos;s disk quota has run out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o sistema de arquivos é somente para leitura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>é uma pasta, não um arquivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>já existe um arquivo com esse nome</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o caminho tem ligações simbólicas demais</source>
        <translation>the path has too many symbolic links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>há arquivos abertos demais</source>
        <translation>there are too many open files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o arquivo ficaria grande demais</source>
        <translation>the file would become too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <location filename="../src/core/app/image_file.cpp" line="+32"/>
        <source>A imagem de %1 × %2 pixels é grande demais para ser gravada.</source>
        <translation>The image of %1 × %2 pixels is too large to be saved.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A imagem está vazia ou não coube na memória e não foi gravada.</source>
        <translation>The image is empty or did not fit in memory and was not saved.</translation>
    </message>
    <message>
        <location filename="../src/core/app/numbers.cpp" line="+289"/>
        <source>é grande demais: o programa aceita valores de %1 a %2</source>
        <translation>is too large: the program accepts values from %1 to %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>não é um número</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="-388"/>
        <source>Montar Teste de Campo</source>
        <translation>Set up field test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados do relatório</source>
        <translation>Report details</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Limitar Coeficiente de Variação (CV)</source>
        <translation>Limit coefficient of variation (CV)</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Ficha do ensaio</source>
        <translation>Test record sheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Entrada de Dados</source>
        <translation>Data entry</translation>
    </message>
</context>
<context>
    <name>kov::core::charts</name>
    <message>
        <location filename="../src/core/charts/chart_description.cpp" line="+22"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Back-and-forth, left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>em %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/core/charts/comparison.cpp" line="+87"/>
        <location line="+1"/>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melhores larguras: %1.</source>
        <translation>Best widths: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m)</source>
        <translation>Bar chart of the mean distribution profile: mass (g) by distance (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>, sem dados.</source>
        <translation>, no data.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>1 barra</source>
        <translation>1 bar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 barras</source>
        <translation>%1 bars</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Maior massa: %1 a %2.</source>
        <translation>Highest mass: %1 at %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menor massa: %1 a %2.</source>
        <translation>Lowest mass: %1 at %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m)</source>
        <translation>Line chart of the coefficient of variation (%) by swath width (m)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.</source>
        <translation>: one line for each driving pattern: Back-and-forth, right; Back-and-forth, left; and Round-and-round.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugestões de largura marcadas: %1.</source>
        <translation>Width suggestions marked: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma sugestão de largura marcada.</source>
        <translation>No width suggestions marked.</translation>
    </message>
    <message>
        <location filename="../src/core/charts/comparison.cpp" line="-48"/>
        <source>%1 a %2 m</source>
        <translation>%1 to %2 m</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas e não pode ser comparado. Abra-o, complete as massas e salve-o antes.</source>
        <translation>The test &quot;%1&quot; does not have all its masses filled in and cannot be compared. Open it, complete the masses and save it first.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Já há %1 ensaios na comparação. Remova um deles para comparar outro.</source>
        <translation>There are already %1 tests in the comparison. Remove one of them to compare another.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O ensaio &quot;%1&quot; já está na comparação.</source>
        <translation>The test &quot;%1&quot; is already in the comparison.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O ensaio &quot;%1&quot; não pode ser comparado: suas larguras (%2) não se sobrepõem às do ensaio atual (%3).</source>
        <translation>The test &quot;%1&quot; cannot be compared: its widths (%2) do not overlap those of the current test (%3).</translation>
    </message>
</context>
<context>
    <name>kov::core::export</name>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+22"/>
        <source>DadosColetados.csv</source>
        <translation>CollectedData.csv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resultados.csv</source>
        <translation>Results.csv</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Repeti</source>
        <extracomment>The start of a repetition&apos;s column title: &quot;Repeti1&quot;, &quot;Repeti2&quot;...</extracomment>
        <translation>Rep</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;. Verifique se a pasta existe e permite gravação e se o arquivo não está aberto em outro programa.
(%2)</source>
        <translation>The file &quot;%1&quot; could not be written. Check that the folder exists and can be written to, and that the file is not open in another program.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+40"/>
        <source>Ensaio</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Massas</source>
        <translation>Masses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larguras</source>
        <translation>Widths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doses</source>
        <translation>Rates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="-32"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Coletores</source>
        <translation>Trays</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Repetições</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passadas</source>
        <translation>Passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distribuidor</source>
        <translation>Spreader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto nitrogenado</source>
        <translation>Nitrogen-based product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Set rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura pretendida (m)</source>
        <translation>Target swath width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprimento do coletor (cm)</source>
        <translation>Tray length (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation>Settings (discs, gate, PTO)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation>Test date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsável</source>
        <translation>Tested by</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>a biblioteca libxlsxwriter não está instalada</source>
        <translation>the libxlsxwriter library is not installed</translation>
    </message>
    <message>
        <location filename="../src/core/export/report_filling.cpp" line="+28"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Neste ensaio, o equilíbrio do perfil entre a esquerda e a direita não pôde ser medido.</source>
        <translation>In this test, the profile balance between the left and the right could not be measured.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>coincide com o centro</source>
        <translation>coincides with the centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>está a %1 m %2</source>
        <translation>is %1 m %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>à direita</source>
        <translation>to the right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>à esquerda</source>
        <translation>to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste ensaio, %1 % da massa coletada ficou à esquerda do centro e %2 % à direita; o centro de massa %3.</source>
        <translation>In this test, %1 % of the collected mass fell to the left of the centre and %2 % to the right; the centre of mass %3.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>* robustez acima do limite de CV, embora o CV da largura esteja dentro dele.</source>
        <translation>* robustness above the CV limit, although the width&apos;s CV is within it.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+47"/>
        <location filename="../src/core/export/workbook.cpp" line="-152"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+47"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não calculada: falta o comprimento do coletor.</source>
        <translation>Not calculated: the tray length is missing.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nenhuma largura sugerida dentro do limite de CV.</source>
        <translation>No suggested width within the CV limit.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Larguras simuladas: Alternado Direito %1 m, Alternado Esquerdo %2 m, Contínuo %3 m</source>
        <translation>Simulated widths: Back-and-forth, right %1 m; Back-and-forth, left %2 m; Round-and-round %3 m</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>A partir da interpretação dos gráficos e resultados, pode-se determinar a “largura efetiva de
trabalho”, ou seja, a largura de operação que representa a maior eficiência do implemento
dentro de um nível de desuniformidade da distribuição transversal aceitável.

Sendo assim, com o intuito de orientar os usuários, adota-se um cenário em que foi
realizado um teste de campo para avaliar a distribuição do insumo, cujo valor do CV% aceito
for 20%, nenhuma largura avaliada neste teste atinge esse CV.</source>
        <translation>From the interpretation of the charts and results, the “effective swath width” can be
determined, that is, the operating width at which the machine is most efficient within
an acceptable level of unevenness in the transverse distribution.

So, as a guide for users, consider a scenario in which a field test was carried
out to assess the distribution of the product; if the accepted CV% is 20%,
no width assessed in this test reaches that CV.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No entanto, para usuários que buscam padrões mais elevados de qualidade em relação a
distribuição transversal, estabelecendo um CV de 15%, nenhuma largura avaliada
atinge esse CV. Alternativamente, caso o CV</source>
        <translation>However, for users who seek higher quality standards for the transverse
distribution and set a CV of 15%, no width assessed
reaches that CV. Alternatively, if the</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>desejado seja ainda mais rigoroso, fixado em 10%, nenhuma largura avaliada atinge esse CV.</source>
        <translation>desired CV is even stricter, set at 10%, no width assessed reaches that CV.</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+15"/>
        <location filename="../src/core/export/workbook.cpp" line="+4"/>
        <source>Coletor</source>
        <translation>Tray</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Posição (m)</source>
        <translation>Position (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation>Repetition %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+0"/>
        <location filename="../src/core/export/workbook.cpp" line="+3"/>
        <source>Largura de Aplicação</source>
        <translation>Swath width</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Alt. Direito</source>
        <translation>Alt. right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Esquerdo</source>
        <translation>Alt. left</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+2"/>
        <location filename="../src/core/export/report_filling.cpp" line="-298"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <location line="+4"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/export/workbook.cpp" line="-3"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+2"/>
        <source>Percurso</source>
        <translation>Driving pattern</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="-1"/>
        <location filename="../src/core/export/report_filling.cpp" line="-4"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/export/report_filling.cpp" line="+1"/>
        <location filename="../src/core/export/workbook.cpp" line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation>Back-and-forth, left</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>%1ª largura (m)</source>
        <translation>Rank %1 width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV na %1ª (%)</source>
        <translation>Rank %1 CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite de CV (%)</source>
        <translation>CV limit (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem limite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Massa média (g)</source>
        <translation>Mean mass (g)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1 (g)</source>
        <translation>Repetition %1 (g)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Aplicação (m)</source>
        <translation>Swath width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito (kg/ha)</source>
        <translation>Alt. right (kg/ha)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo (kg/ha)</source>
        <translation>Alt. left (kg/ha)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (kg/ha)</source>
        <translation>Round-and-round (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem</source>
        <translation>Rank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura (m)</source>
        <translation>Width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Applied rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio da dose regulada (%)</source>
        <translation>Deviation from set rate (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entre 90 e 110 %</source>
        <translation>Within 90 to 110 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programa</source>
        <translation>Program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: a planilha não pôde ser montada na pasta temporária &quot;%2&quot;. Verifique se há espaço livre no disco.
(%3)</source>
        <translation>The file &quot;%1&quot; could not be written: the workbook could not be built in the temporary folder &quot;%2&quot;. Check that there is free space on the disk.
(%3)</translation>
    </message>
</context>
<context>
    <name>kov::core::planner</name>
    <message>
        <location filename="../src/core/planner/layout_plan.cpp" line="+78"/>
        <source>Por favor, adicione a largura total da deposição esperada (m)</source>
        <translation>Please enter the expected total spread width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na largura total da deposição</source>
        <translation>Please enter a whole number for the total spread width</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione o valor da largura do Coletor (m)</source>
        <translation>Please enter the tray width (m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione a quantidade de coletores na faixa do rodado</source>
        <translation>Please enter the number of trays in the wheel track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores na faixa do rodado</source>
        <translation>Please enter a whole number for the trays in the wheel track</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores sob a máquina</source>
        <translation>Please enter the number of trays under the machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores sob a máquina</source>
        <translation>Please enter a whole number for the trays under the machine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores inexistentes</source>
        <translation>Please enter the number of virtual trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores inexistentes</source>
        <translation>Please enter a whole number for the virtual trays</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Por favor, adicione uma largura total da deposição maior que zero</source>
        <translation>Please enter a total spread width greater than zero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor maior que zero (m)</source>
        <translation>Please enter a tray width greater than zero (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Por favor, adicione uma quantidade de coletores inexistentes igual ou maior que zero</source>
        <translation>Please enter a number of virtual trays of zero or more</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A disposição teria %1 coletores, acima do limite de %2. Aumente a largura do coletor ou diminua a largura total.</source>
        <translation>The layout would have %1 trays, above the limit of %2. Increase the tray width or reduce the total width.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero</source>
        <translation>Please enter a number of trays in the wheel track of zero or more</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma quantidade de coletores sob a máquina igual ou maior que zero</source>
        <translation>Please enter a number of trays under the machine of zero or more</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)</source>
        <translation>Please enter a tray width less than or equal to the total spread width (m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione no máximo %1 coletores sob a máquina</source>
        <translation>Please enter at most %1 trays under the machine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, adicione no máximo %1 coletores na faixa do rodado</source>
        <translation>Please enter at most %1 trays in the wheel track</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Média de Coletores Por Metro: %1</source>
        <translation>Mean trays per metre: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores: %1</source>
        <translation>Total trays: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores Usados: %1</source>
        <translation>Total trays used: %1</translation>
    </message>
</context>
<context>
    <name>kov::core::setup</name>
    <message>
        <location filename="../src/core/setup/interpolation.cpp" line="+77"/>
        <source>O campo da repetição %1 no recipiente %2 não está preenchido.</source>
        <translation>The field for repetition %1 in tray %2 is not filled in.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O campo da repetição %1 no recipiente %2 não contém um número válido.</source>
        <translation>The field for repetition %1 in tray %2 does not contain a valid number.</translation>
    </message>
    <message>
        <location filename="../src/core/setup/mass_file.cpp" line="+25"/>
        <source>o arquivo %1 tem mais de 50 MB e não é um arquivo de massas.</source>
        <translation>the file %1 is larger than 50 MB and is not a mass file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>não foi possível abrir o arquivo %1: %2.</source>
        <translation>the file %1 could not be opened: %2.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>a linha %1 do arquivo contém o caractere nulo, que não ocorre em texto.</source>
        <translation>line %1 of the file contains the null character, which does not occur in text.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a linha %1 do arquivo contém bytes nulos, que não ocorrem em texto %2; se o arquivo está em UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.</source>
        <translation>line %1 of the file contains null bytes, which do not occur in %2 text; if the file is in UTF-16, save it with a byte order mark (BOM) or in UTF-8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a linha %1 do arquivo contém bytes que não formam texto %2 válido.</source>
        <translation>line %1 of the file contains bytes that do not form valid %2 text.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a linha %1 está em branco.</source>
        <translation>line %1 is blank.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; não é um número de recipiente válido (linha %2).</source>
        <translation>&apos;%1&apos; is not a valid tray number (line %2).</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/setup/recent_tests.cpp" line="+80"/>
        <source>%n coletores × %1 %2</source>
        <translation>
            <numerusform>%n tray × %1 %2</numerusform>
            <numerusform>%n trays × %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/core/setup/test_file.cpp" line="+79"/>
        <source>repetição</source>
        <translation>repetition</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/setup/test_file.cpp" line="+0"/>
        <source>repetições</source>
        <translation>repetitions</translation>
    </message>
    <message>
        <location filename="../src/core/setup/record_sheet.cpp" line="+19"/>
        <source>a dose regulada em kg/ha</source>
        <translation>the set rate in kg/ha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a largura pretendida em metros</source>
        <translation>the target swath width in metres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade em km/h</source>
        <translation>the speed in km/h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o comprimento do coletor em cm</source>
        <translation>the tray length in cm</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Por favor, coloque %1 como um número maior que 0</source>
        <translation>Please enter %1 as a number greater than 0</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Por favor, coloque a data do ensaio como %1</source>
        <translation>Please enter the test date as %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a dose regulada</source>
        <translation>the set rate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a largura pretendida</source>
        <translation>the target swath width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade</source>
        <translation>the speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o comprimento do coletor</source>
        <translation>the tray length</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; da ficha do ensaio não é um número maior que 0</source>
        <translation>%1 &quot;%2&quot; on the test record sheet is not a number greater than 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a data do ensaio &quot;%1&quot; da ficha do ensaio não é uma data</source>
        <translation>the test date &quot;%1&quot; on the test record sheet is not a date</translation>
    </message>
    <message>
        <location filename="../src/core/setup/setup_validation.cpp" line="+34"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número válido.</source>
        <translation>The text &apos;%1&apos; in the field &quot;%2&quot; is not a valid number.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número inteiro válido.</source>
        <translation>The text &apos;%1&apos; in the field &quot;%2&quot; is not a valid whole number.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado.</source>
        <translation>The program accepts at most 1000 trays. Check the number of trays entered.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Por favor, coloque um número de coletores entre 1 e 200</source>
        <translation>Please enter a number of trays between 1 and 200</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Coletores</source>
        <translation>Number of trays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de coletores</source>
        <translation>Please enter a whole number of trays</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Projeto otimazado para 200 recipientes, mas pode continuar</source>
        <translation>Project optimised for 200 trays, but you can continue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, coloque um número de repetições entre 1 e 5</source>
        <translation>Please enter a number of repetitions between 1 and 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation>Number of repetitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de repetições</source>
        <translation>Please enter a whole number of repetitions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Por favor, coloque um número de passadas maior do que 1</source>
        <translation>Please enter a number of passes of at least 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation>Number of passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de passadas</source>
        <translation>Please enter a whole number of passes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, coloque a largura do coletor maior do que 1</source>
        <translation>Please enter a tray width of at least 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, coloque a largura do coletor maior que 1</source>
        <translation>Please enter a tray width of at least 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Tray width (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de largura</source>
        <translation>Please enter a whole number for the width</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <location filename="../src/core/setup/test_file.cpp" line="-15"/>
        <source>o número de coletores &quot;%1&quot; não é um número inteiro de 1 a %2</source>
        <translation>the number of trays &quot;%1&quot; is not a whole number from 1 to %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o número de repetições &quot;%1&quot; não é um número inteiro de 1 a 5</source>
        <translation>the number of repetitions &quot;%1&quot; is not a whole number from 1 to 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o número de passadas &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation>the number of passes &quot;%1&quot; is not a whole number of 1 or more</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a largura de coletor &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation>the tray width &quot;%1&quot; is not a whole number of 1 or more</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a grade de massas tem %1, mas o número de repetições é %2</source>
        <translation>the mass grid has %1, but the number of repetitions is %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a repetição %1 da grade de massas tem %2, mas o número de coletores é %3</source>
        <translation>repetition %1 of the mass grid has %2, but the number of trays is %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coletor</source>
        <translation>tray</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coletores</source>
        <translation>trays</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4</source>
        <translation>the mass &quot;%1&quot; of repetition %2, tray %3, %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o limite de CV &quot;%1&quot; não é um número</source>
        <translation>the CV limit &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Back-and-forth, left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a largura simulada &quot;%1&quot; do padrão %2 %3</source>
        <translation>the simulated width &quot;%1&quot; for %2 %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>O arquivo</source>
        <translation>The file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O arquivo &quot;%1&quot;</source>
        <translation>The file &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> não é um ensaio do Kovantel.</source>
        <translation> is not a Kovantel test.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> está danificado: o campo &quot;%1&quot; falta ou não é do tipo esperado.</source>
        <translation> is damaged: the field &quot;%1&quot; is missing or not of the expected type.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> está incompleto ou danificado e não pode ser aberto.</source>
        <translation> is incomplete or damaged and cannot be opened.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> foi criado por uma versão mais nova do programa e não pode ser aberto por esta versão. Atualize o Kovantel para abri-lo.</source>
        <translation> was created by a newer version of the program and cannot be opened by this version. Update Kovantel to open it.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> não pode ser aberto: %1.</source>
        <translation> cannot be opened: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> tem mais de 50 MB e não é um ensaio do Kovantel.</source>
        <translation> is larger than 50 MB and is not a Kovantel test.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>O ensaio não pode ser gravado: %1.</source>
        <translation>The test cannot be saved: %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Não foi possível ler o arquivo &quot;%1&quot;.
(%2)</source>
        <translation>The file &quot;%1&quot; could not be read.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/core/setup/tray_summary.cpp" line="+18"/>
        <source>O valor digitado não é um número válido</source>
        <translation>The value typed is not a valid number</translation>
    </message>
</context>
<context>
    <name>kov::core::simulation</name>
    <message>
        <location filename="../src/core/simulation/engine.cpp" line="+198"/>
        <source>Média do perfil no solo, bordas incluídas: %1</source>
        <translation>Mean of the ground profile, edges included: %1</translation>
    </message>
    <message>
        <location filename="../src/core/simulation/layer_file.cpp" line="+42"/>
        <source>&apos;%1&apos; %2 (linha %3).</source>
        <translation>&apos;%1&apos; %2 (line %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; não é um número válido (linha %2).</source>
        <translation>&apos;%1&apos; is not a valid number (line %2).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O número de passadas da sobreposição deve ser um número maior que zero.</source>
        <translation>The overlay&apos;s number of passes must be a number greater than zero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O número de passadas da sobreposição deve ser um número inteiro.</source>
        <translation>The overlay&apos;s number of passes must be a whole number.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Character encoding error: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error importing file: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O ensaio &quot;%1&quot; tem coletores de %2 cm e o ensaio atual de %3 cm: a sobreposição é desenhada coletor a coletor e precisa de coletores da mesma largura.</source>
        <translation>The test &quot;%1&quot; has %2 cm trays and the current test %3 cm trays: the overlay is drawn tray by tray and needs trays of the same width.</translation>
    </message>
    <message>
        <location filename="../src/core/simulation/simulation_inputs.cpp" line="+24"/>
        <source>As larguras de simulação devem ser números em metros.</source>
        <translation>The simulation widths must be numbers in metres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As larguras de simulação não podem ser negativas.</source>
        <translation>The simulation widths cannot be negative.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Para simular, a largura de coletor na tela de cadastro deve ser um número inteiro de 1 cm ou mais.</source>
        <translation>To simulate, the tray width on the Add data screen must be a whole number of 1 cm or more.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As larguras de simulação devem ser de no máximo %1 m, dez vezes a largura coberta pelos coletores do teste.</source>
        <translation>The simulation widths must be at most %1 m, ten times the width covered by the test&apos;s trays.</translation>
    </message>
</context>
<context>
    <name>kov::help</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="-313"/>
        <source>Adicione um valor no campo número de coletores para prosseguir.</source>
        <translation>Enter a value in the number of trays field to continue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de repetições para prosseguir.</source>
        <translation>Enter a value in the number of repetitions field to continue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de passadas para prosseguir.</source>
        <translation>Enter a value in the number of passes field to continue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo largura do coletor para prosseguir.</source>
        <translation>Enter a value in the tray width field to continue.</translation>
    </message>
</context>
<context>
    <name>kov::report</name>
    <message>
        <location filename="../src/core/export/report_texts.cpp" line="+12"/>
        <source>Relatório Geral</source>
        <translation>General report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados do Experimento</source>
        <translation>Experiment details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informações de Usuário</source>
        <translation>User information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Coletores:</source>
        <translation>Number of trays:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Repetições:</source>
        <translation>Number of repetitions:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas:</source>
        <translation>Number of passes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor Central: </source>
        <translation>Centre tray: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamanho do Coletor:</source>
        <translation>Tray size:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não informado</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma observação.</source>
        <translation>No notes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico de Coeficiente de Variação</source>
        <translation>Coefficient of variation chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagrama de Perfil</source>
        <translation>Profile diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugestões de Larguras de Aplicação</source>
        <translation>Suggested swath widths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito (m)</source>
        <translation>Back-and-forth, right (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo (m)</source>
        <translation>Back-and-forth, left (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo (m)</source>
        <translation>Round-and-round (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulção de Aplicação</source>
        <translation>Application simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretação</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretação dos Resultados</source>
        <translation>Interpretation of the results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A análise dos resultados é apenas uma orientação auxiliar para quem utiliza o software Kovantel 4.0, não devendo ser a única responsável pela formação da opinião final sobre a máquina utilizada.</source>
        <translation>The analysis of the results is only a supporting guide for users of the Kovantel 4.0 software and should not be the sole basis for the final opinion on the machine used.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Determinação do Percurso</source>
        <translation>Determining the driving pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para determinação do sistema de percurso, deve-se efetuar uma análise do perfil de distribuição da máquina a ser utilizada. Quando observado um desequilíbrio no padrão de aplicação da máquina, sendo evidente a menor deposição de produto em um dos lados é indicado o circuito contínuo. Em contrapartida, quando indentificar um perfil de aplicação equilibrado, é possível utilizar o circuito alternado (vai e vem). É válido destacar que tal cenário é apenas uma indicação, sendo necessário estabelecer uma análise conjunta do coeficiente de variação e características operacionais, uma vez que o circuito contínuo pode dificultar o trabalho.</source>
        <translation>To determine the driving pattern, analyse the distribution profile of the machine to be used. When the machine&apos;s application pattern is unbalanced, with clearly less product deposited on one side, the round-and-round pattern is recommended. On the other hand, when the application profile is balanced, the alternating (back-and-forth) pattern can be used. Note that this is only a guideline: the coefficient of variation and the operating conditions must be analysed together, since the round-and-round pattern can make the work harder.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Largura Efetiva de Trabalho</source>
        <translation>Effective swath width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A partir da interpretação dos gráficos e resultados, pode-se determinar a “largura efetiva de
trabalho”, ou seja, a largura de operação que representa a maior eficiência do implemento
dentro de um nível de desuniformidade da distribuição transversal aceitável.

Sendo assim, com o intuito de orientar os usuários, adota-se um cenário em que foi
realizado um teste de campo para avaliar a distribuição do insumo, cujo valor do CV% aceito
for 20%, a “largura efetiva de trabalho” será de</source>
        <translation>From the interpretation of the charts and results, the “effective swath width” can be
determined, that is, the operating width at which the machine is most efficient within
an acceptable level of unevenness in the transverse distribution.

So, as a guide for users, consider a scenario in which a field test was carried
out to assess the distribution of the product; if the accepted CV% is 20%,
the “effective swath width” will be from</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dado 1</source>
        <translation>Value 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 2</source>
        <translation>Value 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m, dependendo do tipo</source>
        <translation>m, depending on the</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de percurso a ser adotado. </source>
        <translation>driving pattern adopted. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entanto, para usuários que buscam padrões mais elevados de qualidade em relação a
distribuição transversal, estabelecendo um CV de 15%, a largura efetiva de trabalho será
ajustada para o intervalo de</source>
        <translation>However, for users who seek higher quality standards for the transverse
distribution and set a CV of 15%, the effective swath width will be adjusted
to the range from</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dado 3</source>
        <translation>Value 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 4</source>
        <translation>Value 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metros. Alternativamente, caso o CV </source>
        <translation>metres. Alternatively, if the </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>desejado seja ainda mais rigoroso, fixado em 10%, a largura efetiva de trabalho será de</source>
        <translation>desired CV is even stricter, set at 10%, the effective swath width will be from</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 5</source>
        <translation>Value 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 6</source>
        <translation>Value 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metros.</source>
        <translation>metres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por fim, caso o usuário deseje realizar as interpretação utilizando coeficientes de variação diferentes ou avaliar outras larguras de trabalho, na aba Gráfico CV existe a possibilidade de efetuar a simulação da largura efetiva de trabalho com qualquer valor de CV ou até mesmo, estabelecer a largura de operação por intermédio na análise visual do gráfico, descartando as sugestões oferecidas pelo software. </source>
        <translation>Finally, if the user wants to interpret the results with other coefficients of variation or assess other swath widths, the CV chart tab can simulate the effective swath width for any CV value; the operating width can even be set from a visual analysis of the chart, setting aside the software&apos;s suggestions. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Larguras</source>
        <translation>Widths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A. Direito</source>
        <translation>Alt. right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A. Esquerdo</source>
        <translation>Alt. left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Round-and-round</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 20 %</source>
        <translation>CV up to 20 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 15 %</source>
        <translation>CV up to 15 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 10 %</source>
        <translation>CV up to 10 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ficha do Ensaio</source>
        <translation>Test record sheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuidor:</source>
        <translation>Spreader:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto nitrogenado:</source>
        <translation>Nitrogen-based product:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha):</source>
        <translation>Set rate (kg/ha):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura pretendida (m):</source>
        <translation>Target swath width (m):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h):</source>
        <translation>Speed (km/h):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulagem (discos, comporta, TDP):</source>
        <translation>Settings (discs, gate, PTO):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio:</source>
        <translation>Test date:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsável:</source>
        <translation>Tested by:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprimento do coletor (cm):</source>
        <translation>Tray length (cm):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Área do coletor:</source>
        <translation>Tray area:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equilíbrio do perfil:</source>
        <translation>Profile balance:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doses nas Larguras Sugeridas</source>
        <translation>Rates at the suggested widths</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Padrão</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura (m)</source>
        <translation>Width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Applied rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio (%)</source>
        <translation>Deviation (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez (%)</source>
        <translation>Robust. (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições (%)</source>
        <translation>Repetition CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito</source>
        <translation>Back-and-forth, right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada: média sobreposta das massas coletadas na largura, por área do coletor (g/m² × 10 = kg/ha). Desvio: diferença entre a dose aplicada e a dose regulada. 90–110 %: a dose aplicada fica entre 90 % e 110 % da dose regulada. Robustez: média dos CVs da tabela nas larguras até 10 % mais estreitas ou mais largas que a sugerida; quando fica bem acima do CV da largura, o CV muda muito com pequenas variações da largura. CV das repetições: o menor e o maior CV das repetições analisadas uma a uma.</source>
        <translation>Applied rate: overlapped mean of the masses collected at the width, per tray area (g/m² × 10 = kg/ha). Deviation: difference between the applied rate and the set rate. 90–110 %: the applied rate is between 90 % and 110 % of the set rate. Robustness: mean of the table&apos;s CVs at widths up to 10 % narrower or wider than the suggested one; when it is well above the width&apos;s CV, the CV changes a lot with small changes in width. Repetition CV: the lowest and highest CV of the repetitions analysed one by one.</translation>
    </message>
</context>
<context>
    <name>kov::setup</name>
    <message>
        <location filename="../src/setup/grid_widgets.cpp" line="+102"/>
        <source>Recipiente %1</source>
        <translation>Tray %1</translation>
    </message>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="-101"/>
        <source>Distribuidor</source>
        <translation>Spreader</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Set rate (kg/ha)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura pretendida (m)</source>
        <translation>Target swath width (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comprimento do coletor (cm)</source>
        <translation>Tray length (cm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation>Settings (discs, gate, PTO)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation>Test date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Responsável</source>
        <translation>Tested by</translation>
    </message>
    <message>
        <location line="+150"/>
        <location line="+1"/>
        <source>Ficha do ensaio</source>
        <translation>Test record sheet</translation>
    </message>
</context>
<context>
    <name>kov::simulation</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="-30"/>
        <source>Não foi possível salvar a imagem da simulação em &quot;%1&quot;.</source>
        <translation>The simulation image could not be saved to &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
