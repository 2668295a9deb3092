<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>kov::ComparedTests</name>
    <message>
        <location filename="../src/charts/comparison_bar.cpp" line="+54"/>
        <source>Comparar ensaios</source>
        <translation>Comparar ensayos</translation>
    </message>
</context>
<context>
    <name>kov::ComparisonBar</name>
    <message>
        <location line="+39"/>
        <source>Comparar ensaios</source>
        <translation>Comparar ensayos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar até três ensaios salvos ao gráfico</source>
        <translation>Agregar hasta tres ensayos guardados al gráfico</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Ensaio comparado %1: %2</source>
        <translation>Ensayo comparado %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensaio comparado %1: %2. %3</source>
        <translation>Ensayo comparado %1: %2. %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remover da comparação</source>
        <translation>Quitar de la comparación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remover %1 da comparação</source>
        <translation>Quitar %1 de la comparación</translation>
    </message>
</context>
<context>
    <name>kov::CvTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="+263"/>
        <source>Coeficiente de Variação</source>
        <translation>Coeficiente de variación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No gráfico de CV é possível identificar as maiores larguras de aplicação com menor variação na distribuição.</source>
        <translation>En el gráfico de CV puede identificar los mayores anchos de labor con menor variación en la distribución.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <location line="+162"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Limitador de CV</source>
        <translation>Limitador de CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software permite que você defina o CV desejado para a aplicação, apresentando sugestões de largura para esse CV.</source>
        <translation>El software le permite definir el CV deseado para la aplicación y le presenta sugerencias de ancho para ese CV.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será realizado.</source>
        <translation>Ahora es su turno: elija un límite para el CV y active el tipo de recorrido que se realizará.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observe</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar e alterar cor</source>
        <translation>Guardar y cambiar color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation>Con estos botones puede elegir el color negro o blanco para su gráfico, y también guardar el gráfico como imagen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras mostradas serão sugeridas na simulação.</source>
        <translation>Recuerde desactivar la configuración de límite de CV; de lo contrario, los anchos mostrados se sugerirán en la simulación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simulação</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra o menu lateral e ative a janela de simulação.</source>
        <translation>Abra el menú lateral y active la ventana de simulación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+74"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
</context>
<context>
    <name>kov::ExportTutorial</name>
    <message>
        <location filename="../src/help/tutorial_export.cpp" line="+59"/>
        <source>Página de exportação</source>
        <translation>Página de exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente.</source>
        <translation>Aquí puede guardar sus datos procesados para compartirlos y analizarlos más adelante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+130"/>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações do seu projeto.</source>
        <translation>Puede guardar su archivo como informe PDF para registrar las características y observaciones de su proyecto.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Exportar dados</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa importá-los posteriormente.</source>
        <translation>Aquí se genera un archivo CSV con los datos ingresados y ya interpolados, para que pueda importarlos más adelante.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exportar resultados</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio material de análise.</source>
        <translation>Con este botón puede obtener un CSV con los valores de los resultados, si quiere armar su propio material de análisis.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ferramenta adicional</source>
        <translation>Herramienta adicional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de cadastro de dados.</source>
        <translation>El software cuenta con una herramienta adicional. Para conocerla, vaya a la página de carga de datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concluir</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Conhecer</source>
        <translation>Conocer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusão</source>
        <translation>Conclusión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation>Felicitaciones, completó el tutorial del software y aprendió sus funciones principales. Si tiene más dudas, use las guías de la página de ayuda o envíe un correo electrónico a</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Simular teste de campo</source>
        <translation>Simular ensayo de campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto superior direito, clique no botão &quot;simular agora&quot; para conhecer a ferramenta de simulação do teste de campo.</source>
        <translation>En la esquina superior derecha, haga clic en el botón &quot;Simular ahora&quot; para conocer la herramienta de simulación del ensayo de campo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
</context>
<context>
    <name>kov::GridTutorial</name>
    <message>
        <location filename="../src/help/tutorial_grid.cpp" line="+34"/>
        <source>Página de inserção de dados</source>
        <translation>Página de ingreso de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os campos em que existiam coletores.</source>
        <translation>Aquí debe ingresar los valores de masa recolectados. Tenga cuidado de completar solo los campos donde había bandejas colectoras.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exemplo</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observe como a inserção é feita respeitando o dimensionamento feito em campo.</source>
        <translation>Observe cómo se ingresan los datos respetando la disposición armada en el campo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sua vez</source>
        <translation>Su turno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adicione os valores ou confira os valores importados.</source>
        <translation>Agregue los valores o revise los valores importados.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, gráficos e simulações.</source>
        <translation>Esta función obtiene los valores de los campos vacíos y además habilita los resultados, gráficos y simulaciones.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <source>Click aqui</source>
        <translation>Clic aquí</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Continue</source>
        <translation>Continúe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abra a página resultados para prosseguir com a tutoria.</source>
        <translation>Abra la página de resultados para seguir con el tutorial.</translation>
    </message>
</context>
<context>
    <name>kov::HomeTutorial</name>
    <message>
        <location filename="../src/help/tutorial_home.cpp" line="+83"/>
        <source>Bem-vindo à tutoria do software Kovantel 4.0</source>
        <translation>Bienvenido al tutorial del software Kovantel 4.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Para iniciar, siga as instruções e complete as atividades sugeridas</source>
        <translation>Siga las instrucciones y complete las actividades sugeridas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>É possivel finalizar o treinamento a qualquer momento, basta clicar no botão de &quot;sair&quot; localizado no canto inferior direito</source>
        <translation>Puede terminar la capacitación en cualquier momento: haga clic en el botón &quot;Salir&quot;, ubicado en la esquina inferior derecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Iniciar</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Abertura do menu lateral</source>
        <translation>Apertura del menú lateral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você pode ter acesso às funcionalidades do sistema, seguindo uma sequência de processos.</source>
        <translation>Aquí puede acceder a las funciones del sistema, siguiendo una secuencia de procesos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+59"/>
        <location line="+127"/>
        <source>Click aqui</source>
        <translation>Clic aquí</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Fechamento do menu lateral</source>
        <translation>Cierre del menú lateral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a abertura do menu é possível fechá-lo ao clicar no mesmo botão. Tente para continuar.</source>
        <translation>Una vez abierto el menú, puede cerrarlo haciendo clic en el mismo botón. Inténtelo para continuar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Janela inicial</source>
        <translation>Ventana inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar no botão você será direcionado para a janela de abertura do aplicativo, com informações dos desenvolvedores.</source>
        <translation>Al hacer clic en el botón irá a la ventana de inicio de la aplicación, con información de los desarrolladores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+253"/>
        <source>Observar</source>
        <translation>Observar</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Janela de cadastro de dados</source>
        <translation>Ventana de carga de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela é realizado o cadastro do teste de campo e a inserção dos dados coletados.</source>
        <translation>En esta ventana se registra el ensayo de campo y se ingresan los datos recolectados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de resultados calculados</source>
        <translation>Pestaña de resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá visualizar os resultados em uma tabela, mas estará disponível após a interpolação.</source>
        <translation>Aquí podrá ver los resultados en una tabla; estará disponible después de la interpolación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela com o gráfico de perfil</source>
        <translation>Ventana del gráfico de perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com os dados interpolados, através de um gráfico de perfil, você poderá visualizar o comportamento do perfil de distribuição.</source>
        <translation>Con los datos interpolados, un gráfico de perfil le permitirá ver el comportamiento del perfil de distribución.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela do gráfico de CV</source>
        <translation>Ventana del gráfico CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta janela, você poderá visualizar, de forma gráfica, o coeficiente de variação e definir as melhores larguras de trabalho.</source>
        <translation>En esta ventana podrá ver en forma gráfica el coeficiente de variación y definir los mejores anchos de labor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Janela de simulação</source>
        <translation>Ventana de simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Após a visualização gráfica, aqui é possível testar diferentes larguras de trabalho e visualizar suas respectivas sobreposições.</source>
        <translation>Después de ver los gráficos, aquí puede probar distintos anchos de labor y ver sus respectivas superposiciones.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aba de exportação de projeto</source>
        <translation>Pestaña de exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você poderá exportar os dados e o projeto em formato CSV ou PDF.</source>
        <translation>Aquí podrá exportar los datos y el proyecto en formato CSV o PDF.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página com guias de ajuda</source>
        <translation>Página de guías de ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para mais informações, você poderá encontrar 6 guias de ajuda, segmentados por temas.</source>
        <translation>Para más información, encontrará 6 guías de ayuda organizadas por temas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, click em “sair”.</source>
        <translation>Para continuar el tutorial, abra la página de “Agregar datos”; de lo contrario, haga clic en “Salir”.</translation>
    </message>
</context>
<context>
    <name>kov::PlannerTutorial</name>
    <message>
        <location filename="../src/help/tutorial_planner.cpp" line="+82"/>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+128"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Teste de campo</source>
        <translation>Ensayo de campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aqui, você pode encontrar uma sugestão para a disposição dos coletores em campo.</source>
        <translation>Aquí encontrará una sugerencia para la disposición de las bandejas colectoras en el campo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura de trabalho</source>
        <translation>Ancho de labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, é necessário adicionar a largura total de trabalho em que você deseja avaliar a distribuição.</source>
        <translation>En este campo debe ingresar el ancho total de labor en el que desea evaluar la distribución.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de coletor</source>
        <translation>Ancho de bandeja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir a largura do recipiente responsável pela coleta do material em campo.</source>
        <translation>Aquí debe ingresar el ancho de la bandeja colectora que recoge el material en el campo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixa dos rodados</source>
        <translation>Huella de los rodados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao tamanho do rodado, onde o pneu irá passar.</source>
        <translation>Ingrese la cantidad de bandejas equivalente al ancho del rodado, por donde pasará el neumático.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores inexistentes</source>
        <translation>Bandejas inexistentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes à distância pretendida entre os coletores reais.</source>
        <translation>Ingrese la cantidad de bandejas equivalente a la distancia deseada entre las bandejas reales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sob a máquina</source>
        <translation>Bajo la máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicione a quantidade de coletores que serão equivalentes ao espaço sob a máquina, ou seja, o espaço entre os rodados.</source>
        <translation>Ingrese la cantidad de bandejas equivalente al espacio bajo la máquina, es decir, el espacio entre los rodados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Montar</source>
        <translation>Armar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, é possível gerar a disposição dos coletores em campo, lembrando que sempre haverá um coletor no início e outro no fim.</source>
        <translation>Aquí puede generar la disposición de las bandejas en el campo; recuerde que siempre habrá una bandeja al inicio y otra al final.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neste botão, é possível limpar uma simulação já feita para realizar outra simulação.</source>
        <translation>Con este botón puede borrar una simulación ya hecha para realizar otra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Análise</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No canto direito, há algumas informações que podem ser úteis na programação do teste que será realizado.</source>
        <translation>En el lado derecho hay información que puede ser útil para planificar el ensayo que se realizará.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parabéns</source>
        <translation>Felicitaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você completou todo o treinamento do software Kovantel 4.0. Caso tenha mais dúvidas, utilize os guias na página de ajuda ou mande um e-mail para</source>
        <translation>Completó toda la capacitación del software Kovantel 4.0. Si tiene más dudas, use las guías de la página de ayuda o envíe un correo electrónico a</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Concluir e Fechar</source>
        <translation>Finalizar y cerrar</translation>
    </message>
</context>
<context>
    <name>kov::ProfileTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-245"/>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O gráfico de perfil permite que você identifique as tendências de distribuição do seu equipamento.</source>
        <translation>El gráfico de perfil le permite identificar las tendencias de distribución de su equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Observar</source>
        <translation>Observar</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Salvar e alterar cor</source>
        <translation>Guardar y cambiar color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o gráfico como uma imagem.</source>
        <translation>Con estos botones puede elegir el color negro o blanco para su gráfico, y también guardar el gráfico como imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Gráfico de CV</source>
        <translation>Gráfico CV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vá para a janela do gráfico de coeficiente de variação (CV).</source>
        <translation>Vaya a la ventana del gráfico del coeficiente de variación (CV).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Teste aqui!</source>
        <translation>¡Pruebe aquí!</translation>
    </message>
</context>
<context>
    <name>kov::RateView</name>
    <message>
        <location filename="../src/charts/rate_chart.cpp" line="+99"/>
        <source>Distância (m)</source>
        <translation>Distancia (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Dosis aplicada (kg/ha)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Doses nas larguras sugeridas</source>
        <translation>Dosis en los anchos sugeridos</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>a %1 m no %2</source>
        <translation>a %1 m de ancho en %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gráfico de linhas da dose aplicada (kg/ha) por largura de aplicação (m)</source>
        <translation>Gráfico de líneas de la dosis aplicada (kg/ha) por ancho de labor (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, de %1 m a %2 m: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.</source>
        <translation>, de %1 m a %2 m: una línea para cada recorrido, Ida y vuelta derecho, Ida y vuelta izquierdo y Circuito continuo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, sem dados.</source>
        <translation>, sin datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Dose regulada: %1 kg/ha, que nenhum percurso aplica nessas larguras.</source>
        <translation> Dosis regulada: %1 kg/ha, que ningún recorrido aplica en esos anchos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Dose regulada: %1 kg/ha, aplicada %2.</source>
        <translation> Dosis regulada: %1 kg/ha, aplicada %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sem dose regulada na ficha do ensaio.</source>
        <translation> Sin dosis regulada en la ficha del ensayo.</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+52"/>
        <source>Dose regulada: %1 kg/ha</source>
        <translation>Dosis regulada: %1 kg/ha</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Dose regulada</source>
        <translation>Dosis regulada</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Área do coletor: %1 m²</source>
        <translation>Área de la bandeja: %1 m²</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sem dose regulada na ficha do ensaio</source>
        <translation>Sin dosis regulada en la ficha del ensayo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura
(m)</source>
        <translation>Ancho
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
        <translation>Dosis
(kg/ha)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desvio
(%)</source>
        <translation>Desvío
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90–110 %
da dose</source>
        <translation>90–110 %
de la dosis</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>Ensayos recientes</translation>
    </message>
</context>
<context>
    <name>kov::RecordSheetDialog</name>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="+82"/>
        <source>Ficha do ensaio — Kovantel 4.0</source>
        <translation>Ficha del ensayo — Kovantel 4.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ficha do Ensaio</source>
        <translation>Ficha del ensayo</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+2"/>
        <source>Produto nitrogenado</source>
        <translation>Producto nitrogenado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar a ficha do ensaio</source>
        <translation>Cerrar la ficha del ensayo</translation>
    </message>
</context>
<context>
    <name>kov::ReportPreview</name>
    <message>
        <location filename="../src/export/report_preview.cpp" line="+30"/>
        <location line="+28"/>
        <source>Relatório Geral</source>
        <translation>Informe general</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar o relatório como arquivo PDF</source>
        <translation>Guardar el informe como archivo PDF</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório Geral.pdf</source>
        <translation>Informe general.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Relatório</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi possível salvar o arquivo: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relatório salvo com sucesso em: %1</source>
        <translation>Informe guardado correctamente en: %1</translation>
    </message>
</context>
<context>
    <name>kov::ResultsTutorial</name>
    <message>
        <location filename="../src/help/tutorial_results.cpp" line="-145"/>
        <source>Página de resultados</source>
        <translation>Página de resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos sistemas de aplicação.</source>
        <translation>En esta página puede ver los coeficientes de variación obtenidos en cada sistema de recorrido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>Observar</source>
        <translation>Observar</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click no botão dedicado à abertura da página do gráfico de perfil.</source>
        <translation>Haga clic en el botón que abre la página del gráfico de perfil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
</context>
<context>
    <name>kov::ScreenTutorial</name>
    <message>
        <location filename="../src/help/tutorial_engine.cpp" line="+430"/>
        <location line="+17"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>kov::SetupTutorial</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="+123"/>
        <source>Página de cadastro de dados</source>
        <translation>Página de carga de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, os dados coletados.</source>
        <translation>Primero se deben indicar las características del ensayo de campo y, después, los datos recolectados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores</source>
        <translation>Número de bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui você deve inserir o número total de coletores utilizados no teste, os quais representam a largura de trabalho.</source>
        <translation>Aquí debe ingresar el número total de bandejas colectoras usadas en el ensayo, que representan el ancho de labor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de repetições</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi efetuado.</source>
        <translation>En este campo, las repeticiones representan el número de filas o de veces que se realizó el ensayo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Número de passadas</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, as passadas representam a quantidade de vezes que o implemento passou sobre um mesmo teste.</source>
        <translation>En este campo, las pasadas representan la cantidad de veces que la máquina pasó sobre un mismo ensayo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Largura do coletor</source>
        <translation>Ancho de bandeja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste campo, você deve inserir a largura do recipiente utilizado para coleta do material em campo.</source>
        <translation>En este campo debe ingresar el ancho de la bandeja colectora usada para recoger el material en el campo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão cadastrar dados</source>
        <translation>Botón Cargar datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos individuais.</source>
        <translation>Al hacer clic aquí podrá ingresar los valores de masa recolectados en campos individuales.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão importar</source>
        <translation>Botón Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo anteriormente.</source>
        <translation>Al hacer clic aquí podrá agregar datos de un archivo CSV o TXT guardado anteriormente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Botão editar</source>
        <translation>Botón Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados clicando aqui.</source>
        <translation>Cuando ya haya ingresado los datos, podrá volver a la ventana de ingreso de datos haciendo clic aquí.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipule os dados</source>
        <translation>Trabaje con los datos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tente importar um arquivo ou cadastrar dados.</source>
        <translation>Intente importar un archivo o cargar datos.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Montar Teste de Campo</source>
        <translation>Armar ensayo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Número de Coletores</source>
        <translation>Número de bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Repetições</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Ancho de bandeja (cm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cadastrar Dados</source>
        <translation>Cargar datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
</context>
<context>
    <name>kov::SideMenu</name>
    <message>
        <location filename="../src/app/side_menu.cpp" line="+83"/>
        <source>Recolher menu</source>
        <translation>Contraer menú</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir menu</source>
        <translation>Abrir menú</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar Dados</source>
        <translation>Agregar datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interpolar</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico Perfil</source>
        <translation>Gráfico de perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico CV</source>
        <translation>Gráfico CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simular</source>
        <translation>Simular</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gerar Relatório</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>kov::SimulationCanvas</name>
    <message>
        <location filename="../src/simulation/simulation_canvas.cpp" line="+115"/>
        <source>Simulação para o Sistema Alternado</source>
        <translation>Simulación para el sistema ida y vuelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Perfil de Distribuição no Solo</source>
        <translation>Perfil de distribución en el suelo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Simulação para o Sistema Contínuo</source>
        <translation>Simulación para el sistema circuito continuo</translation>
    </message>
</context>
<context>
    <name>kov::SimulationTutorial</name>
    <message>
        <location filename="../src/help/tutorial_simulation.cpp" line="+62"/>
        <source>Janela de Simulação</source>
        <translation>Ventana de simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das aplicações.</source>
        <translation>Aquí puede probar distintos anchos de labor y ver la superposición de las aplicaciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <location line="+287"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Larguras do teste</source>
        <translation>Anchos a probar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as três melhores larguras.</source>
        <translation>Primero, escriba los anchos que desea probar. Observe que el software indica los tres mejores anchos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+9"/>
        <location line="+58"/>
        <source>Teste aqui!</source>
        <translation>¡Pruebe aquí!</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Simular</source>
        <translation>Simular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos campos preenchidos ou no menu lateral.</source>
        <translation>Para actualizar la simulación con los anchos elegidos, use el botón azul sobre los campos o el del menú lateral.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Explorar</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta passar o mouse sobre a simulação. Experimente!</source>
        <translation>El software permite ver los valores simulados en cada posición. Solo tiene que pasar el mouse sobre la simulación. ¡Pruébelo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No canto superior direito, há a possibilidade de salvar a simulação como uma imagem.</source>
        <translation>En la esquina superior derecha puede guardar la simulación como imagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha média</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma distribuição totalmente homogênea.</source>
        <translation>Con este botón activa una línea que muestra, a partir de la media, la posición de una distribución totalmente homogénea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ativar camadas</source>
        <translation>Activar capas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas individualmente.</source>
        <translation>Aquí puede activar las herramientas de capas, que permiten importar hasta dos capas por separado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Acione o botão</source>
        <translation>Presione el botón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para continuar click no botão informado</source>
        <translation>Para continuar, haga clic en el botón indicado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adicionar camada</source>
        <translation>Agregar capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para adicionar uma camada, importe um arquivo CSV e informe o número de passagem do arquivo importado.</source>
        <translation>Para agregar una capa, importe un archivo CSV e indique el número de pasada del archivo importado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esconder</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta clicar na bandeira no canto superior esquerdo.</source>
        <translation>Para ver mejor la simulación, puede ocultar el menú superior. Haga clic en la bandera de la esquina superior izquierda.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Atualizar cor</source>
        <translation>Actualizar color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência e atualize no botão.</source>
        <translation>Para personalizar la simulación, haga clic en el color de la capa, elija un nuevo color o transparencia y actualice con el botón.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Para ir à próxima página, no menu lateral, selecione a função exportação.</source>
        <translation>Para ir a la página siguiente, seleccione la función de exportación en el menú lateral.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
</context>
<context>
    <name>kov::TDataModule11</name>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="+131"/>
        <source>Os resultados não foram gravados no banco de dados: %1. A análise, os gráficos, a simulação e o relatório continuam funcionando.</source>
        <translation>Los resultados no se guardaron en la base de datos: %1. El análisis, los gráficos, la simulación y el informe siguen funcionando.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Erro: Conexão com o banco de dados não está ativa.</source>
        <translation>Error: la conexión con la base de datos no está activa.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Erro: Um ou mais valores são NULL</source>
        <translation>Error: uno o más valores son NULL</translation>
    </message>
</context>
<context>
    <name>kov::TForm1</name>
    <message>
        <location filename="../src/setup/form1.cpp" line="+82"/>
        <source>Montar Teste de Campo</source>
        <translation>Armar ensayo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Número de Coletores</source>
        <translation>Número de bandejas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Passadas</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Ancho de bandeja (cm)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cadastrar Dados</source>
        <translation>Cargar datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Orientações</source>
        <translation>Guía</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simular Agora</source>
        <translation>Simular ahora</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Coletores embaixo do rodado: 3 = Ímpar</source>
        <translation>Bandejas bajo el rodado: 3 = Impar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 8 </source>
        <translation>Bandeja central: 8 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores embaixo do rodado: 2 = Par</source>
        <translation>Bandejas bajo el rodado: 2 = Par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor central: 7 (esquerda) </source>
        <translation>Bandeja central: 7 (izquierda) </translation>
    </message>
    <message>
        <location line="+141"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importação cancelada pelo usuário.</source>
        <translation>Importación cancelada por el usuario.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Error de codificación de caracteres: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error al importar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>kov::TForm10</name>
    <message>
        <location filename="../src/help/form10.cpp" line="+72"/>
        <source>Documentação de Ajuda</source>
        <translation>Documentación de ayuda</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+4"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O programa abre neste idioma da próxima vez</source>
        <translation>El programa se abre en este idioma la próxima vez</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Escolhido: o programa abre neste idioma da próxima vez</source>
        <translation>Elegido: el programa se abre en este idioma la próxima vez</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arquivo PDF não encontrado!</source>
        <translation>¡No se encontró el archivo PDF!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não há um programa para abrir PDF neste computador. Instale um leitor de PDF ou abra o guia pelo gerenciador de arquivos: %1</source>
        <translation>No hay un programa para abrir PDF en esta computadora. Instale un lector de PDF o abra la guía desde el administrador de archivos: %1</translation>
    </message>
</context>
<context>
    <name>kov::TForm2</name>
    <message>
        <location filename="../src/setup/form2.cpp" line="+67"/>
        <source>Entrada de Dados</source>
        <translation>Ingreso de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+510"/>
        <source>Interpolar</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <location line="-508"/>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation>Repetición %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Recipiente %1</source>
        <translation>Bandeja %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Repetição %1, recipiente %2</source>
        <translation>Repetición %1, bandeja %2</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A entrada de dados continua normalmente.</source>
        <translation>No se pudieron borrar los resultados anteriores de la base de datos (%1). El ingreso de datos continúa normalmente.</translation>
    </message>
    <message>
        <location line="+266"/>
        <source>Valor interpolado</source>
        <translation>Valor interpolado</translation>
    </message>
</context>
<context>
    <name>kov::TForm3</name>
    <message>
        <location filename="../src/app/notice.cpp" line="+41"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>kov::TForm4</name>
    <message>
        <location filename="../src/planner/form4.cpp" line="+64"/>
        <location line="+8"/>
        <source>Simulação da Disposição do Teste de Campo</source>
        <translation>Simulación de la disposición del ensayo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Largura Total da Deposição (m)</source>
        <translation>Ancho total de distribución (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura do Coletor (m)</source>
        <translation>Ancho de bandeja (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores na Faixa do Rodado</source>
        <translation>Bandejas en la huella del rodado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Sob a Máquina</source>
        <translation>Bandejas bajo la máquina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletores Inexistentes</source>
        <translation>Bandejas inexistentes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Montar</source>
        <translation>Armar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Coletor efetivamente utilizado</source>
        <translation>Bandeja efectivamente usada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coletor a ser interpolado</source>
        <translation>Bandeja a interpolar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espaço de rodagem dos pneus</source>
        <translation>Huella de los neumáticos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Média de Coletores Por Metro: </source>
        <translation>Promedio de bandejas por metro: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores: </source>
        <translation>Total de bandejas: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Coletores Usados: </source>
        <translation>Total de bandejas usadas: </translation>
    </message>
</context>
<context>
    <name>kov::TForm5</name>
    <message>
        <location filename="../src/analysis/form5.cpp" line="+79"/>
        <source>Coeficiente de Variação</source>
        <translation>Coeficiente de variación</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Coletor</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura de Aplicação</source>
        <translation>Ancho de labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito </source>
        <translation>Ida y vuelta der. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo</source>
        <translation>Ida y vuelta izq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>kov::TForm6</name>
    <message>
        <location filename="../src/charts/form6.cpp" line="+47"/>
        <location line="+2"/>
        <source>Dose (kg/ha)</source>
        <translation>Dosis (kg/ha)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+171"/>
        <source>Equilíbrio do perfil</source>
        <translation>Equilibrio del perfil</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Como a massa do perfil médio do ensaio atual se divide entre a esquerda e a direita do centro da faixa, e onde fica o seu centro de massa. Um perfil desequilibrado pede o percurso contínuo.</source>
        <translation>Cómo se reparte la masa del perfil medio del ensayo actual entre la izquierda y la derecha del centro de la franja, y dónde queda su centro de masa. Un perfil desequilibrado pide el circuito continuo.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Mostrar o perfil em dose (kg/ha), pela área de cada coletor (%1 m²)</source>
        <translation>Mostrar el perfil en dosis (kg/ha), según el área de cada bandeja (%1 m²)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sem comprimento do coletor na ficha deste ensaio: fora do gráfico em kg/ha.</source>
        <translation>Sin largo de la bandeja en la ficha de este ensayo: no hay gráfico en kg/ha.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Esquerda — · Direita —</source>
        <translation>Izquierda — · Derecha —</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa: —</source>
        <translation>Centro de masa: —</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equilíbrio do perfil (ensaio atual)</source>
        <translation>Equilibrio del perfil (ensayo actual)</translation>
    </message>
</context>
<context>
    <name>kov::TForm7</name>
    <message>
        <location filename="../src/charts/form7.cpp" line="+53"/>
        <source>Limitar Coeficiente de Variação (CV)</source>
        <translation>Limitar coeficiente de variación (CV)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+241"/>
        <source>CV Desejado (%)</source>
        <translation>CV deseado (%)</translation>
    </message>
    <message>
        <location line="-231"/>
        <source>Alternado Direiro</source>
        <translation>Ida y vuelta der.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dose por largura</source>
        <translation>Dosis por ancho</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+28"/>
        <location line="+321"/>
        <source>Larguras sugeridas</source>
        <translation>Anchos sugeridos</translation>
    </message>
    <message>
        <location line="-298"/>
        <location line="+2"/>
        <source>Repetições</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Coeficiente de Variação (%)</source>
        <translation>Coeficiente de variación (%)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>CV sugerido: %1 %</source>
        <translation>CV sugerido: %1 %</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A ficha do ensaio sugere %1 %: %2 (esquema de avaliação da Nova Zelândia). Pressione Enter no campo vazio para usar esse limite.</source>
        <translation>La ficha del ensayo sugiere %1 %: %2 (esquema de evaluación de Nueva Zelanda). Presione Enter en el campo vacío para usar ese límite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>15 % para um produto nitrogenado</source>
        <translation>15 % para un producto nitrogenado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>25 % para um produto não nitrogenado</source>
        <translation>25 % para un producto no nitrogenado</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Mostrar a dose aplicada (kg/ha) em cada largura e a dose regulada</source>
        <translation>Mostrar la dosis aplicada (kg/ha) en cada ancho y la dosis regulada</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Sem comprimento do coletor na ficha deste ensaio: fora do gráfico de dose.</source>
        <translation>Sin largo de la bandeja en la ficha de este ensayo: no hay gráfico de dosis.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mostrar, tracejada atrás das curvas médias, a curva de CV de cada uma das %1 repetições analisada sozinha</source>
        <translation>Mostrar, a trazos detrás de las curvas medias, la curva de CV de cada una de las %1 repeticiones analizada por separado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>As curvas das repetições aparecem com os resultados do ensaio.</source>
        <translation>Las curvas de las repeticiones aparecen con los resultados del ensayo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O ensaio tem uma só repetição: não há curvas de repetições a mostrar.</source>
        <translation>El ensayo tiene una sola repetición: no hay curvas de repeticiones para mostrar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mostrar as larguras sugeridas de cada percurso, com a robustez do CV em torno delas e o CV das repetições</source>
        <translation>Mostrar los anchos sugeridos de cada recorrido, con la robustez del CV alrededor de ellos y el CV de las repeticiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As larguras sugeridas aparecem com os resultados do ensaio.</source>
        <translation>Los anchos sugeridos aparecen con los resultados del ensayo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Larguras</source>
        <translation>Anchos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Limite de CV: %1 %</source>
        <translation>Límite de CV: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem limite de CV</source>
        <translation>Sin límite de CV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura
(m)</source>
        <translation>Ancho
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
        <translation>El CV de la tabla en ese ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez
(%)</source>
        <translation>Robustez
(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A média dos CVs da tabela nas larguras a até 10 % dessa largura: bem acima do CV da largura, o CV muda muito em torno dela</source>
        <translation>La media de los CV de la tabla en los anchos a no más del 10 % de ese ancho: si queda muy por encima del CV del ancho, el CV cambia mucho a su alrededor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repetições
(%)</source>
        <translation>Repeticiones
(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O menor e o maior CV das repetições analisadas uma a uma nessa largura</source>
        <translation>El menor y el mayor CV de las repeticiones analizadas una por una en ese ancho</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CV até %1 %: %2</source>
        <translation>CV hasta %1 %: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Robustez acima do limite, embora o CV da largura esteja dentro dele.</source>
        <translation> Robustez por encima del límite, aunque el CV del ancho esté dentro de él.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Repetição %1 – %2</source>
        <translation>Repetición %1 – %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repetições (tracejadas)</source>
        <translation>Repeticiones (a trazos)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Tracejadas, atrás das curvas médias: as curvas de cada uma das %1 repetições analisada sozinha.</source>
        <translation> A trazos, detrás de las curvas medias: las curvas de cada una de las %1 repeticiones analizada por separado.</translation>
    </message>
</context>
<context>
    <name>kov::TForm8</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="+131"/>
        <source>Mostrar ou ocultar o ajuste de simulação</source>
        <translation>Mostrar u ocultar el ajuste de simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajuste de Simulação</source>
        <translation>Ajuste de simulación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linha média</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Importar 1° sobreposição</source>
        <translation>Importar 1.ª superposición</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Importar 2° sobreposição</source>
        <translation>Importar 2.ª superposición</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloand da simulação</source>
        <translation>Descargar la simulación</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Largura A. Direito: </source>
        <translation>Ancho ida y vuelta der.: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura A. Esquerdo: </source>
        <translation>Ancho ida y vuelta izq.: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Largura Contínuo: </source>
        <translation>Ancho continuo: </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>A. Direito (m)</source>
        <translation>Ida y vuelta der. (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A. Esquerdo (m)</source>
        <translation>Ida y vuelta izq. (m)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (m)</source>
        <translation>Continuo (m)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Simular Projeto</source>
        <translation>Simular proyecto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sobreposição</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1° N° de Passadas</source>
        <translation>1.º N.º de pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2° N° de Passadas </source>
        <translation>2.º N.º de pasadas </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Projeto Atual</source>
        <translation>Proyecto actual</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+337"/>
        <source>Nome 1</source>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+338"/>
        <source>Nome 2</source>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <location line="-336"/>
        <source>Cor do projeto atual</source>
        <translation>Color del proyecto actual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cor da primeira sobreposição</source>
        <translation>Color de la primera superposición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cor da segunda sobreposição</source>
        <translation>Color de la segunda superposición</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CV na largura simulada</source>
        <translation>CV en el ancho simulado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CV e massa média sobreposta por coletor de cada sistema, na largura digitada no painel</source>
        <translation>CV y masa media superpuesta por bandeja de cada sistema, en el ancho ingresado en el panel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: CV %2
média sobreposta %3 por coletor%4</source>
        <translation>%1: CV %2
media superpuesta %3 por bandeja%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV simulado, %1</source>
        <translation>CV simulado, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 na largura de %2 m: CV de %3 e massa média sobreposta de %4 por coletor%5.</source>
        <translation>%1 con ancho de %2 m: CV de %3 y masa media superpuesta de %4 por bandeja%5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: sem valor para a largura digitada.</source>
        <translation>%1: sin valor para el ancho ingresado.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation>Ensayo Kovantel (*.kovantel)</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>PNG Image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imagem</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar Imagem Combinada</source>
        <translation>Guardar imagen combinada</translation>
    </message>
</context>
<context>
    <name>kov::TForm9</name>
    <message>
        <location filename="../src/export/form9.cpp" line="+51"/>
        <source>Exportação</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exportar planilha (.xlsx) com todo o ensaio</source>
        <translation>Exportar planilla (.xlsx) con todo el ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+130"/>
        <source>Exportar planilha</source>
        <translation>Exportar planilla</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Dados do relatório</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>Este campo aceita até %Ln caracteres; o texto além disso não foi incluído.</source>
        <translation>
            <numerusform>Este campo acepta hasta %Ln carácter; el texto que lo excede no se incluyó.</numerusform>
            <numerusform>Este campo acepta hasta %Ln caracteres; el texto que los excede no se incluyó.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+37"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar Dados Coletados</source>
        <translation>Guardar datos recolectados</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>Salvamento cancelado pelo usuário.</source>
        <translation>Guardado cancelado por el usuario.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Dados salvos com sucesso em: %1</source>
        <translation>Datos guardados correctamente en: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ensaio</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Planilhas do Excel (*.xlsx)</source>
        <translation>Planillas de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Planilha salva com sucesso em: %1</source>
        <translation>Planilla guardada correctamente en: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Salvar Resultados</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valores salvos com sucesso!</source>
        <translation>¡Valores guardados correctamente!</translation>
    </message>
</context>
<context>
    <name>kov::TForm_Inc</name>
    <message>
        <location filename="../src/app/form_inc.cpp" line="+47"/>
        <source>Elaborador por:</source>
        <translation>Elaborado por:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equipe de desenvolvimento Kovantel</source>
        <translation>Equipo de desarrollo Kovantel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coordenado por: </source>
        <translation>Coordinado por: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Laboratório de Mecanização e Aplicação de Insumos</source>
        <translation>Laboratorio de Mecanización y Aplicación de Insumos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base no trabalho de:</source>
        <translation>Basado en el trabajo de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ensaios de distribuição transversal com bandejas coletoras e avaliação do coeficiente de variação em percursos alternado e contínuo</source>
        <translation>Ensayos de distribución transversal con bandejas colectoras y evaluación del coeficiente de variación en recorridos de ida y vuelta y circuito continuo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Iniciar Tutorial</source>
        <translation>Iniciar tutorial</translation>
    </message>
</context>
<context>
    <name>kov::TestDocument</name>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="+253"/>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Ficha do ensaio</source>
        <translation>Ficha del ensayo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Entrada de Dados</source>
        <translation>Ingreso de datos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Interpolar</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Recuperar o ensaio</source>
        <translation>Recuperar el ensayo</translation>
    </message>
</context>
<context>
    <name>kov::TutorialCard</name>
    <message>
        <location filename="../src/help/tutorial_overlay.cpp" line="+335"/>
        <source>Próximo</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>kov::TutorialOverlay</name>
    <message>
        <location line="+113"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click aqui!</source>
        <translation>¡Clic aquí!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltar à tutoria</source>
        <translation>Volver al tutorial</translation>
    </message>
</context>
<context>
    <name>kov::app</name>
    <message>
        <location filename="../src/app/command_line.cpp" line="+37"/>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a versão do programa e termina.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os da importação) sem abrir a janela: grava &lt;nome&gt;-Resultados.csv de cada um assim que ele é analisado e mostra uma tabela resumo.</source>
        <translation>Analiza los ARCHIVOS indicados (ensayos .kovantel o archivos de masas como los de la importación) sin abrir la ventana: guarda &lt;nombre&gt;-Resultados.csv de cada uno apenas se analiza y muestra una tabla resumen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Número de coletores dos arquivos de massas.</source>
        <translation>Número de bandejas de los archivos de masas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de repetições dos arquivos de massas.</source>
        <translation>Número de repeticiones de los archivos de masas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de passadas dos arquivos de massas.</source>
        <translation>Número de pasadas de los archivos de masas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor dos arquivos de massas, em cm.</source>
        <translation>Ancho de la bandeja de los archivos de masas, en cm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limite de CV para as melhores larguras de todos os arquivos (sem esta opção: o limite salvo em cada ensaio; nenhum para os arquivos de massas).</source>
        <translation>Límite de CV para los mejores anchos de todos los archivos (sin esta opción: el límite guardado en cada ensayo; ninguno para los archivos de masas).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preenche os coletores vazios como &quot;Interpolar&quot; na janela antes de analisar.</source>
        <translation>Completa las bandejas vacías como &quot;Interpolar&quot; en la ventana antes de analizar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Com --analyse, grava também &lt;nome&gt;-Planilha.xlsx de cada arquivo, ao lado do seu arquivo de resultados (ensaio, massas, resultados, melhores larguras, perfil e doses), e Resumo.xlsx com a tabela resumo na pasta de resultados.</source>
        <translation>Con --analyse, guarda también &lt;nombre&gt;-Planilha.xlsx de cada archivo, junto a su archivo de resultados (ensayo, masas, resultados, mejores anchos, perfil y dosis), y Resumo.xlsx con la tabla resumen en la carpeta de resultados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output &lt;pasta&gt;</source>
        <translation>--output &lt;carpeta&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasta dos arquivos de resultados (sem esta opção: a pasta atual). Arquivos de pastas diferentes têm os resultados em subpastas com os nomes das suas pastas.</source>
        <translation>Carpeta de los archivos de resultados (sin esta opción: la carpeta actual). Los archivos de carpetas distintas tienen sus resultados en subcarpetas con los nombres de sus carpetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report &lt;ensaio&gt;</source>
        <translation>--report &lt;ensayo&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, sem abrir a janela.</source>
        <translation>Guarda el informe de un ensayo guardado (.kovantel) en el PDF indicado por --output, sin abrir la ventana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--data-dir &lt;pasta&gt;</source>
        <translation>--data-dir &lt;carpeta&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usa &lt;pasta&gt; como pasta de dados (banco de dados, modelo do relatório, gráficos e guias). Sem esta opção: %1</source>
        <translation>Usa &lt;carpeta&gt; como carpeta de datos (base de datos, plantilla del informe, gráficos y guías). Sin esta opción: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--language &lt;idioma&gt;</source>
        <translation>--language &lt;idioma&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma da janela, de --report e de --analyse: pt (Português), en (English) ou es (Español). Sem esta opção: o escolhido na tela Ajuda ou, sem escolha, o do sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); português quando o programa não tem esse idioma. Números e datas seguem sempre o formato do sistema.</source>
        <translation>Idioma de la ventana, de --report y de --analyse: pt (Português), en (English) o es (Español). Sin esta opción: el elegido en la pantalla Ayuda o, sin elección, el del sistema (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); portugués cuando el programa no tiene ese idioma. Los números y las fechas siguen siempre el formato del sistema.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Termina as opções: o que vem depois são nomes de arquivos, mesmo que comecem com &quot;-&quot;.</source>
        <translation>Termina las opciones: lo que sigue son nombres de archivos, aunque empiecen con &quot;-&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uso: %1 [opções] [ENSAIO]
     %1 --analyse [opções] [--] ARQUIVO...
     %1 --report ENSAIO --output PDF

Kovantel 4.0: testes de distribuição transversal de distribuidores de fertilizantes. Dado um ENSAIO (.kovantel), o programa abre com ele.

Opções:
</source>
        <translation>Uso: %1 [opciones] [ENSAYO]
     %1 --analyse [opciones] [--] ARCHIVO...
     %1 --report ENSAYO --output PDF

Kovantel 4.0: ensayos de distribución transversal de fertilizadoras. Si se indica un ENSAYO (.kovantel), el programa se abre con él.

Opciones:
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
Saída de --analyse: 0 quando todos os arquivos foram analisados e gravados; 1 quando algum falhou; 2 quando nada foi analisado, por um erro nas opções ou porque dois arquivos teriam o mesmo arquivo de resultados.
</source>
        <translation>
Código de salida de --analyse: 0 cuando todos los archivos se analizaron y guardaron; 1 cuando alguno falló; 2 cuando no se analizó nada, por un error en las opciones o porque dos archivos tendrían el mismo archivo de resultados.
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
Ejemplos:
  %1 --report ensayo.kovantel --output informe.pdf
  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 --cv-limit 15 --output resultados ensayo1.csv ensayo2.csv &gt; resumen.csv
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2
Use &quot;%1 --help&quot; para ver as opções.
</source>
        <translation>%1: %2
Use &quot;%1 --help&quot; para ver las opciones.
</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>opção desconhecida %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (para dar um arquivo cujo nome começa com &quot;-&quot;, ponha -- antes dos nomes dos arquivos)</source>
        <translation> (para indicar un archivo cuyo nombre empieza con &quot;-&quot;, ponga -- antes de los nombres de los archivos)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a opção --%1 não leva valor</source>
        <translation>la opción --%1 no lleva valor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>falta o nome da pasta depois de --%1</source>
        <translation>falta el nombre de la carpeta después de --%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>falta o valor depois de --%1</source>
        <translation>falta el valor después de --%1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>falta o nome da pasta depois de --data-dir</source>
        <translation>falta el nombre de la carpeta después de --data-dir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--language %1: o idioma é pt (Português), en (English) ou es (Español)</source>
        <translation>--language %1: el idioma es pt (Português), en (English) o es (Español)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>use --analyse ou --report, não os dois</source>
        <translation>use --analyse o --report, no los dos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>argumento inesperado %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--report precisa de --output com o nome do PDF</source>
        <translation>--report necesita --output con el nombre del PDF</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--analyse precisa de ao menos um arquivo</source>
        <translation>--analyse necesita al menos un archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dê as quatro opções --trays, --repetitions, --passes e --tray-width, ou nenhuma</source>
        <translation>indique las cuatro opciones --trays, --repetitions, --passes y --tray-width, o ninguna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>o limite de CV %1 não é um número</source>
        <translation>el límite de CV %1 no es un número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>falta o nome da pasta depois de --output</source>
        <translation>falta el nombre de la carpeta después de --output</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a opção --%1 só vale com --analyse</source>
        <translation>la opción --%1 solo vale con --analyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>argumento inesperado %1; o programa abre um ensaio por vez</source>
        <translation>argumento inesperado %1; el programa abre un ensayo por vez</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+84"/>
        <source>%1: aviso: %2</source>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <location filename="../src/app/navigation.cpp" line="+20"/>
        <source>Por favor, adicione valores primeiro!</source>
        <translation>¡Por favor, primero agregue valores!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro!</source>
        <translation>¡Por favor, primero genere los resultados!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere a simulação primeiro!</source>
        <translation>¡Por favor, primero genere la simulación!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor adicione valores primeiro</source>
        <translation>Por favor, primero agregue valores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultado primeiro</source>
        <translation>Por favor, primero genere los resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, gere os resultados primeiro</source>
        <translation>Por favor, primero genere los resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, realize a simulação primeiro!</source>
        <translation>¡Por favor, primero realice la simulación!</translation>
    </message>
    <message>
        <location filename="../src/app/services.cpp" line="+90"/>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/app/test_files.cpp" line="+225"/>
        <location line="+222"/>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="+351"/>
        <source>computador %1</source>
        <translation>computadora %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>processo %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <location filename="../src/app/startup.cpp" line="+89"/>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A pasta de dados do Kovantel está num disco somente para leitura:</source>
        <translation>La carpeta de datos de Kovantel está en un disco de solo lectura:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Você não tem permissão de gravação na pasta de dados do Kovantel:</source>
        <translation>No tiene permiso de escritura en la carpeta de datos de Kovantel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O disco da pasta de dados do Kovantel está cheio:</source>
        <translation>El disco de la carpeta de datos de Kovantel está lleno:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pasta de dados do Kovantel não existe e não pôde ser criada:</source>
        <translation>La carpeta de datos de Kovantel no existe y no se pudo crear:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O sistema não permite gravar na pasta de dados do Kovantel:</source>
        <translation>El sistema no permite escribir en la carpeta de datos de Kovantel:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Por isso os resultados não serão gravados no banco de dados, a lista de ensaios recentes não muda e o ensaio não terá cópia de recuperação: salve-o com Ctrl+S em outro disco ou pasta para não perder o trabalho.</source>
        <translation>Por eso los resultados no se guardarán en la base de datos, la lista de ensayos recientes no cambia y el ensayo no tendrá copia de recuperación: guárdelo con Ctrl+S en otro disco o carpeta para no perder el trabajo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Os guias de ajuda não poderão ser abertos.</source>
        <translation> No se podrán abrir las guías de ayuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> O relatório não poderá ser gerado.</source>
        <translation> No se podrá generar el informe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Assim que houver espaço livre, o programa volta a gravar.</source>
        <translation> Apenas haya espacio libre, el programa volverá a guardar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A análise, os gráficos, a simulação e as exportações funcionam normalmente.</source>
        <translation>El análisis, los gráficos, la simulación y las exportaciones funcionan normalmente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>El análisis, los gráficos, la simulación, el informe y las exportaciones funcionan normalmente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outra cópia do Kovantel%1 está aberta com esta pasta de dados e não respondeu:
</source>
        <translation>Otra copia de Kovantel%1 está abierta con esta carpeta de datos y no respondió:
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por isso os resultados desta janela não serão gravados no banco de dados. O ensaio tem a sua própria cópia de recuperação, e a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>Por eso los resultados de esta ventana no se guardarán en la base de datos. El ensayo tiene su propia copia de recuperación, y el análisis, los gráficos, la simulación, el informe y las exportaciones funcionan normalmente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O banco de dados de resultados não pôde ser preparado: %1.
%2</source>
        <translation>No se pudo preparar la base de datos de resultados: %1.
%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Os resultados não serão gravados nele, mas a análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.</source>
        <translation>Los resultados no se guardarán en ella, pero el análisis, los gráficos, la simulación, el informe y las exportaciones funcionan normalmente.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pasta: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arquivo: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível criar estes arquivos de dados do Kovantel:</source>
        <translation>No se pudieron crear estos archivos de datos de Kovantel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar. Há uma pasta ou um arquivo com o mesmo nome no lugar de cada um: renomeie-o ou tire-o de lá.</source>
        <translation>Lo que depende de ellos no va a funcionar. Hay una carpeta o un archivo con el mismo nombre en el lugar de cada uno: cámbiele el nombre o sáquelo de allí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O que depende deles não vai funcionar.</source>
        <translation>Lo que depende de ellos no va a funcionar.</translation>
    </message>
    <message>
        <location filename="../src/app/test_files.cpp" line="-320"/>
        <location line="+377"/>
        <source>Salvar as alterações do ensaio antes de abrir outro?</source>
        <translation>¿Guardar los cambios del ensayo antes de abrir otro?</translation>
    </message>
    <message>
        <location line="-367"/>
        <source>disco somente para leitura</source>
        <translation>disco de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disco cheio</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem permissão de gravação</source>
        <translation>sin permiso de escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a pasta de dados não existe</source>
        <translation>la carpeta de datos no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro de gravação</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cópia de recuperação não pôde ser gravada (%1). Salve o ensaio com Ctrl+S.</source>
        <translation>No se pudo guardar la copia de recuperación (%1). Guarde el ensayo con Ctrl+S.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A cópia de recuperação do ensaio voltou a ser gravada.</source>
        <translation>La copia de recuperación del ensayo se vuelve a guardar.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Ensaio Kovantel (*.kovantel)</source>
        <translation>Ensayo Kovantel (*.kovantel)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+222"/>
        <source>Não salvar</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <location line="-222"/>
        <location line="+222"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+118"/>
        <source>Salvar ensaio</source>
        <translation>Guardar ensayo</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+106"/>
        <source>Abrir ensaio</source>
        <translation>Abrir ensayo</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>O arquivo &quot;%1&quot; não existe mais e foi retirado da lista de ensaios recentes.</source>
        <translation>El archivo &quot;%1&quot; ya no existe y se quitó de la lista de ensayos recientes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O arquivo &quot;%1&quot; não existe.</source>
        <translation>El archivo &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Ensaio recuperado*</source>
        <translation>Ensayo recuperado*</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sem cópia de recuperação</source>
        <translation>Sin copia de recuperación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 — sem cópia de recuperação</source>
        <translation>%1 — sin copia de recuperación</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Salvar as alterações do ensaio antes de sair?</source>
        <translation>¿Guardar los cambios del ensayo antes de salir?</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>O ensaio não salvo não pode ser recuperado. O arquivo foi guardado em &quot;%1&quot;.

%2</source>
        <translation>El ensayo no guardado no se puede recuperar. El archivo se conservó en &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recuperar o ensaio não salvo de %1?</source>
        <translation>¿Recuperar el ensayo no guardado del %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recuperar o ensaio não salvo de %1 (%2)?</source>
        <translation>¿Recuperar el ensayo no guardado del %1 (%2)?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recuperar</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location filename="../src/app/workflow.cpp" line="+69"/>
        <source>Os resultados anteriores não puderam ser apagados do banco de dados (%1). A importação continua normalmente.</source>
        <translation>No se pudieron borrar los resultados anteriores de la base de datos (%1). La importación continúa normalmente.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Salvar as alterações do ensaio antes de começar outro?</source>
        <translation>¿Guardar los cambios del ensayo antes de empezar otro?</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Cadastrar Dados</source>
        <translation>Cargar datos</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas; o relatório precisa dos resultados.</source>
        <translation>El ensayo &quot;%1&quot; no tiene todas las masas completadas; el informe necesita los resultados.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível criar uma pasta temporária para as imagens do relatório (%1).</source>
        <translation>No se pudo crear una carpeta temporal para las imágenes del informe (%1).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Não foi possível ler o modelo do relatório.</source>
        <translation>No se pudo leer la plantilla del informe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível gravar o relatório em &quot;%1&quot;.</source>
        <translation>No se pudo guardar el informe en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kov::artwork</name>
    <message>
        <location filename="../src/core/app/artwork_texts.cpp" line="+14"/>
        <source>versão 4.0</source>
        <translation>versión 4.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados Coletados</source>
        <translation>Datos recolectados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planilha DadosColetados.csv</source>
        <translation>Planilla DatosRecolectados.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>com as massas de cada coletor</source>
        <translation>con las masas de cada bandeja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório Geral</source>
        <translation>Informe general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cinco páginas com gráficos,</source>
        <translation>Cinco páginas con gráficos,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>larguras, interpretação e ficha</source>
        <translation>anchos, interpretación y ficha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planilha Resultados.csv</source>
        <translation>Planilla Resultados.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>com a tabela de CV</source>
        <translation>con la tabla de CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teste de Campo</source>
        <translation>Ensayo de campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cadastro do ensaio e</source>
        <translation>Carga del ensayo y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disposição dos coletores</source>
        <translation>disposición de bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório de Exportação</source>
        <translation>Informe y exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório em PDF e</source>
        <translation>Informe en PDF y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>planilhas CSV</source>
        <translation>planillas CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserção de dados</source>
        <translation>Ingreso de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digitação, importação de</source>
        <translation>Carga, importación de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arquivos e interpolação</source>
        <translation>archivos e interpolación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultado e Gráficos</source>
        <translation>Resultados y gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabela de CV, larguras</source>
        <translation>Tabla de CV, anchos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sugeridas e gráficos</source>
        <translation>sugeridos y gráficos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sobreposição das passadas</source>
        <translation>Superposición de pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e comparação de testes</source>
        <translation>y comparación de ensayos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspectos teóricos</source>
        <translation>Aspectos teóricos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuição transversal,</source>
        <translation>Distribución transversal,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sobreposição e CV</source>
        <translation>superposición y CV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No campo</source>
        <translation>En el campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 1</source>
        <translation>Repetición 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 2</source>
        <translation>Repetición 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem coletor (rodado)</source>
        <translation>sin bandeja (rodado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deslocamento</source>
        <translation>avance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na tela</source>
        <translation>En pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 1</source>
        <translation>Bandeja 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 2</source>
        <translation>Bandeja 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 3</source>
        <translation>Bandeja 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 4</source>
        <translation>Bandeja 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 5</source>
        <translation>Bandeja 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 6</source>
        <translation>Bandeja 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 7</source>
        <translation>Bandeja 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 8</source>
        <translation>Bandeja 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente 9</source>
        <translation>Bandeja 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>campo vazio =</source>
        <translation>celda vacía =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sem coletor</source>
        <translation>sin bandeja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Ancho de bandeja (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exemplo: 25 cm</source>
        <translation>ejemplo: 25 cm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sentido de</source>
        <translation>Sentido de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N coletores</source>
        <translation>N bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>= largura de trabalho</source>
        <translation>= ancho de labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 1</source>
        <translation>Pasada 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 2</source>
        <translation>Pasada 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passada 3</source>
        <translation>Pasada 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mesmo alinhamento,</source>
        <translation>Misma alineación,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mesmos coletores</source>
        <translation>mismas bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Massa de cada coletor = soma das passadas</source>
        <translation>Masa de cada bandeja = suma de las pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição 3</source>
        <translation>Repetición 3</translation>
    </message>
</context>
<context>
    <name>kov::charts</name>
    <message>
        <location filename="../src/charts/chart_support.cpp" line="+93"/>
        <source>Cor do gráfico</source>
        <translation>Color del gráfico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Salvar imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>A imagem do gráfico para o relatório não pôde ser gravada em &quot;%1&quot; (%2). O gráfico na tela não muda.</source>
        <translation>No se pudo guardar la imagen del gráfico para el informe en &quot;%1&quot; (%2). El gráfico en pantalla no cambia.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>PNG Files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erro ao salvar o arquivo: %1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gráfico salvo em: %1</source>
        <translation>Gráfico guardado en: %1</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Nenhuma largura sugerida.</source>
        <translation>Ningún ancho sugerido.</translation>
    </message>
    <message>
        <location filename="../src/charts/rate_chart.cpp" line="-298"/>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Para ver a dose em kg/ha, informe o &quot;Comprimento do coletor&quot; na &quot;Ficha do ensaio&quot;: com a largura do coletor, ele dá a área de cada coletor.</source>
        <translation>Para ver la dosis en kg/ha, indique el &quot;Largo de la bandeja&quot; en la &quot;Ficha del ensayo&quot;: junto con el ancho de la bandeja, da el área de cada bandeja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A dose em kg/ha aparece com os resultados do ensaio e o &quot;Comprimento do coletor&quot; da &quot;Ficha do ensaio&quot;.</source>
        <translation>La dosis en kg/ha aparece con los resultados del ensayo y el &quot;Largo de la bandeja&quot; de la &quot;Ficha del ensayo&quot;.</translation>
    </message>
    <message>
        <location filename="../src/charts/test_charts.cpp" line="+116"/>
        <location line="+63"/>
        <source>Distância (m)</source>
        <translation>Distancia (m)</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+47"/>
        <source>Massa (g)</source>
        <translation>Masa (g)</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Gráfico de barras do perfil médio de distribuição: dose (kg/ha) por distância (m)</source>
        <translation>Gráfico de barras del perfil medio de distribución: dosis (kg/ha) por distancia (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, sem dados.</source>
        <translation>, sin datos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 barra</source>
        <translation>1 barra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 barras</source>
        <translation>%1 barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 de %3 m a %4 m. Maior dose: %5 kg/ha a %6 m. Menor dose: %7 kg/ha a %8 m.</source>
        <translation>%1, %2 de %3 m a %4 m. Mayor dosis: %5 kg/ha en %6 m. Menor dosis: %7 kg/ha en %8 m.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dose (kg/ha)</source>
        <translation>Dosis (kg/ha)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Coeficiente de Variação (%)</source>
        <translation>Coeficiente de variación (%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sugestões de Largura</source>
        <translation>Sugerencias de ancho</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Comparados – %1</source>
        <translation>Comparados – %1</translation>
    </message>
</context>
<context>
    <name>kov::core::analysis</name>
    <message>
        <location filename="../src/core/analysis/batch.cpp" line="+89"/>
        <source>a pasta %1 não existe</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>%1 na pasta %2</source>
        <translation>%1 en la carpeta %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 não é uma pasta</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error al importar el archivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 coletores</source>
        <translation>%1 bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 repetições</source>
        <translation>%1 repeticiones</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Error de codificación de caracteres: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>o arquivo tem %1 e %2, mas --trays diz %3 e --repetitions diz %4.</source>
        <translation>el archivo tiene %1 y %2, pero --trays dice %3 y --repetitions dice %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo tem %1, mas --trays diz %2.</source>
        <translation>el archivo tiene %1, pero --trays dice %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo tem %1, mas --repetitions diz %2.</source>
        <translation>el archivo tiene %1, pero --repetitions dice %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nenhuma linha do arquivo nomeia um recipiente de 1 a %1.</source>
        <translation>ninguna línea del archivo nombra una bandeja del 1 al %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4.</source>
        <translation>la masa &quot;%1&quot; de la repetición %2, bandeja %3, %4.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>um arquivo de massas precisa de --trays, --repetitions, --passes e --tray-width.</source>
        <translation>un archivo de masas necesita --trays, --repetitions, --passes y --tray-width.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletores</source>
        <translation>Bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetições</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passadas</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Ancho de bandeja (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite de CV (%)</source>
        <translation>Límite de CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito (m)</source>
        <translation>Ida y vuelta derecho (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo (m)</source>
        <translation>Ida y vuelta izquierdo (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo (m)</source>
        <translation>Continuo (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maior CV (%)</source>
        <translation>Mayor CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuidor</source>
        <translation>Fertilizadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Dosis regulada (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada A. Direito (kg/ha)</source>
        <translation>Dosis aplicada ida y vuelta derecho (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada A. Esquerdo (kg/ha)</source>
        <translation>Dosis aplicada ida y vuelta izquierdo (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada Contínuo (kg/ha)</source>
        <translation>Dosis aplicada continuo (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esquerda (%)</source>
        <translation>Izquierda (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direita (%)</source>
        <translation>Derecha (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa (m)</source>
        <translation>Centro de masa (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez A. Direito (%)</source>
        <translation>Robustez ida y vuelta derecho (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez A. Esquerdo (%)</source>
        <translation>Robustez ida y vuelta izquierdo (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez Contínuo (%)</source>
        <translation>Robustez continuo (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições A. Direito (%)</source>
        <translation>CV de las repeticiones ida y vuelta derecho (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições A. Esquerdo (%)</source>
        <translation>CV de las repeticiones ida y vuelta izquierdo (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições Contínuo (%)</source>
        <translation>CV de las repeticiones continuo (%)</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>%1 e %2 são o mesmo arquivo; dê cada arquivo uma vez só. Nada foi analisado.</source>
        <translation>%1 y %2 son el mismo archivo; indique cada archivo una sola vez. No se analizó nada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 e %2 teriam o mesmo arquivo de resultados, %3; renomeie um deles ou analise-os em chamadas separadas. Nada foi analisado.</source>
        <translation>%1 y %2 tendrían el mismo archivo de resultados, %3; cambie el nombre de uno de ellos o analícelos en llamadas separadas. No se analizó nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o arquivo de resultados de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>el archivo de resultados de %1 sería %2, que es uno de los archivos a analizar; use --output con otra carpeta. No se analizó nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a planilha de %1 seria %2, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>la planilla de %1 sería %2, que es uno de los archivos a analizar; use --output con otra carpeta. No se analizó nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a planilha resumo seria %1, que é um dos arquivos a analisar; use --output com outra pasta. Nada foi analisado.</source>
        <translation>la planilla resumen sería %1, que es uno de los archivos a analizar; use --output con otra carpeta. No se analizó nada.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível criar a pasta de resultados %1: %2.</source>
        <translation>no se pudo crear la carpeta de resultados %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não é possível gravar na pasta de resultados %1: %2.</source>
        <translation>no se puede escribir en la carpeta de resultados %1: %2.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>não foi possível criar a pasta %1: %2.</source>
        <translation>no se pudo crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar o arquivo de resultados %1: %2.</source>
        <translation>no se pudo guardar el archivo de resultados %1: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>não foi possível montar a planilha %1: %2.</source>
        <translation>no se pudo armar la planilla %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>não foi possível gravar a planilha %1: %2.</source>
        <translation>no se pudo guardar la planilla %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>erro inesperado: %1</source>
        <translation>error inesperado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>erro inesperado.</source>
        <translation>error inesperado.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Resumo</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: não foi possível escrever a tabela resumo: %2.
</source>
        <translation>%1: no se pudo escribir la tabla resumen: %2.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>não foi possível gravar a planilha resumo %1: %2.</source>
        <translation>no se pudo guardar la planilla resumen %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não foi possível montar a planilha resumo %1: %2.</source>
        <translation>no se pudo armar la planilla resumen %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/best_widths.cpp" line="+28"/>
        <source>Largura A. Direito: </source>
        <translation>Ancho ida y vuelta der.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura A. Esquerdo: </source>
        <translation>Ancho ida y vuelta izq.: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura Contínuo: </source>
        <translation>Ancho continuo: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; no es un número válido.</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/data_module.cpp" line="-283"/>
        <source>erro desconhecido do banco de dados</source>
        <translation>error desconocido de la base de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo está em uso por outro programa</source>
        <translation>el archivo está siendo usado por otro programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo ou a sua pasta está somente para leitura</source>
        <translation>el archivo o su carpeta es de solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o disco está cheio</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o arquivo não pôde ser aberto</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo está danificado ou não é um banco de dados do Kovantel</source>
        <translation>el archivo está dañado o no es una base de datos de Kovantel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>houve um erro de leitura ou gravação no disco</source>
        <translation>hubo un error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>não há permissão para usar o arquivo</source>
        <translation>no hay permiso para usar el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o arquivo não tem a tabela de resultados</source>
        <translation>el archivo no tiene la tabla de resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>o banco de dados recusou a operação (código %1)</source>
        <translation>la base de datos rechazó la operación (código %1)</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/profile_balance.cpp" line="+47"/>
        <source>Esquerda %1 % · Direita %2 %</source>
        <translation>Izquierda %1 % · Derecha %2 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Centro de massa: no centro</source>
        <translation>Centro de masa: en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centro de massa: %1 m %2</source>
        <translation>Centro de masa: %1 m %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>à direita</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>à esquerda</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <location filename="../src/core/analysis/width_figures.cpp" line="+67"/>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>nenhuma</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>de %1 a %2 m</source>
        <translation>de %1 a %2 m</translation>
    </message>
</context>
<context>
    <name>kov::core::app</name>
    <message>
        <location filename="../src/core/app/file_access.cpp" line="+25"/>
        <source>o arquivo ou a pasta não existe</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>não há espaço livre no disco</source>
        <translation>no hay espacio libre en el disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a cota de disco do usuário acabou</source>
        <translation>se agotó la cuota de disco del usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o sistema de arquivos é somente para leitura</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>é uma pasta, não um arquivo</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>já existe um arquivo com esse nome</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o nome é longo demais</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o caminho tem ligações simbólicas demais</source>
        <translation>la ruta tiene demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>há arquivos abertos demais</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o arquivo ficaria grande demais</source>
        <translation>el archivo quedaría demasiado grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>error de lectura o escritura en el dispositivo</translation>
    </message>
    <message>
        <location filename="../src/core/app/image_file.cpp" line="+32"/>
        <source>A imagem de %1 × %2 pixels é grande demais para ser gravada.</source>
        <translation>La imagen de %1 × %2 píxeles es demasiado grande para guardarla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A imagem está vazia ou não coube na memória e não foi gravada.</source>
        <translation>La imagen está vacía o no entró en la memoria y no se guardó.</translation>
    </message>
    <message>
        <location filename="../src/core/app/numbers.cpp" line="+289"/>
        <source>é grande demais: o programa aceita valores de %1 a %2</source>
        <translation>es demasiado grande: el programa acepta valores de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>não é um número</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&apos;%1&apos; não é um número válido.</source>
        <translation>&apos;%1&apos; no es un número válido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; no es un número entero válido.</translation>
    </message>
    <message>
        <location filename="../src/core/app/test_document.cpp" line="-388"/>
        <source>Montar Teste de Campo</source>
        <translation>Armar ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados do relatório</source>
        <translation>Datos del informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Limitar Coeficiente de Variação (CV)</source>
        <translation>Limitar coeficiente de variación (CV)</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Ficha do ensaio</source>
        <translation>Ficha del ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulação</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Entrada de Dados</source>
        <translation>Ingreso de datos</translation>
    </message>
</context>
<context>
    <name>kov::core::charts</name>
    <message>
        <location filename="../src/core/charts/chart_description.cpp" line="+22"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>em %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/core/charts/comparison.cpp" line="+87"/>
        <location line="+1"/>
        <source>nenhuma</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melhores larguras: %1.</source>
        <translation>Mejores anchos: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m)</source>
        <translation>Gráfico de barras del perfil medio de distribución: masa (g) por distancia (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>, sem dados.</source>
        <translation>, sin datos.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>1 barra</source>
        <translation>1 barra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 barras</source>
        <translation>%1 barras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Maior massa: %1 a %2.</source>
        <translation>Mayor masa: %1 en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menor massa: %1 a %2.</source>
        <translation>Menor masa: %1 en %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m)</source>
        <translation>Gráfico de líneas del coeficiente de variación (%) por ancho de labor (m)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.</source>
        <translation>: una línea para cada recorrido, Ida y vuelta derecho, Ida y vuelta izquierdo y Circuito continuo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugestões de largura marcadas: %1.</source>
        <translation>Sugerencias de ancho marcadas: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma sugestão de largura marcada.</source>
        <translation>Ninguna sugerencia de ancho marcada.</translation>
    </message>
    <message>
        <location filename="../src/core/charts/comparison.cpp" line="-48"/>
        <source>%1 a %2 m</source>
        <translation>%1 a %2 m</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O ensaio &quot;%1&quot; não tem todas as massas preenchidas e não pode ser comparado. Abra-o, complete as massas e salve-o antes.</source>
        <translation>El ensayo &quot;%1&quot; no tiene todas las masas completadas y no se puede comparar. Ábralo, complete las masas y guárdelo antes.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Já há %1 ensaios na comparação. Remova um deles para comparar outro.</source>
        <translation>Ya hay %1 ensayos en la comparación. Quite uno de ellos para comparar otro.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O ensaio &quot;%1&quot; já está na comparação.</source>
        <translation>El ensayo &quot;%1&quot; ya está en la comparación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O ensaio &quot;%1&quot; não pode ser comparado: suas larguras (%2) não se sobrepõem às do ensaio atual (%3).</source>
        <translation>El ensayo &quot;%1&quot; no se puede comparar: sus anchos (%2) no se superponen con los del ensayo actual (%3).</translation>
    </message>
</context>
<context>
    <name>kov::core::export</name>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+22"/>
        <source>DadosColetados.csv</source>
        <translation>DatosRecolectados.csv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resultados.csv</source>
        <translation>Resultados.csv</translation>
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
        <translation>No se pudo guardar el archivo &quot;%1&quot;. Verifique que la carpeta exista y permita escritura, y que el archivo no esté abierto en otro programa.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+40"/>
        <source>Ensaio</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Massas</source>
        <translation>Masas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larguras</source>
        <translation>Anchos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doses</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="-32"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Coletores</source>
        <translation>Bandejas</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Repetições</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passadas</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura do coletor (cm)</source>
        <translation>Ancho de la bandeja (cm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distribuidor</source>
        <translation>Fertilizadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto nitrogenado</source>
        <translation>Producto nitrogenado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Dosis regulada (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura pretendida (m)</source>
        <translation>Ancho previsto (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprimento do coletor (cm)</source>
        <translation>Largo de la bandeja (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation>Regulación (discos, compuerta, TDF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation>Fecha del ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsável</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>a biblioteca libxlsxwriter não está instalada</source>
        <translation>la biblioteca libxlsxwriter no está instalada</translation>
    </message>
    <message>
        <location filename="../src/core/export/report_filling.cpp" line="+28"/>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Neste ensaio, o equilíbrio do perfil entre a esquerda e a direita não pôde ser medido.</source>
        <translation>En este ensayo no se pudo medir el equilibrio del perfil entre la izquierda y la derecha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>coincide com o centro</source>
        <translation>coincide con el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>está a %1 m %2</source>
        <translation>está a %1 m %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>à direita</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>à esquerda</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neste ensaio, %1 % da massa coletada ficou à esquerda do centro e %2 % à direita; o centro de massa %3.</source>
        <translation>En este ensayo, el %1 % de la masa recolectada quedó a la izquierda del centro y el %2 % a la derecha; el centro de masa %3.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>* robustez acima do limite de CV, embora o CV da largura esteja dentro dele.</source>
        <translation>* robustez por encima del límite de CV, aunque el CV del ancho esté dentro de él.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+47"/>
        <location filename="../src/core/export/workbook.cpp" line="-152"/>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>No calculada: falta el largo de la bandeja.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nenhuma largura sugerida dentro do limite de CV.</source>
        <translation>Ningún ancho sugerido dentro del límite de CV.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Larguras simuladas: Alternado Direito %1 m, Alternado Esquerdo %2 m, Contínuo %3 m</source>
        <translation>Anchos simulados: Ida y vuelta derecho %1 m, Ida y vuelta izquierdo %2 m, Circuito continuo %3 m</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>A partir da interpretação dos gráficos e resultados, pode-se determinar a “largura efetiva de
trabalho”, ou seja, a largura de operação que representa a maior eficiência do implemento
dentro de um nível de desuniformidade da distribuição transversal aceitável.

Sendo assim, com o intuito de orientar os usuários, adota-se um cenário em que foi
realizado um teste de campo para avaliar a distribuição do insumo, cujo valor do CV% aceito
for 20%, nenhuma largura avaliada neste teste atinge esse CV.</source>
        <translation>Con la interpretación de los gráficos y resultados se puede determinar el “ancho efectivo de
labor”, es decir, el ancho de operación que representa la mayor eficiencia de la máquina
dentro de un nivel aceptable de desuniformidad de la distribución transversal.

Así, para orientar a los usuarios, se adopta un escenario en el que se realizó
un ensayo de campo para evaluar la distribución del insumo, cuyo valor de CV% aceptado
sea 20%, ningún ancho evaluado en este ensayo alcanza ese CV.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No entanto, para usuários que buscam padrões mais elevados de qualidade em relação a
distribuição transversal, estabelecendo um CV de 15%, nenhuma largura avaliada
atinge esse CV. Alternativamente, caso o CV</source>
        <translation>Sin embargo, para usuarios que buscan estándares de calidad más altos en cuanto a la
distribución transversal, estableciendo un CV del 15%, ningún ancho evaluado
alcanza ese CV. Como alternativa, si el CV</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>desejado seja ainda mais rigoroso, fixado em 10%, nenhuma largura avaliada atinge esse CV.</source>
        <translation>deseado es aún más riguroso, fijado en el 10%, ningún ancho evaluado alcanza ese CV.</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+15"/>
        <location filename="../src/core/export/workbook.cpp" line="+4"/>
        <source>Coletor</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Posição (m)</source>
        <translation>Posición (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1</source>
        <translation>Repetición %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Média</source>
        <translation>Media</translation>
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
        <translation>Ancho de labor</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Alt. Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="+2"/>
        <location filename="../src/core/export/report_filling.cpp" line="-298"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <location line="+4"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/export/workbook.cpp" line="-3"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+2"/>
        <source>Percurso</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <location filename="../src/core/export/csv_export.cpp" line="-1"/>
        <location filename="../src/core/export/report_filling.cpp" line="-4"/>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/export/report_filling.cpp" line="+1"/>
        <location filename="../src/core/export/workbook.cpp" line="+0"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location filename="../src/core/export/workbook.cpp" line="+1"/>
        <source>%1ª largura (m)</source>
        <translation>%1.º ancho (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV na %1ª (%)</source>
        <translation>CV en el %1.º (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite de CV (%)</source>
        <translation>Límite de CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem limite</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Massa média (g)</source>
        <translation>Masa media (g)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetição %1 (g)</source>
        <translation>Repetición %1 (g)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largura de Aplicação (m)</source>
        <translation>Ancho de labor (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt. Direito (kg/ha)</source>
        <translation>Ida y vuelta derecho (kg/ha)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt. Esquerdo (kg/ha)</source>
        <translation>Ida y vuelta izquierdo (kg/ha)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contínuo (kg/ha)</source>
        <translation>Circuito continuo (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura (m)</source>
        <translation>Ancho (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Dosis aplicada (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio da dose regulada (%)</source>
        <translation>Desvío de la dosis regulada (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entre 90 e 110 %</source>
        <translation>Entre 90 y 110 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programa</source>
        <translation>Programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: a planilha não pôde ser montada na pasta temporária &quot;%2&quot;. Verifique se há espaço livre no disco.
(%3)</source>
        <translation>No se pudo guardar el archivo &quot;%1&quot;: la planilla no se pudo armar en la carpeta temporal &quot;%2&quot;. Verifique que haya espacio libre en el disco.
(%3)</translation>
    </message>
</context>
<context>
    <name>kov::core::planner</name>
    <message>
        <location filename="../src/core/planner/layout_plan.cpp" line="+78"/>
        <source>Por favor, adicione a largura total da deposição esperada (m)</source>
        <translation>Por favor, ingrese el ancho total de distribución esperado (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na largura total da deposição</source>
        <translation>Por favor, ingrese un número entero en el ancho total de distribución</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione o valor da largura do Coletor (m)</source>
        <translation>Por favor, ingrese el valor del ancho de la bandeja (m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione a quantidade de coletores na faixa do rodado</source>
        <translation>Por favor, ingrese la cantidad de bandejas en la huella del rodado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores na faixa do rodado</source>
        <translation>Por favor, ingrese un número entero en la cantidad de bandejas en la huella del rodado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores sob a máquina</source>
        <translation>Por favor, ingrese la cantidad de bandejas bajo la máquina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores sob a máquina</source>
        <translation>Por favor, ingrese un número entero en la cantidad de bandejas bajo la máquina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, adicione a quantidade de coletores inexistentes</source>
        <translation>Por favor, ingrese la cantidad de bandejas inexistentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, adicione um número inteiro na quantidade de coletores inexistentes</source>
        <translation>Por favor, ingrese un número entero en la cantidad de bandejas inexistentes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Por favor, adicione uma largura total da deposição maior que zero</source>
        <translation>Por favor, ingrese un ancho total de distribución mayor que cero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor maior que zero (m)</source>
        <translation>Por favor, ingrese un ancho de bandeja mayor que cero (m)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Por favor, adicione uma quantidade de coletores inexistentes igual ou maior que zero</source>
        <translation>Por favor, ingrese una cantidad de bandejas inexistentes igual o mayor que cero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A disposição teria %1 coletores, acima do limite de %2. Aumente a largura do coletor ou diminua a largura total.</source>
        <translation>La disposición tendría %1 bandejas, por encima del límite de %2. Aumente el ancho de la bandeja o reduzca el ancho total.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero</source>
        <translation>Por favor, ingrese una cantidad de bandejas en la huella del rodado igual o mayor que cero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma quantidade de coletores sob a máquina igual ou maior que zero</source>
        <translation>Por favor, ingrese una cantidad de bandejas bajo la máquina igual o mayor que cero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)</source>
        <translation>Por favor, ingrese un ancho de bandeja menor o igual al ancho total de distribución (m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, adicione no máximo %1 coletores sob a máquina</source>
        <translation>Por favor, ingrese como máximo %1 bandejas bajo la máquina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, adicione no máximo %1 coletores na faixa do rodado</source>
        <translation>Por favor, ingrese como máximo %1 bandejas en la huella del rodado</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Média de Coletores Por Metro: %1</source>
        <translation>Promedio de bandejas por metro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores: %1</source>
        <translation>Total de bandejas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Coletores Usados: %1</source>
        <translation>Total de bandejas usadas: %1</translation>
    </message>
</context>
<context>
    <name>kov::core::setup</name>
    <message>
        <location filename="../src/core/setup/interpolation.cpp" line="+77"/>
        <source>O campo da repetição %1 no recipiente %2 não está preenchido.</source>
        <translation>El campo de la repetición %1 en la bandeja %2 no está completado.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O campo da repetição %1 no recipiente %2 não contém um número válido.</source>
        <translation>El campo de la repetición %1 en la bandeja %2 no contiene un número válido.</translation>
    </message>
    <message>
        <location filename="../src/core/setup/mass_file.cpp" line="+25"/>
        <source>o arquivo %1 tem mais de 50 MB e não é um arquivo de massas.</source>
        <translation>el archivo %1 tiene más de 50 MB y no es un archivo de masas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>não foi possível abrir o arquivo %1: %2.</source>
        <translation>no se pudo abrir el archivo %1: %2.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>a linha %1 do arquivo contém o caractere nulo, que não ocorre em texto.</source>
        <translation>la línea %1 del archivo contiene el carácter nulo, que no aparece en un texto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a linha %1 do arquivo contém bytes nulos, que não ocorrem em texto %2; se o arquivo está em UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.</source>
        <translation>la línea %1 del archivo contiene bytes nulos, que no aparecen en un texto %2; si el archivo está en UTF-16, guárdelo con la marca de orden de bytes (BOM) o en UTF-8.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a linha %1 do arquivo contém bytes que não formam texto %2 válido.</source>
        <translation>la línea %1 del archivo contiene bytes que no forman un texto %2 válido.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a linha %1 está em branco.</source>
        <translation>la línea %1 está en blanco.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; não é um número de recipiente válido (linha %2).</source>
        <translation>&apos;%1&apos; no es un número de bandeja válido (línea %2).</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/setup/recent_tests.cpp" line="+80"/>
        <source>%n coletores × %1 %2</source>
        <translation>
            <numerusform>%n bandeja × %1 %2</numerusform>
            <numerusform>%n bandejas × %1 %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/core/setup/test_file.cpp" line="+79"/>
        <source>repetição</source>
        <translation>repetición</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/core/setup/test_file.cpp" line="+0"/>
        <source>repetições</source>
        <translation>repeticiones</translation>
    </message>
    <message>
        <location filename="../src/core/setup/record_sheet.cpp" line="+19"/>
        <source>a dose regulada em kg/ha</source>
        <translation>la dosis regulada en kg/ha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a largura pretendida em metros</source>
        <translation>el ancho previsto en metros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade em km/h</source>
        <translation>la velocidad en km/h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>o comprimento do coletor em cm</source>
        <translation>el largo de la bandeja en cm</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Por favor, coloque %1 como um número maior que 0</source>
        <translation>Por favor, ingrese %1 como un número mayor que 0</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Por favor, coloque a data do ensaio como %1</source>
        <translation>Por favor, ingrese la fecha del ensayo como %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a dose regulada</source>
        <translation>la dosis regulada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a largura pretendida</source>
        <translation>el ancho previsto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a velocidade</source>
        <translation>la velocidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o comprimento do coletor</source>
        <translation>el largo de la bandeja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; da ficha do ensaio não é um número maior que 0</source>
        <translation>%1 &quot;%2&quot; de la ficha del ensayo no es un número mayor que 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a data do ensaio &quot;%1&quot; da ficha do ensaio não é uma data</source>
        <translation>la fecha del ensayo &quot;%1&quot; de la ficha del ensayo no es una fecha</translation>
    </message>
    <message>
        <location filename="../src/core/setup/setup_validation.cpp" line="+34"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número válido.</source>
        <translation>El texto &apos;%1&apos; del campo &quot;%2&quot; no es un número válido.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O texto &apos;%1&apos; do campo &quot;%2&quot; não é um número inteiro válido.</source>
        <translation>El texto &apos;%1&apos; del campo &quot;%2&quot; no es un número entero válido.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado.</source>
        <translation>El programa acepta como máximo 1000 bandejas. Revise el número de bandejas ingresado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Por favor, coloque um número de coletores entre 1 e 200</source>
        <translation>Por favor, ingrese un número de bandejas entre 1 y 200</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Coletores</source>
        <translation>Número de bandejas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de coletores</source>
        <translation>Por favor, ingrese un número entero de bandejas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Projeto otimazado para 200 recipientes, mas pode continuar</source>
        <translation>Proyecto optimizado para 200 bandejas, pero puede continuar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Por favor, coloque um número de repetições entre 1 e 5</source>
        <translation>Por favor, ingrese un número de repeticiones entre 1 y 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número de Repetições</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de repetições</source>
        <translation>Por favor, ingrese un número entero de repeticiones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Por favor, coloque um número de passadas maior do que 1</source>
        <translation>Por favor, ingrese un número de pasadas mayor que 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas</source>
        <translation>Número de pasadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de passadas</source>
        <translation>Por favor, ingrese un número entero de pasadas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Por favor, coloque a largura do coletor maior do que 1</source>
        <translation>Por favor, ingrese un ancho de bandeja mayor que 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Por favor, coloque a largura do coletor maior que 1</source>
        <translation>Por favor, ingrese un ancho de bandeja mayor que 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura de Coletor (cm)</source>
        <translation>Ancho de bandeja (cm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, coloque um número inteiro de largura</source>
        <translation>Por favor, ingrese un número entero de ancho</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; no es un número entero válido.</translation>
    </message>
    <message>
        <location filename="../src/core/setup/test_file.cpp" line="-15"/>
        <source>o número de coletores &quot;%1&quot; não é um número inteiro de 1 a %2</source>
        <translation>el número de bandejas &quot;%1&quot; no es un número entero de 1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o número de repetições &quot;%1&quot; não é um número inteiro de 1 a 5</source>
        <translation>el número de repeticiones &quot;%1&quot; no es un número entero de 1 a 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>o número de passadas &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation>el número de pasadas &quot;%1&quot; no es un número entero a partir de 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a largura de coletor &quot;%1&quot; não é um número inteiro a partir de 1</source>
        <translation>el ancho de bandeja &quot;%1&quot; no es un número entero a partir de 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a grade de massas tem %1, mas o número de repetições é %2</source>
        <translation>la grilla de masas tiene %1, pero el número de repeticiones es %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a repetição %1 da grade de massas tem %2, mas o número de coletores é %3</source>
        <translation>la repetición %1 de la grilla de masas tiene %2, pero el número de bandejas es %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coletor</source>
        <translation>bandeja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coletores</source>
        <translation>bandejas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a massa &quot;%1&quot; da repetição %2, coletor %3, %4</source>
        <translation>la masa &quot;%1&quot; de la repetición %2, bandeja %3, %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o limite de CV &quot;%1&quot; não é um número</source>
        <translation>el límite de CV &quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo</source>
        <translation>Ida y vuelta izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a largura simulada &quot;%1&quot; do padrão %2 %3</source>
        <translation>el ancho simulado &quot;%1&quot; del recorrido %2 %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>O arquivo</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O arquivo &quot;%1&quot;</source>
        <translation>El archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> não é um ensaio do Kovantel.</source>
        <translation> no es un ensayo de Kovantel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> está danificado: o campo &quot;%1&quot; falta ou não é do tipo esperado.</source>
        <translation> está dañado: falta el campo &quot;%1&quot; o no es del tipo esperado.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> está incompleto ou danificado e não pode ser aberto.</source>
        <translation> está incompleto o dañado y no se puede abrir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> foi criado por uma versão mais nova do programa e não pode ser aberto por esta versão. Atualize o Kovantel para abri-lo.</source>
        <translation> fue creado por una versión más nueva del programa y esta versión no lo puede abrir. Actualice Kovantel para abrirlo.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source> não pode ser aberto: %1.</source>
        <translation> no se puede abrir: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> tem mais de 50 MB e não é um ensaio do Kovantel.</source>
        <translation> tiene más de 50 MB y no es un ensayo de Kovantel.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>O ensaio não pode ser gravado: %1.</source>
        <translation>El ensayo no se puede guardar: %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Não foi possível ler o arquivo &quot;%1&quot;.
(%2)</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/core/setup/tray_summary.cpp" line="+18"/>
        <source>O valor digitado não é um número válido</source>
        <translation>El valor ingresado no es un número válido</translation>
    </message>
</context>
<context>
    <name>kov::core::simulation</name>
    <message>
        <location filename="../src/core/simulation/engine.cpp" line="+198"/>
        <source>Média do perfil no solo, bordas incluídas: %1</source>
        <translation>Media del perfil en el suelo, bordes incluidos: %1</translation>
    </message>
    <message>
        <location filename="../src/core/simulation/layer_file.cpp" line="+42"/>
        <source>&apos;%1&apos; %2 (linha %3).</source>
        <translation>&apos;%1&apos; %2 (línea %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; não é um número válido (linha %2).</source>
        <translation>&apos;%1&apos; no es un número válido (línea %2).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>O número de passadas da sobreposição deve ser um número maior que zero.</source>
        <translation>El número de pasadas de la superposición debe ser un número mayor que cero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O número de passadas da sobreposição deve ser um número inteiro.</source>
        <translation>El número de pasadas de la superposición debe ser un número entero.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Erro de codificação de caracteres: %1</source>
        <translation>Error de codificación de caracteres: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erro ao importar arquivo: %1</source>
        <translation>Error al importar el archivo: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>O ensaio &quot;%1&quot; tem coletores de %2 cm e o ensaio atual de %3 cm: a sobreposição é desenhada coletor a coletor e precisa de coletores da mesma largura.</source>
        <translation>El ensayo &quot;%1&quot; tiene bandejas de %2 cm y el ensayo actual de %3 cm: la superposición se dibuja bandeja por bandeja y necesita bandejas del mismo ancho.</translation>
    </message>
    <message>
        <location filename="../src/core/simulation/simulation_inputs.cpp" line="+24"/>
        <source>As larguras de simulação devem ser números em metros.</source>
        <translation>Los anchos de simulación deben ser números en metros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As larguras de simulação não podem ser negativas.</source>
        <translation>Los anchos de simulación no pueden ser negativos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Para simular, a largura de coletor na tela de cadastro deve ser um número inteiro de 1 cm ou mais.</source>
        <translation>Para simular, el ancho de bandeja en la pantalla de carga debe ser un número entero de 1 cm o más.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As larguras de simulação devem ser de no máximo %1 m, dez vezes a largura coberta pelos coletores do teste.</source>
        <translation>Los anchos de simulación deben ser de %1 m como máximo, diez veces el ancho cubierto por las bandejas del ensayo.</translation>
    </message>
</context>
<context>
    <name>kov::help</name>
    <message>
        <location filename="../src/help/tutorial_setup.cpp" line="-313"/>
        <source>Adicione um valor no campo número de coletores para prosseguir.</source>
        <translation>Ingrese un valor en el campo Número de bandejas para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de repetições para prosseguir.</source>
        <translation>Ingrese un valor en el campo Número de repeticiones para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo número de passadas para prosseguir.</source>
        <translation>Ingrese un valor en el campo Número de pasadas para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicione um valor no campo largura do coletor para prosseguir.</source>
        <translation>Ingrese un valor en el campo Ancho de bandeja para continuar.</translation>
    </message>
</context>
<context>
    <name>kov::report</name>
    <message>
        <location filename="../src/core/export/report_texts.cpp" line="+12"/>
        <source>Relatório Geral</source>
        <translation>Informe general</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dados do Experimento</source>
        <translation>Datos del ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informações de Usuário</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Coletores:</source>
        <translation>Número de bandejas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Repetições:</source>
        <translation>Número de repeticiones:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Passadas:</source>
        <translation>Número de pasadas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletor Central: </source>
        <translation>Bandeja central: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamanho do Coletor:</source>
        <translation>Ancho de la bandeja:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não informado</source>
        <translation>No informado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma observação.</source>
        <translation>Ninguna observación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico de Coeficiente de Variação</source>
        <translation>Gráfico del coeficiente de variación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagrama de Perfil</source>
        <translation>Diagrama de perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugestões de Larguras de Aplicação</source>
        <translation>Sugerencias de anchos de labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito (m)</source>
        <translation>Ida y vuelta derecho (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Esquerdo (m)</source>
        <translation>Ida y vuelta izquierdo (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo (m)</source>
        <translation>Continuo (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulção de Aplicação</source>
        <translation>Simulación de la aplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretação</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretação dos Resultados</source>
        <translation>Interpretación de los resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A análise dos resultados é apenas uma orientação auxiliar para quem utiliza o software Kovantel 4.0, não devendo ser a única responsável pela formação da opinião final sobre a máquina utilizada.</source>
        <translation>El análisis de los resultados es solo una orientación auxiliar para quien usa el software Kovantel 4.0 y no debe ser el único fundamento de la opinión final sobre la máquina utilizada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Determinação do Percurso</source>
        <translation>Determinación del recorrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para determinação do sistema de percurso, deve-se efetuar uma análise do perfil de distribuição da máquina a ser utilizada. Quando observado um desequilíbrio no padrão de aplicação da máquina, sendo evidente a menor deposição de produto em um dos lados é indicado o circuito contínuo. Em contrapartida, quando indentificar um perfil de aplicação equilibrado, é possível utilizar o circuito alternado (vai e vem). É válido destacar que tal cenário é apenas uma indicação, sendo necessário estabelecer uma análise conjunta do coeficiente de variação e características operacionais, uma vez que o circuito contínuo pode dificultar o trabalho.</source>
        <translation>Para determinar el sistema de recorrido, se debe analizar el perfil de distribución de la máquina que se usará. Cuando se observa un desequilibrio en el patrón de aplicación de la máquina, con una deposición de producto claramente menor en uno de los lados, se indica el circuito continuo. En cambio, cuando se identifica un perfil de aplicación equilibrado, se puede usar el recorrido alternado (ida y vuelta). Cabe destacar que este escenario es solo una indicación y es necesario un análisis conjunto del coeficiente de variación y de las características operativas, ya que el circuito continuo puede dificultar el trabajo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Largura Efetiva de Trabalho</source>
        <translation>Ancho efectivo de labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A partir da interpretação dos gráficos e resultados, pode-se determinar a “largura efetiva de
trabalho”, ou seja, a largura de operação que representa a maior eficiência do implemento
dentro de um nível de desuniformidade da distribuição transversal aceitável.

Sendo assim, com o intuito de orientar os usuários, adota-se um cenário em que foi
realizado um teste de campo para avaliar a distribuição do insumo, cujo valor do CV% aceito
for 20%, a “largura efetiva de trabalho” será de</source>
        <translation>Con la interpretación de los gráficos y resultados se puede determinar el “ancho efectivo de
labor”, es decir, el ancho de operación que representa la mayor eficiencia de la máquina
dentro de un nivel aceptable de desuniformidad de la distribución transversal.

Así, para orientar a los usuarios, se adopta un escenario en el que se realizó
un ensayo de campo para evaluar la distribución del insumo, cuyo valor de CV% aceptado
sea 20%, el “ancho efectivo de labor” será de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dado 1</source>
        <translation>Dato 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 2</source>
        <translation>Dato 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m, dependendo do tipo</source>
        <translation>m, según el tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de percurso a ser adotado. </source>
        <translation>de recorrido que se adopte. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entanto, para usuários que buscam padrões mais elevados de qualidade em relação a
distribuição transversal, estabelecendo um CV de 15%, a largura efetiva de trabalho será
ajustada para o intervalo de</source>
        <translation>Sin embargo, para usuarios que buscan estándares de calidad más altos en cuanto a la
distribución transversal, estableciendo un CV del 15%, el ancho efectivo de labor se
ajustará al intervalo de</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dado 3</source>
        <translation>Dato 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 4</source>
        <translation>Dato 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metros. Alternativamente, caso o CV </source>
        <translation>metros. Como alternativa, si el CV </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>desejado seja ainda mais rigoroso, fixado em 10%, a largura efetiva de trabalho será de</source>
        <translation>deseado es aún más riguroso, fijado en el 10%, el ancho efectivo de labor será de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 5</source>
        <translation>Dato 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dado 6</source>
        <translation>Dato 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>metros.</source>
        <translation>metros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por fim, caso o usuário deseje realizar as interpretação utilizando coeficientes de variação diferentes ou avaliar outras larguras de trabalho, na aba Gráfico CV existe a possibilidade de efetuar a simulação da largura efetiva de trabalho com qualquer valor de CV ou até mesmo, estabelecer a largura de operação por intermédio na análise visual do gráfico, descartando as sugestões oferecidas pelo software. </source>
        <translation>Por último, si el usuario desea hacer la interpretación con otros coeficientes de variación o evaluar otros anchos de labor, en la pestaña Gráfico CV puede simular el ancho efectivo de labor con cualquier valor de CV o incluso establecer el ancho de operación mediante el análisis visual del gráfico, descartando las sugerencias ofrecidas por el software. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Larguras</source>
        <translation>Anchos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A. Direito</source>
        <translation>Ida y vuelta der.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A. Esquerdo</source>
        <translation>Ida y vuelta izq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contínuo</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 20 %</source>
        <translation>CV hasta 20 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 15 %</source>
        <translation>CV hasta 15 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV até 10 %</source>
        <translation>CV hasta 10 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ficha do Ensaio</source>
        <translation>Ficha del ensayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distribuidor:</source>
        <translation>Fertilizadora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto nitrogenado:</source>
        <translation>Producto nitrogenado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose regulada (kg/ha):</source>
        <translation>Dosis regulada (kg/ha):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura pretendida (m):</source>
        <translation>Ancho previsto (m):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h):</source>
        <translation>Velocidad (km/h):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regulagem (discos, comporta, TDP):</source>
        <translation>Regulación (discos, compuerta, TDF):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio:</source>
        <translation>Fecha del ensayo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsável:</source>
        <translation>Responsable:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprimento do coletor (cm):</source>
        <translation>Largo de la bandeja (cm):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Área do coletor:</source>
        <translation>Área de la bandeja:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equilíbrio do perfil:</source>
        <translation>Equilibrio del perfil:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doses nas Larguras Sugeridas</source>
        <translation>Dosis en los anchos sugeridos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Padrão</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largura (m)</source>
        <translation>Ancho (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV (%)</source>
        <translation>CV (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada (kg/ha)</source>
        <translation>Dosis aplicada (kg/ha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desvio (%)</source>
        <translation>Desvío (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robustez (%)</source>
        <translation>Robustez (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CV das repetições (%)</source>
        <translation>CV de las repeticiones (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternado Direito</source>
        <translation>Ida y vuelta derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dose aplicada: média sobreposta das massas coletadas na largura, por área do coletor (g/m² × 10 = kg/ha). Desvio: diferença entre a dose aplicada e a dose regulada. 90–110 %: a dose aplicada fica entre 90 % e 110 % da dose regulada. Robustez: média dos CVs da tabela nas larguras até 10 % mais estreitas ou mais largas que a sugerida; quando fica bem acima do CV da largura, o CV muda muito com pequenas variações da largura. CV das repetições: o menor e o maior CV das repetições analisadas uma a uma.</source>
        <translation>Dosis aplicada: media superpuesta de las masas recolectadas en el ancho, por área de bandeja (g/m² × 10 = kg/ha). Desvío: diferencia entre la dosis aplicada y la regulada. 90–110 %: la dosis aplicada está entre el 90 % y el 110 % de la regulada. Robustez: media de los CV de la tabla en anchos hasta un 10 % más angostos o más anchos que el sugerido; si queda muy por encima del CV del ancho, el CV cambia mucho con pequeñas variaciones del ancho. CV de las repeticiones: el menor y el mayor CV de las repeticiones analizadas una por una.</translation>
    </message>
</context>
<context>
    <name>kov::setup</name>
    <message>
        <location filename="../src/setup/grid_widgets.cpp" line="+102"/>
        <source>Recipiente %1</source>
        <translation>Bandeja %1</translation>
    </message>
    <message>
        <location filename="../src/setup/record_sheet_dialog.cpp" line="-101"/>
        <source>Distribuidor</source>
        <translation>Fertilizadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dose regulada (kg/ha)</source>
        <translation>Dosis regulada (kg/ha)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Largura pretendida (m)</source>
        <translation>Ancho previsto (m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comprimento do coletor (cm)</source>
        <translation>Largo de la bandeja (cm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regulagem (discos, comporta, TDP)</source>
        <translation>Regulación (discos, compuerta, TDF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vento</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data do ensaio</source>
        <translation>Fecha del ensayo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Responsável</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <location line="+150"/>
        <location line="+1"/>
        <source>Ficha do ensaio</source>
        <translation>Ficha del ensayo</translation>
    </message>
</context>
<context>
    <name>kov::simulation</name>
    <message>
        <location filename="../src/simulation/form8.cpp" line="-30"/>
        <source>Não foi possível salvar a imagem da simulação em &quot;%1&quot;.</source>
        <translation>No se pudo guardar la imagen de la simulación en &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
