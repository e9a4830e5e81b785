<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>DBDateEdit</name>
    <message>
        <location filename="../src/framework/DBControls.cpp" line="387"/>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <location filename="../src/framework/DBControls.cpp" line="287"/>
        <source>O texto colado não é um número: o campo aceita apenas números.</source>
        <translation>The pasted text is not a number: the field accepts numbers only.</translation>
    </message>
</context>
<context>
    <name>DBGrid</name>
    <message>
        <location filename="../src/framework/DBGrid.cpp" line="897"/>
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
    <name>ReportDocument</name>
    <message>
        <location filename="../src/framework/Report.cpp" line="638"/>
        <source>O relatório não cabe na página: o cabeçalho e o rodapé ocupam toda a altura.</source>
        <translation>The report does not fit on the page: the header and the footer take up the whole height.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="723"/>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>Could not start a new page of the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="775"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="787"/>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>Could not finish printing the report.</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="804"/>
        <location filename="../src/framework/Report.cpp" line="811"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/framework/Report.cpp" line="843"/>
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
        <location filename="../src/framework/C_DetailGrid5.cpp" line="414"/>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="414"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="414"/>
        <source>Gravar e inserir um registro</source>
        <translation>Gravar e inserir um registro</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="414"/>
        <source>&amp;Grava</source>
        <translation>&amp;Grava</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="415"/>
        <source>Gravar e fechar a tela</source>
        <translation>Gravar e fechar a tela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="415"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="415"/>
        <source>Fechar a janela</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="415"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="415"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/C_DetailGrid5.cpp" line="416"/>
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
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="115"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="131"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="116"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="117"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="132"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="118"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="119"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="133"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="120"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="121"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="122"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="124"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="123"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="125"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="134"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="126"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="127"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="135"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="128"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="129"/>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="136"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.cpp" line="130"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/C_EntryGrid5.h" line="77"/>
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
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="270"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="271"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="272"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="273"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="274"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="275"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="276"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="277"/>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="277"/>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="279"/>
        <source>CONTENDO</source>
        <translation>CONTAINING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="279"/>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="279"/>
        <source>DIFERENTE</source>
        <translation>DIFFERENT</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="279"/>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="280"/>
        <source>FINALIZADO</source>
        <translation>ENDING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="280"/>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="280"/>
        <source>INICIADO</source>
        <translation>STARTING</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="280"/>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="281"/>
        <source>MAIOR IGUAL</source>
        <translation>GREATER EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="281"/>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="281"/>
        <source>MENOR IGUAL</source>
        <translation>LESS EQUAL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="281"/>
        <source>NULO</source>
        <translation>NULL</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="480"/>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="480"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="484"/>
        <location filename="../src/framework/C_FiltroGlobal2.cpp" line="489"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/C_Global_Form5.cpp" line="472"/>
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
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="195"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="196"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="197"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="198"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="199"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="200"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="201"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="202"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPorColuna</name>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="333"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="334"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lowercase</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="335"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="337"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="338"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="346"/>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="347"/>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/framework/C_PesquisaGlobal5.cpp" line="348"/>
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
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="204"/>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="205"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="221"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="206"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="207"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="208"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="209"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="236"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="210"/>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="211"/>
        <source>Em Compras</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="212"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="239"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="213"/>
        <source>Incompletas</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="216"/>
        <source>Solicitação Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="217"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="218"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="219"/>
        <source>Solicitações Relacionadas</source>
        <translation>Related Requests</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="222"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="223"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="224"/>
        <source>Nº Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="225"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="230"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="232"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="226"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="227"/>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="228"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="229"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="231"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="233"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="234"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="235"/>
        <source>Ag. Aprovação</source>
        <translation>Aw. Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="237"/>
        <source>Reprovadas</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="238"/>
        <source>Em Compra</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="240"/>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLote.cpp" line="431"/>
        <source>ATENÇÃO! Não foi informada a descrição da Solicitação.</source>
        <translation>ATTENTION! The description of the request was not given.</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacaoCompraLoteDetalhe</name>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="206"/>
        <source>Detalhe Solicitação de Compra </source>
        <translation>Purchase Request Detail </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="207"/>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="208"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="209"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="210"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="211"/>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="212"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="212"/>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="213"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="214"/>
        <source>Pesquisar Almoxarifado</source>
        <translation>Search Warehouse</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="215"/>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="216"/>
        <source>Pesquisar Solicitante</source>
        <translation>Search Requester</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="217"/>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="218"/>
        <source>Pesquisar Ordem Serviço</source>
        <translation>Search Service Order</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="219"/>
        <source>Prioridade Compra</source>
        <translation>Purchase Priority</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="220"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="221"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="222"/>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="223"/>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="224"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="331"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="224"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="331"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="225"/>
        <source>Fechar/Reabrir Solicitação</source>
        <translation>Close/Reopen Request</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="227"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="228"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="229"/>
        <source>N° Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="230"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="231"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="232"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="233"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="234"/>
        <source>Obj. de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="264"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="236"/>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="237"/>
        <source>Usuário Aprovação</source>
        <translation>Approval User</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="241"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="242"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="243"/>
        <source>Reprovadas</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="244"/>
        <source>Em Compra</source>
        <translation>In Purchasing</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="245"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="246"/>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="235"/>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="264"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="447"/>
        <source>ATENÇÃO! Não existem solicitações para excluir.</source>
        <translation>ATTENTION! There are no requests to delete.</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="497"/>
        <source>Almoxarifado não cadastrado!</source>
        <translation>Warehouse not registered!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="513"/>
        <source>Funcionário não cadastrado!</source>
        <translation>Employee not registered!</translation>
    </message>
    <message>
        <location filename="../src/purchase/U_SolicitacaoCompraLoteDetalhe.cpp" line="528"/>
        <source>Ordem Serviço não cadastrada!</source>
        <translation>Service order not registered!</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="75"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="76"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="77"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="78"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="95"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="96"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="97"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/framework/UiServices.cpp" line="98"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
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
        <source>O número %1 é grande demais para este campo.</source>
        <translation>The number %1 is too large for this field.</translation>
    </message>
</context>
</TS>
