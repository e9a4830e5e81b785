<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AnexosSolicitacao</name>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="333"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="338"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="342"/>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="357"/>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; could not be read: %2.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="344"/>
        <source>&quot;%1&quot; não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser anexado.</source>
        <translation>&quot;%1&quot; is not a regular file (it is a folder, a device or a pipe) and cannot be attached.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="347"/>
        <source>O arquivo &quot;%1&quot; tem %2 MB: o tamanho máximo de um anexo é %3 MB.</source>
        <translation>The file &quot;%1&quot; is %2 MB: an attachment may be at most %3 MB.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="359"/>
        <source>O arquivo &quot;%1&quot; mudou enquanto era lido. Tente novamente.</source>
        <translation>The file &quot;%1&quot; changed while it was being read. Try again.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="373"/>
        <source>Deseja excluir o arquivo?</source>
        <translation>Do you want to delete the file?</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="399"/>
        <source>O anexo &quot;%1&quot; não existe mais: outro usuário o excluiu. Feche a tela e abra novamente.</source>
        <translation>The attachment &quot;%1&quot; no longer exists: another user deleted it. Close the screen and open it again.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="403"/>
        <source>O arquivo &quot;%1&quot; não é um documento nem uma imagem e não será aberto aqui, pois poderia executar um programa. Escolha onde salvá-lo.</source>
        <translation>The file &quot;%1&quot; is neither a document nor an image and will not be opened here, as it could run a program. Choose where to save it.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="412"/>
        <source>Não há no computador um programa para abrir o arquivo &quot;%1&quot;.</source>
        <translation>There is no program on this computer to open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="417"/>
        <source>Salvar anexo</source>
        <translation>Save attachment</translation>
    </message>
    <message>
        <location filename="../src/purchase/AnexosSolicitacao.cpp" line="423"/>
        <source>Não foi possível salvar o arquivo em &quot;%1&quot;: %2</source>
        <translation>The file could not be saved to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <location filename="../src/framework/DBControls.cpp" line="355"/>
        <source>O texto colado não é um número: o campo aceita apenas números.</source>
        <translation>The pasted text is not a number: the field accepts numbers only.</translation>
    </message>
</context>
<context>
    <name>DBGrid</name>
    <message>
        <location filename="../src/framework/DBGrid.cpp" line="940"/>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
<context>
    <name>DBNavigator</name>
    <message>
        <location filename="../src/framework/DBNavigator.cpp" line="94"/>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../src/framework/DBNavigator.cpp" line="95"/>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
</context>
<context>
    <name>FechamentoLote</name>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="84"/>
        <source>Esta Solicitação de Compra foi alterada por outro usuário. Feche a tela e abra-a novamente para ver a situação atual.</source>
        <translation>This Purchase Request was changed by another user. Close the screen and open it again to see its current situation.</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="95"/>
        <source>Esta Solicitação de Compra está sendo fechada ou reaberta por outro usuário. Tente novamente em instantes.</source>
        <translation>This Purchase Request is being closed or reopened by another user. Try again in a moment.</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="116"/>
        <location filename="../src/purchase/FechamentoLote.cpp" line="137"/>
        <source>Náo há itens informados na Solicitação de Compra</source>
        <translation>There are no items in the Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/FechamentoLote.cpp" line="139"/>
        <source>Só é possível reabrir Solicitações de Compra que estejam na situação &quot;Aguardando Aprovação&quot;.</source>
        <translation>Only Purchase Requests in the situation &quot;Awaiting Approval&quot; can be reopened.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="27"/>
        <source>Não foi possível ler o arquivo de configurações %1: %2.</source>
        <translation>Could not read the settings file %1: %2.</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="49"/>
        <source>O arquivo de configurações %1 pertence a outro usuário. Ele guarda senhas: deve pertencer ao usuário que executa o programa e somente ele pode lê-lo (chmod 600).</source>
        <translation>The settings file %1 belongs to another user. It holds passwords: it must belong to the user running the program, and only that user may read it (chmod 600).</translation>
    </message>
    <message>
        <location filename="../src/frame/ModuleSettings.cpp" line="53"/>
        <source>O arquivo de configurações %1 pode ser lido ou alterado por outros usuários. Ele guarda senhas: deixe-o somente para o seu dono (chmod 600 %1).</source>
        <translation>The settings file %1 can be read or changed by other users. It holds passwords: leave it to its owner only (chmod 600 %1).</translation>
    </message>
</context>
<context>
    <name>PastaTemporaria</name>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="48"/>
        <source>Não foi possível criar a pasta temporária &quot;%1&quot;: %2</source>
        <translation>The temporary folder &quot;%1&quot; could not be created: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="51"/>
        <source>A pasta temporária &quot;%1&quot; não pode ser usada: não é uma pasta (%2).</source>
        <translation>The temporary folder &quot;%1&quot; cannot be used: it is not a folder (%2).</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="56"/>
        <source>A pasta temporária &quot;%1&quot; não pode ser usada: ela pertence a outro usuário ou outros usuários têm acesso a ela.</source>
        <translation>The temporary folder &quot;%1&quot; cannot be used: it belongs to another user or other users can access it.</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="106"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot; na pasta temporária: %2</source>
        <translation>The file &quot;%1&quot; could not be created in the temporary folder: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="118"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot; na pasta temporária: %2</source>
        <translation>The file &quot;%1&quot; could not be written in the temporary folder: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/PastaTemporaria.cpp" line="125"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot; na pasta temporária: há arquivos demais com esse nome.</source>
        <translation>The file &quot;%1&quot; could not be created in the temporary folder: there are too many files with that name.</translation>
    </message>
</context>
<context>
    <name>RegraAlcada</name>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="169"/>
        <source>Não é permitido misturar itens de &quot;Aplicação Direta&quot; e &quot;Estoque&quot;  no mesma solicitação de compras</source>
        <translation>Items of &quot;Direct Application&quot; and &quot;Stock&quot; may not be mixed in the same purchase request</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="178"/>
        <source>Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de compras tipo &quot;Aplicação Direta&quot; para o %1Objeto de Custo: %2</source>
        <translation>This item cannot be added to the purchase request because there are no &quot;Direct Application&quot; purchase Approval Rules for the %1Cost Object: %2</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="182"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!</source>
        <translation>This item cannot be added to the purchase request because the Approval Rule for Cost Object %1 differs from the rule of the items already added!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="186"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!</source>
        <translation>This item cannot be added to the purchase request because the Approval Rule (BY VALUE) for Cost Object %1 differs from the rule of the items already added!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="197"/>
        <source>Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de compras tipo &quot;Estoque&quot; para a Família: %1 e o Grupo: %2</source>
        <translation>This item cannot be added to the purchase request because there are no &quot;Stock&quot; purchase Approval Rules for Family: %1 and Group: %2</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="201"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para a Família %1 e Grupo %2 diverge da regra dos ítens já incluídos!</source>
        <translation>This item cannot be added to the purchase request because the Approval Rule for Family %1 and Group %2 differs from the rule of the items already added!</translation>
    </message>
    <message>
        <location filename="../src/purchase/RegraAlcada.cpp" line="205"/>
        <source>Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para a Família %1 e Grupo %2 diverge da regra dos ítens já incluídos!</source>
        <translation>This item cannot be added to the purchase request because the Approval Rule (BY VALUE) for Family %1 and Group %2 differs from the rule of the items already added!</translation>
    </message>
</context>
<context>
    <name>RelatorioFechamento</name>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="22"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="23"/>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="24"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="25"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="26"/>
        <source>Classif.</source>
        <translation>Class.</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="27"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="28"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="29"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="30"/>
        <source>Custo Médio</source>
        <translation>Avg. Cost</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="31"/>
        <source>Ult Compra</source>
        <translation>Last Purch.</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="32"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="162"/>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="167"/>
        <source>Chave:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="169"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="178"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="179"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="180"/>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="181"/>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="182"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="183"/>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="184"/>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="185"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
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
        <translation>Direct Application</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="195"/>
        <source>Prioridade Compra?</source>
        <translation>Purchase Priority?</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="241"/>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="246"/>
        <source>Atual</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="247"/>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="248"/>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="249"/>
        <source>Mês Atual</source>
        <translation>This Month</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="250"/>
        <source>Mês Anterior</source>
        <translation>Last Month</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="251"/>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="272"/>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="275"/>
        <source>Pag.</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="295"/>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../src/purchase/RelatorioFechamento.cpp" line="305"/>
        <source>Solicitação de Compra - Lote %1</source>
        <translation>Purchase Request - Batch %1</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <location filename="../src/framework/Report.cpp" line="638"/>
        <source>O relatório não cabe na página: o cabeçalho e o rodapé ocupam toda a altura.</source>
        <translation>The report does not fit on the page: the header and the footer take up the whole height.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="724"/>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>Could not start a new page of the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="776"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="788"/>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>Could not finish printing the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="805"/>
        <location filename="../src/framework/Report.cpp" line="812"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="844"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="29"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="30"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="31"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="32"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="33"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="34"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="35"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="36"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Consult_Form5.cpp" line="37"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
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
        <translation>&amp;New</translation>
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
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>Fechar a tela</source>
        <translation>Fechar a tela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="13"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid2.cpp" line="14"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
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
        <translation>&amp;New</translation>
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
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>Fechar a janela</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="453"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="454"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.h" line="164"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.h" line="167"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Solicitacao_Compra_Usuario</name>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="405"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="788"/>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>The user has no permission for this Company! - Check!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="407"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="808"/>
        <source>Almoxarifado inexistente ou não pertence a empresa selecionada!</source>
        <translation>Warehouse does not exist or does not belong to the selected company!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="410"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="841"/>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>Material not registered for the given warehouse or does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="411"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="842"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1181"/>
        <source>Material não Existente !</source>
        <translation>Material does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="414"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1004"/>
        <source>Funcionário Inexistente !</source>
        <translation>Employee does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="416"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1026"/>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>Service Order does not exist or is closed!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="420"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1157"/>
        <source>Conta contábil inexistente !</source>
        <translation>Ledger account does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="420"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1157"/>
        <source>Empenho Inexistente !</source>
        <translation>Commitment does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="423"/>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1214"/>
        <source>Objeto de Custo Inexistente !</source>
        <translation>Cost Object does not exist!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="444"/>
        <source>Quantidade inválida! Informe um número com até 4 casas decimais.</source>
        <translation>Invalid quantity! Enter a number with up to 4 decimal places.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="758"/>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>For the given material, the Application type must be Direct.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="825"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation cannot be performed with a blocked material!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="851"/>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família!</source>
        <translation>The connected user is not allowed to request purchases of this Material. Check the &quot;Request Purchase&quot; permission in the Family groups register!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="856"/>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>WARNING: The given Material has no default warehouse registered!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="862"/>
        <source>Material imcompatível com o tipo de solicitação!</source>
        <translation>Material incompatible with the request type!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="863"/>
        <source>Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque.</source>
        <translation>For the request type STOCK, only stock materials are accepted.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="873"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>WARNING: According to this material&apos;s identification, it is not released for purchase! </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="897"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! </source>
        <translation>This material cannot be bought, because its group is deactivated! </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1150"/>
        <source>Material deve ser informado antes de selecionar  a Conta contábil !</source>
        <translation>The material must be given before choosing  the Ledger account!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1151"/>
        <source>Material deve ser informado antes de selecionar o empenho !</source>
        <translation>The material must be given before choosing the commitment!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1161"/>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1188"/>
        <source>Conta contábil inválida para o material informado (Material: %1).</source>
        <translation>Ledger account not valid for the given material (Material: %1).</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1191"/>
        <source>Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %1).</source>
        <translation>Only the ledger accounts configured on the &quot;Consumo&quot; tab of this material&apos;s group record may be used(Group: %1).</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1196"/>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Ledger account not valid for this company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1199"/>
        <source>Código conta contábil informado não existe</source>
        <translation>The given ledger account code does not exist</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1217"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not active!!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_Detalhe_Solicitacao_Compra_Usuario.cpp" line="1227"/>
        <source>Material deve ser informado antes de selecionar o empenho!</source>
        <translation>The material must be given before choosing the commitment!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="104"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="120"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="105"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="106"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="121"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="107"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="108"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="122"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="109"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="110"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="111"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="113"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="112"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="114"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="123"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="115"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="116"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="124"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="117"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="118"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="125"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="119"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.h" line="76"/>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="148"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="149"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="150"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/frame/U_Erro.cpp" line="151"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="265"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="266"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="267"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="268"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="269"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="270"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="271"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="272"/>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="272"/>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>CONTENDO</source>
        <translation>CONTAINING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>DIFERENTE</source>
        <translation>DIFFERENT</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>FINALIZADO</source>
        <translation>ENDING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>INICIADO</source>
        <translation>STARTING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MAIOR IGUAL</source>
        <translation>GREATER EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>MENOR IGUAL</source>
        <translation>LESS EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>NULO</source>
        <translation>NULL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="472"/>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="472"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="476"/>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="481"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/C_Global_Form5.cpp" line="474"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="80"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="81"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="82"/>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="83"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Uses the content of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="84"/>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="85"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Uses the beginning of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="86"/>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="87"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Uses the end of the field for the search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal.cpp" line="177"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal2.cpp" line="49"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="141"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="142"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="143"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="144"/>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="145"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5Report.cpp" line="240"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the situations, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPadrao</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="200"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="201"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="202"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="203"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="204"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="205"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="206"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="207"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPorColuna</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="338"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="339"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="340"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="342"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="343"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="351"/>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="352"/>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="353"/>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="135"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="136"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="153"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="154"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="140"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="155"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="156"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="157"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="141"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="158"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="145"/>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="150"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="151"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="152"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="159"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/frame/U_ProcessarContabilizacaoInconsistencia.cpp" line="160"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="19"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="26"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="42"/>
        <source> QUIRA - Sistemas Corporativos</source>
        <translation> QUIRA - Corporate Systems</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="44"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/framework/U_Relatorio_Default5.cpp" line="48"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/C_Form5.cpp" line="44"/>
        <location filename="../src/framework/C_Form5.cpp" line="46"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_Form5.cpp" line="45"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacaoCompraLote</name>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="197"/>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="198"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="214"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="199"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="200"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="201"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="202"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="229"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="203"/>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="204"/>
        <source>Em Compras</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="205"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="232"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="206"/>
        <source>Incompletas</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="209"/>
        <source>Solicitação Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="210"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="211"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="212"/>
        <source>Solicitações Relacionadas</source>
        <translation>Related Requests</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="215"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="216"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="217"/>
        <source>Nº Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="218"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="223"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="225"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="219"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="220"/>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="221"/>
        <source>Tipo</source>
        <translation>Type</translation>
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
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="227"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="228"/>
        <source>Ag. Aprovação</source>
        <translation>Aw. Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="230"/>
        <source>Reprovadas</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="231"/>
        <source>Em Compra</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="233"/>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="384"/>
        <source>A solicitação não existe mais. A lista será atualizada.</source>
        <translation>The request no longer exists. The list will be refreshed.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="440"/>
        <source>ATENÇÃO! Não foi informada a descrição da Solicitação.</source>
        <translation>ATTENTION! The description of the request was not given.</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacaoCompraLoteDetalhe</name>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="217"/>
        <source>Detalhe Solicitação de Compra </source>
        <translation>Purchase Request Detail </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="218"/>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="219"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="220"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="221"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="222"/>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="223"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="223"/>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="224"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="225"/>
        <source>Pesquisar Almoxarifado</source>
        <translation>Search Warehouse</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="226"/>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="227"/>
        <source>Pesquisar Solicitante</source>
        <translation>Search Requester</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="228"/>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="229"/>
        <source>Pesquisar Ordem Serviço</source>
        <translation>Search Service Order</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="230"/>
        <source>Prioridade Compra</source>
        <translation>Purchase Priority</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="231"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="232"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="233"/>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="234"/>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="349"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="349"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="236"/>
        <source>Fechar/Reabrir Solicitação</source>
        <translation>Close/Reopen Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="237"/>
        <source>Relató&amp;rio</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="238"/>
        <source>Ver o relatório de fechamento gravado no lote</source>
        <translation>View the closing report stored in the batch</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="240"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="241"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="242"/>
        <source>N° Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="243"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="244"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="245"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="246"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="247"/>
        <source>Obj. de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="248"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="277"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="249"/>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="250"/>
        <source>Usuário Aprovação</source>
        <translation>Approval User</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="254"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="255"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="256"/>
        <source>Reprovadas</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="257"/>
        <source>Em Compra</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="258"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="259"/>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="248"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="277"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="387"/>
        <source>Náo há itens informados na Solicitação de Compra</source>
        <translation>There are no items in the Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="392"/>
        <source>Só é possível reabrir Solicitações de Compra que estejam na situação &quot;Aguardando Aprovação&quot;.</source>
        <translation>Only Purchase Requests in the situation &quot;Awaiting Approval&quot; can be reopened.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="398"/>
        <source>Deseja reabrir a Solicitação de Compra?</source>
        <translation>Do you want to reopen the Purchase Request?</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="410"/>
        <source>Deseja fechar a Solicitação de Compra?</source>
        <translation>Do you want to close the Purchase Request?</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="431"/>
        <source>Não há relatório de fechamento gravado neste lote.</source>
        <translation>There is no closing report stored in this batch.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="436"/>
        <source>Relatório de fechamento - Lote %1</source>
        <translation>Closing report - Batch %1</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="506"/>
        <source>ATENÇÃO! O lote está fechado: reabra-o para incluir solicitações.</source>
        <translation>WARNING! The batch is closed: reopen it to add requests.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="542"/>
        <source>ATENÇÃO! O lote está fechado: reabra-o para excluir solicitações.</source>
        <translation>WARNING! The batch is closed: reopen it to delete requests.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="545"/>
        <source>ATENÇÃO! Não existem solicitações para excluir.</source>
        <translation>ATTENTION! There are no requests to delete.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="656"/>
        <source>Almoxarifado não cadastrado!</source>
        <translation>Warehouse not registered!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="672"/>
        <source>Funcionário não cadastrado!</source>
        <translation>Employee not registered!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="687"/>
        <source>Ordem Serviço não cadastrada!</source>
        <translation>Service order not registered!</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacoesPendentes</name>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="62"/>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacoesPendentes.cpp" line="63"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>TF_VisualizaPdf</name>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="55"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="56"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="57"/>
        <source>Imprimir o documento</source>
        <translation>Print the document</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="58"/>
        <source>Salvar &amp;como</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="59"/>
        <source>Salvar uma cópia do documento</source>
        <translation>Save a copy of the document</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="60"/>
        <source>A&amp;brir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="61"/>
        <source>Abrir o documento no visualizador de PDF do computador</source>
        <translation>Open the document in the computer&apos;s PDF viewer</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="62"/>
        <source>Páginas: %1</source>
        <translation>Pages: %1</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="89"/>
        <source>O documento &quot;%1&quot; não pode ser exibido: o arquivo gravado não é um PDF válido.</source>
        <translation>The document &quot;%1&quot; cannot be shown: the stored file is not a valid PDF.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="111"/>
        <source>Não foi possível iniciar a impressão do documento.</source>
        <translation>Printing the document could not be started.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="118"/>
        <source>Não foi possível iniciar uma nova página da impressão.</source>
        <translation>A new page of the printout could not be started.</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="136"/>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="136"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="142"/>
        <source>Não foi possível salvar o documento em &quot;%1&quot;: %2</source>
        <translation>The document could not be saved in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/U_VisualizaPdf.cpp" line="153"/>
        <source>Não há no computador um programa para abrir documentos PDF. Use &quot;Salvar como&quot; ou &quot;Imprimir&quot;.</source>
        <translation>There is no program on this computer to open PDF documents. Use &quot;Save as&quot; or &quot;Print&quot;.</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="97"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="98"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="99"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="100"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="117"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="118"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="119"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="120"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>ValidacaoSolicitacao</name>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="75"/>
        <source>A solicitação só pode ser gravada pela tela &quot;Detalhe Solicitação de Compra&quot; aberta nela. Feche a tela e abra a solicitação novamente pelo lote.</source>
        <translation>The request can only be saved from the &quot;Detalhe Solicitação de Compra&quot; screen opened on it. Close the screen and open the request again from the batch.</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="117"/>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>The material does not belong to the warehouse given, please check!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="124"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation is not possible with a blocked material!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="133"/>
        <source>Material inexistente ou não permitido!</source>
        <translation>Material does not exist or is not allowed!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="144"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>This material cannot be bought, because its group is deactivated! <byte value="xd"/>(FAMILY = %1 - %2; GROUP = %3 - %4)</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="156"/>
        <source>Material imcompatível com o tipo de solicitação<byte value="xd"/>Para o tipo de soliticação:<byte value="xd"/>1) ESTOQUE: somente serão aceitos materiais de estoque<byte value="xd"/>2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta</source>
        <translation>Material incompatible with the request type<byte value="xd"/>For the request type:<byte value="xd"/>1) STOCK: only stock materials are accepted<byte value="xd"/>2) DIRECT APPLICATION: accepts stock materials and direct-application materials</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="168"/>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATTENTION: This material has no default conversion unit!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="180"/>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATTENTION: This material is not released for purchase.<byte value="xd"/>Please contact the Purchasing Department.</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="184"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to this material&apos;s identification, it is not released for purchase! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="238"/>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATTENTION: No cost object given for the current user. Please check!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="257"/>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATTENTION: The current user may not use the cost object given!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="265"/>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>The quantity must be greater than ZERO!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="286"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="300"/>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger Account invalid or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="345"/>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>The request date (%1)<byte value="xd"/>cannot be later than the<byte value="xd"/>expected delivery date (%2).</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="356"/>
        <source>É necessário informar a Conta contábil!</source>
        <translation>The ledger account must be given!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="357"/>
        <source>É necessário informar o Empenho !</source>
        <translation>The commitment must be given!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="365"/>
        <source>Precisa digitar Solicitante !</source>
        <translation>The requester must be typed!</translation>
    </message>
    <message>
        <location filename="../src/purchase/ValidacaoSolicitacao.cpp" line="376"/>
        <source>ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!</source>
        <translation>ATTENTION: Warehouse not registered for this Material. Check the Materials register!</translation>
    </message>
</context>
<context>
    <name>db::mensagens</name>
    <message>
        <location filename="../src/db/Error.cpp" line="9"/>
        <source>Este registro foi alterado por outro usuário. Feche a tela e abra novamente.</source>
        <translation>This record was changed by another user. Close the screen and open it again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="15"/>
        <source>Este registro está em uso por outro usuário. Tente novamente em alguns instantes.</source>
        <translation>This record is in use by another user. Try again in a few moments.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="21"/>
        <source>A operação demorou mais que o tempo permitido e foi interrompida. Tente novamente.</source>
        <translation>The operation took longer than allowed and was stopped. Try again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="27"/>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e abra a tela novamente.</source>
        <translation>The connection to the database was lost. Check the network and open the screen again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="33"/>
        <source>Não é possível gravar agora: há uma transação do sistema em aberto nesta conexão. Conclua-a e tente novamente.</source>
        <translation>Cannot save now: a transaction of the system is open on this connection. Finish it and try again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="40"/>
        <source>O banco de dados desfez a gravação e nada foi gravado. Tente novamente.</source>
        <translation>The database undid the save and nothing was saved. Try again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="46"/>
        <source>&quot;%1&quot; não é um número válido.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="51"/>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="56"/>
        <source>O texto contém um caractere nulo, que o banco de dados não guarda: retire-o e tente de novo.</source>
        <translation>The text holds a null character, which the database cannot store: remove it and try again.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="62"/>
        <source>Não é possível gravar: a conexão do sistema com o banco de dados está somente para leitura (default_transaction_read_only). O sistema precisa abrir a conexão permitindo gravações.</source>
        <translation>Cannot save: the system&apos;s connection to the database is read only (default_transaction_read_only). The system must open the connection allowing writes.</translation>
    </message>
    <message>
        <location filename="../src/db/Error.cpp" line="70"/>
        <source>O número %1 é grande demais para este campo.</source>
        <translation>The number %1 is too large for this field.</translation>
    </message>
</context>
</TS>
