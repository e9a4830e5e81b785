<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>AnexosSolicitacao</name>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="333"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="338"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="342"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="357"/>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2.</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="344"/>
        <source>&quot;%1&quot; não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser anexado.</source>
        <translation>&quot;%1&quot; no es un archivo común (es una carpeta, un dispositivo o un canal) y no se puede adjuntar.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="347"/>
        <source>O arquivo &quot;%1&quot; tem %2 MB: o tamanho máximo de um anexo é %3 MB.</source>
        <translation>El archivo &quot;%1&quot; tiene %2 MB: el tamaño máximo de un adjunto es %3 MB.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="359"/>
        <source>O arquivo &quot;%1&quot; mudou enquanto era lido. Tente novamente.</source>
        <translation>El archivo &quot;%1&quot; cambió mientras se leía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="373"/>
        <source>Deseja excluir o arquivo?</source>
        <translation>¿Desea eliminar el archivo?</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="399"/>
        <source>O anexo &quot;%1&quot; não existe mais: outro usuário o excluiu. Feche a tela e abra novamente.</source>
        <translation>El adjunto &quot;%1&quot; ya no existe: otro usuario lo eliminó. Cierre la pantalla y ábrala de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="403"/>
        <source>O arquivo &quot;%1&quot; não é um documento nem uma imagem e não será aberto aqui, pois poderia executar um programa. Escolha onde salvá-lo.</source>
        <translation>El archivo &quot;%1&quot; no es un documento ni una imagen y no se abrirá aquí, porque podría ejecutar un programa. Elija dónde guardarlo.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="412"/>
        <source>Não há no computador um programa para abrir o arquivo &quot;%1&quot;.</source>
        <translation>No hay en el equipo un programa para abrir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="417"/>
        <source>Salvar anexo</source>
        <translation>Guardar adjunto</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="423"/>
        <source>Não foi possível salvar o arquivo em &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar el archivo en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <location filename="../src/framework/DBControls.cpp" line="355"/>
        <source>O texto colado não é um número: o campo aceita apenas números.</source>
        <translation>El texto pegado no es un número: el campo acepta solo números.</translation>
    </message>
</context>
<context>
    <name>DBGrid</name>
    <message>
        <location filename="../src/framework/DBGrid.cpp" line="940"/>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;Sin datos para mostrar&gt;</translation>
    </message>
</context>
<context>
    <name>DBNavigator</name>
    <message>
        <location filename="../src/framework/DBNavigator.cpp" line="94"/>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <location filename="../src/framework/DBNavigator.cpp" line="95"/>
        <source>Excluir registro</source>
        <translation>Borrar registro</translation>
    </message>
</context>
<context>
    <name>FechamentoLote</name>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="84"/>
        <source>Esta Solicitação de Compra foi alterada por outro usuário. Feche a tela e abra-a novamente para ver a situação atual.</source>
        <translation>Esta Solicitud de Compra fue modificada por otro usuario. Cierre la pantalla y ábrala nuevamente para ver la situación actual.</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="95"/>
        <source>Esta Solicitação de Compra está sendo fechada ou reaberta por outro usuário. Tente novamente em instantes.</source>
        <translation>Esta Solicitud de Compra está siendo cerrada o reabierta por otro usuario. Intente nuevamente en unos instantes.</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="116"/>
        <location filename="../src/purchase/FechamentoLote.cpp" line="137"/>
        <source>Náo há itens informados na Solicitação de Compra</source>
        <translation>No hay ítems informados en la Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="139"/>
        <source>Só é possível reabrir Solicitações de Compra que estejam na situação &quot;Aguardando Aprovação&quot;.</source>
        <translation>Solo es posible reabrir Solicitudes de Compra que estén en la situación &quot;Aguardando Aprobación&quot;.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="27"/>
        <source>Não foi possível ler o arquivo de configurações %1: %2.</source>
        <translation>No se pudo leer el archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="49"/>
        <source>O arquivo de configurações %1 pertence a outro usuário. Ele guarda senhas: deve pertencer ao usuário que executa o programa e somente ele pode lê-lo (chmod 600).</source>
        <translation>El archivo de configuración %1 pertenece a otro usuario. Guarda contraseñas: debe pertenecer al usuario que ejecuta el programa y solo él puede leerlo (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="53"/>
        <source>O arquivo de configurações %1 pode ser lido ou alterado por outros usuários. Ele guarda senhas: deixe-o somente para o seu dono (chmod 600 %1).</source>
        <translation>El archivo de configuración %1 puede ser leído o modificado por otros usuarios. Guarda contraseñas: déjelo solo para su dueño (chmod 600 %1).</translation>
    </message>
</context>
<context>
    <name>PastaTemporaria</name>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="48"/>
        <source>Não foi possível criar a pasta temporária &quot;%1&quot;: %2</source>
        <translation>No fue posible crear la carpeta temporal &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="51"/>
        <source>A pasta temporária &quot;%1&quot; não pode ser usada: não é uma pasta (%2).</source>
        <translation>La carpeta temporal &quot;%1&quot; no puede ser usada: no es una carpeta (%2).</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="56"/>
        <source>A pasta temporária &quot;%1&quot; não pode ser usada: ela pertence a outro usuário ou outros usuários têm acesso a ela.</source>
        <translation>La carpeta temporal &quot;%1&quot; no puede ser usada: pertenece a otro usuario u otros usuarios tienen acceso a ella.</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="106"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot; na pasta temporária: %2</source>
        <translation>No fue posible crear el archivo &quot;%1&quot; en la carpeta temporal: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="118"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot; na pasta temporária: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot; en la carpeta temporal: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="125"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot; na pasta temporária: há arquivos demais com esse nome.</source>
        <translation>No fue posible crear el archivo &quot;%1&quot; en la carpeta temporal: hay demasiados archivos con ese nombre.</translation>
    </message>
</context>
<context>
    <name>RegraAlcada</name>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="169"/>
        <source>Não é permitido misturar itens de &quot;Aplicação Direta&quot; e &quot;Estoque&quot;  no mesma solicitação de compras</source>
        <translation>No se permite mezclar ítems de &quot;Aplicación Directa&quot; y &quot;Stock&quot; en la misma solicitud de compras</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="178"/>
        <source>Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de compras tipo &quot;Aplicação Direta&quot; para o %1Objeto de Custo: %2</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque no tiene Reglas de Aprobación de compras tipo &quot;Aplicación Directa&quot; para el %1Objeto de Costo: %2</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="182"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque la Regla de Aprobación para el Objeto de Costo %1 difiere de la regla de los ítems ya incluidos!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="186"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque la Regla de Aprobación (POR VALOR) para el Objeto de Costo %1 difiere de la regla de los ítems ya incluidos!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="197"/>
        <source>Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de compras tipo &quot;Estoque&quot; para a Família: %1 e o Grupo: %2</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque no tiene Reglas de Aprobación de compras tipo &quot;Stock&quot; para la Familia: %1 y el Grupo: %2</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="201"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para a Família %1 e Grupo %2 diverge da regra dos ítens já incluídos!</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque la Regla de Aprobación para la Familia %1 y Grupo %2 difiere de la regla de los ítems ya incluidos!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="205"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para a Família %1 e Grupo %2 diverge da regra dos ítens já incluídos!</source>
        <translation>Este ítem no puede ser incluido en la solicitud de compras porque la Regla de Aprobación (POR VALOR) para la Familia %1 y Grupo %2 difiere de la regla de los ítems ya incluidos!</translation>
    </message>
</context>
<context>
    <name>RelatorioFechamento</name>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="22"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="23"/>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="24"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="25"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="26"/>
        <source>Classif.</source>
        <translation>Clasif.</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="27"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="28"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="29"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="30"/>
        <source>Custo Médio</source>
        <translation>Costo Medio</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="31"/>
        <source>Ult Compra</source>
        <translation>Últ Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="32"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="162"/>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="167"/>
        <source>Chave:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="169"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="178"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="179"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="180"/>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="181"/>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="182"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="183"/>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="184"/>
        <source>Ordem Serviço</source>
        <translation>Orden Servicio</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="185"/>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="191"/>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="236"/>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="240"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="193"/>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="195"/>
        <source>Prioridade Compra?</source>
        <translation>¿Prioridad Compra?</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="241"/>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="246"/>
        <source>Atual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="247"/>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="248"/>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="249"/>
        <source>Mês Atual</source>
        <translation>Mes Actual</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="250"/>
        <source>Mês Anterior</source>
        <translation>Mes Anterior</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="251"/>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="272"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="275"/>
        <source>Pag.</source>
        <translation>Pág.</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="295"/>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="305"/>
        <source>Solicitação de Compra - Lote %1</source>
        <translation>Solicitud de Compra - Lote %1</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <location filename="../src/framework/Report.cpp" line="638"/>
        <source>O relatório não cabe na página: o cabeçalho e o rodapé ocupam toda a altura.</source>
        <translation>El informe no cabe en la página: el encabezado y el pie ocupan toda la altura.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="724"/>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>No fue posible iniciar una nueva página del informe.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="776"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="788"/>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>No fue posible concluir la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="805"/>
        <location filename="../src/framework/Report.cpp" line="812"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="844"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="29"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="30"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="31"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="32"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="33"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="34"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="35"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="36"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="37"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="12"/>
        <source>F_DetailGrid2</source>
        <translation>F_DetailGrid2</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="12"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="12"/>
        <source>Grava e insere um novo registro</source>
        <translation>Grava e insere um novo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="12"/>
        <source>&amp;Grava</source>
        <translation>&amp;Grava</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>Grava e fecha a tela</source>
        <translation>Grava e fecha a tela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>Fechar a tela</source>
        <translation>Fechar a tela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="14"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="452"/>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="452"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="452"/>
        <source>Gravar e inserir um registro</source>
        <translation>Gravar e inserir um registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="452"/>
        <source>&amp;Grava</source>
        <translation>&amp;Grava</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>Gravar e fechar a tela</source>
        <translation>Gravar e fechar a tela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>Fechar a janela</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="454"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.h" line="164"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.h" line="167"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Solicitacao_Compra_Usuario</name>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="405"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="788"/>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>¡El usuario no tiene permiso para esta Empresa! - ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="407"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="808"/>
        <source>Almoxarifado inexistente ou não pertence a empresa selecionada!</source>
        <translation>¡Almacén inexistente o no pertenece a la empresa seleccionada!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="410"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="841"/>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>¡Material no registrado para el almacén informado o inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="411"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="842"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1181"/>
        <source>Material não Existente !</source>
        <translation>¡Material inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="414"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1004"/>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="416"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1026"/>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>¡Orden de Servicio inexistente o cerrada!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="420"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1157"/>
        <source>Conta contábil inexistente !</source>
        <translation>¡Cuenta contable inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="420"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1157"/>
        <source>Empenho Inexistente !</source>
        <translation>¡Compromiso inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="423"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1214"/>
        <source>Objeto de Custo Inexistente !</source>
        <translation>¡Objeto de Costo inexistente!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="444"/>
        <source>Quantidade inválida! Informe um número com até 4 casas decimais.</source>
        <translation>¡Cantidad inválida! Informe un número con hasta 4 decimales.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="758"/>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>Para el material informado, el tipo de Aplicación debe ser Directa.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="825"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="851"/>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família!</source>
        <translation>El usuario conectado no tiene permiso para solicitar la compra de este Material. ¡Verifique el permiso &quot;Solicitar Compra&quot; en el registro de grupos de Familia!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="856"/>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATENCIÓN: ¡El Material informado no tiene un almacén estándar registrado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="862"/>
        <source>Material imcompatível com o tipo de solicitação!</source>
        <translation>¡Material incompatible con el tipo de solicitud!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="863"/>
        <source>Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque.</source>
        <translation>Para el tipo de solicitud ESTOQUE, solo se aceptarán materiales de stock.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="873"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra! </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="897"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! </source>
        <translation>¡No será posible comprar este material, pues su grupo está desactivado! </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1150"/>
        <source>Material deve ser informado antes de selecionar  a Conta contábil !</source>
        <translation>¡El material debe informarse antes de seleccionar  la Cuenta contable!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1151"/>
        <source>Material deve ser informado antes de selecionar o empenho !</source>
        <translation>¡El material debe informarse antes de seleccionar el compromiso!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1161"/>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso desactivado!!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1188"/>
        <source>Conta contábil inválida para o material informado (Material: %1).</source>
        <translation>Cuenta contable inválida para el material informado (Material: %1).</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1191"/>
        <source>Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %1).</source>
        <translation>Solo se permitirá el uso de las cuentas contables configuradas en la pestaña &quot;Consumo&quot; del registro del grupo de este material(Grupo: %1).</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1196"/>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Cuenta contable inválida para esta empresa</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1199"/>
        <source>Código conta contábil informado não existe</source>
        <translation>El código de cuenta contable informado no existe</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1217"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está activo!!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1227"/>
        <source>Material deve ser informado antes de selecionar o empenho!</source>
        <translation>¡El material debe informarse antes de seleccionar el compromiso!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="104"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="120"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="105"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="106"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="121"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="107"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="108"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="122"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="109"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="110"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="111"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="113"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="112"/>
        <source>&amp;Pesquisa</source>
        <translation>Bús&amp;queda</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="114"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="123"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="115"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="116"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="124"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="117"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="118"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="125"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="119"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.h" line="76"/>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="148"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="149"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="150"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="151"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="265"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="266"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="267"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="268"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="269"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="270"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="271"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="272"/>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="272"/>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>CONTENDO</source>
        <translation>CONTENIENDO</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>DIFERENTE</source>
        <translation>DIFERENTE</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>FINALIZADO</source>
        <translation>TERMINADO</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>INICIADO</source>
        <translation>INICIADO</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR IGUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MENOR IGUAL</source>
        <translation>MENOR IGUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>NULO</source>
        <translation>NULO</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="472"/>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="472"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="476"/>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="481"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/C_Global_Form5.cpp" line="474"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="80"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="81"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="82"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="83"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="84"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="85"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="86"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="87"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="177"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal2.cpp" line="49"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="141"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="142"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="143"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="144"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="145"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="240"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPadrao</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="200"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="201"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="202"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="203"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="204"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="205"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="206"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="207"/>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPorColuna</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="338"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="339"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="340"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="342"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="343"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="351"/>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="352"/>
        <source>Iniciado</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="353"/>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="135"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="136"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="153"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="154"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="155"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="156"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="157"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="158"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="145"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="150"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="151"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="152"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="159"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="160"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="19"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="26"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="42"/>
        <source> QUIRA - Sistemas Corporativos</source>
        <translation> QUIRA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="44"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="48"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/C_Form5.cpp" line="44"/>
        <location filename="../src/framework/C_Form5.cpp" line="46"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Form5.cpp" line="45"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacaoCompraLote</name>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="197"/>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="198"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="214"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="199"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="200"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="201"/>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="202"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="229"/>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="203"/>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="204"/>
        <source>Em Compras</source>
        <translation>En Compras</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="205"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="232"/>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="206"/>
        <source>Incompletas</source>
        <translation>Incompletas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="209"/>
        <source>Solicitação Compra</source>
        <translation>Solicitud Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="210"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="211"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="212"/>
        <source>Solicitações Relacionadas</source>
        <translation>Solicitudes Relacionadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="215"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="216"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="217"/>
        <source>Nº Solicitação</source>
        <translation>Nº Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="218"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="223"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="225"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="219"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="220"/>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="221"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="222"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="224"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="226"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="227"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="228"/>
        <source>Ag. Aprovação</source>
        <translation>Esp. Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="230"/>
        <source>Reprovadas</source>
        <translation>Rechazadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="231"/>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="233"/>
        <source>Baixadas</source>
        <translation>Dadas de Baja</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="384"/>
        <source>A solicitação não existe mais. A lista será atualizada.</source>
        <translation>La solicitud ya no existe. La lista se actualizará.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="440"/>
        <source>ATENÇÃO! Não foi informada a descrição da Solicitação.</source>
        <translation>¡ATENCIÓN! No se informó la descripción de la Solicitud.</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacaoCompraLoteDetalhe</name>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="217"/>
        <source>Detalhe Solicitação de Compra </source>
        <translation>Detalle Solicitud de Compra </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="218"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="219"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="220"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="221"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="222"/>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="223"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="223"/>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="224"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="225"/>
        <source>Pesquisar Almoxarifado</source>
        <translation>Buscar Almacén</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="226"/>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="227"/>
        <source>Pesquisar Solicitante</source>
        <translation>Buscar Solicitante</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="228"/>
        <source>Ordem Serviço</source>
        <translation>Orden de Servicio</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="229"/>
        <source>Pesquisar Ordem Serviço</source>
        <translation>Buscar Orden de Servicio</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="230"/>
        <source>Prioridade Compra</source>
        <translation>Prioridad de Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="231"/>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="232"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="233"/>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="234"/>
        <source>Data: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="349"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="349"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="236"/>
        <source>Fechar/Reabrir Solicitação</source>
        <translation>Cerrar/Reabrir Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="237"/>
        <source>Relató&amp;rio</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="238"/>
        <source>Ver o relatório de fechamento gravado no lote</source>
        <translation>Ver el informe de cierre grabado en el lote</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="240"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="241"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="242"/>
        <source>N° Solicitação</source>
        <translation>N° Solicitud</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="243"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="244"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="245"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="246"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="247"/>
        <source>Obj. de Custo</source>
        <translation>Obj. de Costo</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="248"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="277"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="249"/>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="250"/>
        <source>Usuário Aprovação</source>
        <translation>Usuario Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="254"/>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="255"/>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="256"/>
        <source>Reprovadas</source>
        <translation>Rechazadas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="257"/>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="258"/>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="259"/>
        <source>Baixadas</source>
        <translation>Dadas de Baja</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="248"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="277"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="387"/>
        <source>Náo há itens informados na Solicitação de Compra</source>
        <translation>No hay ítems informados en la Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="392"/>
        <source>Só é possível reabrir Solicitações de Compra que estejam na situação &quot;Aguardando Aprovação&quot;.</source>
        <translation>Solo es posible reabrir Solicitudes de Compra que estén en la situación &quot;Aguardando Aprobación&quot;.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="398"/>
        <source>Deseja reabrir a Solicitação de Compra?</source>
        <translation>¿Desea reabrir la Solicitud de Compra?</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="410"/>
        <source>Deseja fechar a Solicitação de Compra?</source>
        <translation>¿Desea cerrar la Solicitud de Compra?</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="431"/>
        <source>Não há relatório de fechamento gravado neste lote.</source>
        <translation>No hay informe de cierre grabado en este lote.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="436"/>
        <source>Relatório de fechamento - Lote %1</source>
        <translation>Informe de cierre - Lote %1</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="506"/>
        <source>ATENÇÃO! O lote está fechado: reabra-o para incluir solicitações.</source>
        <translation>¡ATENCIÓN! El lote está cerrado: reábralo para incluir solicitudes.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="542"/>
        <source>ATENÇÃO! O lote está fechado: reabra-o para excluir solicitações.</source>
        <translation>¡ATENCIÓN! El lote está cerrado: reábralo para borrar solicitudes.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="545"/>
        <source>ATENÇÃO! Não existem solicitações para excluir.</source>
        <translation>¡ATENCIÓN! No hay solicitudes para borrar.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="656"/>
        <source>Almoxarifado não cadastrado!</source>
        <translation>¡Almacén no registrado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="672"/>
        <source>Funcionário não cadastrado!</source>
        <translation>¡Empleado no registrado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="687"/>
        <source>Ordem Serviço não cadastrada!</source>
        <translation>¡Orden de Servicio no registrada!</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacoesPendentes</name>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="62"/>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>TF_VisualizaPdf</name>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="55"/>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="56"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="57"/>
        <source>Imprimir o documento</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="58"/>
        <source>Salvar &amp;como</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="59"/>
        <source>Salvar uma cópia do documento</source>
        <translation>Guardar una copia del documento</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="60"/>
        <source>A&amp;brir</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="61"/>
        <source>Abrir o documento no visualizador de PDF do computador</source>
        <translation>Abrir el documento en el visor de PDF del computador</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="62"/>
        <source>Páginas: %1</source>
        <translation>Páginas: %1</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="89"/>
        <source>O documento &quot;%1&quot; não pode ser exibido: o arquivo gravado não é um PDF válido.</source>
        <translation>El documento &quot;%1&quot; no puede ser mostrado: el archivo grabado no es un PDF válido.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="111"/>
        <source>Não foi possível iniciar a impressão do documento.</source>
        <translation>No fue posible iniciar la impresión del documento.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="118"/>
        <source>Não foi possível iniciar uma nova página da impressão.</source>
        <translation>No fue posible iniciar una nueva página de la impresión.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="136"/>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="136"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="142"/>
        <source>Não foi possível salvar o documento em &quot;%1&quot;: %2</source>
        <translation>No fue posible guardar el documento en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="153"/>
        <source>Não há no computador um programa para abrir documentos PDF. Use &quot;Salvar como&quot; ou &quot;Imprimir&quot;.</source>
        <translation>No hay en el computador un programa para abrir documentos PDF. Use &quot;Guardar como&quot; o &quot;Imprimir&quot;.</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="97"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="98"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="99"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="100"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="117"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="118"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="119"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="120"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>ValidacaoSolicitacao</name>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="75"/>
        <source>A solicitação só pode ser gravada pela tela &quot;Detalhe Solicitação de Compra&quot; aberta nela. Feche a tela e abra a solicitação novamente pelo lote.</source>
        <translation>La solicitud solo puede grabarse desde la pantalla &quot;Detalhe Solicitação de Compra&quot; abierta sobre ella. Cierre la pantalla y abra la solicitud nuevamente desde el lote.</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="117"/>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>¡El material no pertenece al almacén informado, verifique!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="124"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="133"/>
        <source>Material inexistente ou não permitido!</source>
        <translation>¡Material inexistente o no permitido!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="144"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>¡No será posible comprar este material, pues su grupo está desactivado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="156"/>
        <source>Material imcompatível com o tipo de solicitação<byte value="xd"/>Para o tipo de soliticação:<byte value="xd"/>1) ESTOQUE: somente serão aceitos materiais de estoque<byte value="xd"/>2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta</source>
        <translation>Material incompatible con el tipo de solicitud<byte value="xd"/>Para el tipo de solicitud:<byte value="xd"/>1) STOCK: solo se aceptan materiales de stock<byte value="xd"/>2) APLICACIÓN DIRECTA: acepta materiales de stock y materiales de aplicación directa</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="168"/>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATENCIÓN: ¡Este material no tiene una unidad de conversión predeterminada!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="180"/>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATENCIÓN: Este material no está liberado para compra.<byte value="xd"/>Por favor, póngase en contacto con el Departamento de Compras.</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="184"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="238"/>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATENCIÓN: Objeto de costo no informado para el usuario actual. ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="257"/>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATENCIÓN: ¡El usuario actual no tiene permiso para utilizar el objeto de costo informado!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="265"/>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>¡La cantidad debe ser mayor que CERO!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="286"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="300"/>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="345"/>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>La fecha de solicitud (%1)<byte value="xd"/>no puede ser mayor que la<byte value="xd"/>fecha prevista de entrega (%2).</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="356"/>
        <source>É necessário informar a Conta contábil!</source>
        <translation>¡Es necesario informar la Cuenta contable!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="357"/>
        <source>É necessário informar o Empenho !</source>
        <translation>¡Es necesario informar el Compromiso!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="365"/>
        <source>Precisa digitar Solicitante !</source>
        <translation>¡Debe digitar el Solicitante!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="376"/>
        <source>ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!</source>
        <translation>ATENCIÓN: Almacén no registrado para este Material. ¡Verifique el registro de Materiales!</translation>
    </message>
</context>
<context>
    <name>db::mensagens</name>
    <message>
        <location filename="../src/db/Error.cpp" line="9"/>
        <source>Este registro foi alterado por outro usuário. Feche a tela e abra novamente.</source>
        <translation>Este registro fue modificado por otro usuario. Cierre la pantalla y ábrala de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="15"/>
        <source>Este registro está em uso por outro usuário. Tente novamente em alguns instantes.</source>
        <translation>Este registro está en uso por otro usuario. Inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="21"/>
        <source>A operação demorou mais que o tempo permitido e foi interrompida. Tente novamente.</source>
        <translation>La operación tardó más que el tiempo permitido y fue interrumpida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="27"/>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e abra a tela novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Verifique la red y abra la pantalla de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="33"/>
        <source>Não é possível gravar agora: há uma transação do sistema em aberto nesta conexão. Conclua-a e tente novamente.</source>
        <translation>No es posible grabar ahora: hay una transacción del sistema abierta en esta conexión. Finalícela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="40"/>
        <source>O banco de dados desfez a gravação e nada foi gravado. Tente novamente.</source>
        <translation>La base de datos deshizo la grabación y no se grabó nada. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="46"/>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="51"/>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="56"/>
        <source>O texto contém um caractere nulo, que o banco de dados não guarda: retire-o e tente de novo.</source>
        <translation>El texto contiene un carácter nulo, que la base de datos no guarda: quítelo e intente de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="62"/>
        <source>Não é possível gravar: a conexão do sistema com o banco de dados está somente para leitura (default_transaction_read_only). O sistema precisa abrir a conexão permitindo gravações.</source>
        <translation>No es posible grabar: la conexión del sistema con la base de datos es de solo lectura (default_transaction_read_only). El sistema debe abrir la conexión permitiendo grabaciones.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="70"/>
        <source>O número %1 é grande demais para este campo.</source>
        <translation>El número %1 es demasiado grande para este campo.</translation>
    </message>
</context>
</TS>
